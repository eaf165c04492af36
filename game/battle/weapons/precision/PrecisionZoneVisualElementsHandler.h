#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/weapons/precision/ZoneVisualContainer.h"
#include "game/core/startup/IInitializableAfter.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/dotnet/Dictionary.h"
#include "kit/signals/SignalsFwd.h"

namespace Game {
class VirtualCameraController;
}
namespace Game::Units {
class CoreGameUnit;
class IUnitsContainer;
} // namespace Game::Units
namespace Pellan::PellanKeltaIntegration::Load {
class PrecisionConfiguration;
class PrecisionMechanicVisualConfiguration;
class UnitPrecisionZoneConfigurationData;
} // namespace Pellan::PellanKeltaIntegration::Load

namespace Game::Weapons {

class ICurrentAmmunition;
class PlayerCameraController;
class PrecisionZoneShaderWrapper;

// Draws the precision zones as glowing boxes on the few enemy ships and
// planes nearest the player's weapon camera, within its distance window and
// near its line of sight (or under its crosshair), and lights a box only
// while the current ammunition has a projectile the zone lists. Runs at the
// end of every frame from the level start to its unload, only while the
// configuration has precision hits and their markers on.
//
// A unit's boxes are made the first time it is drawn and then only
// switched; they go with the unit. Off the weapon camera every drawn zone is
// hidden at once.
class PrecisionZoneVisualElementsHandler final : public Core::IInitializableAfterConfig, public kit::IDisposable {
public:
    static constexpr size_t SelectionCapacity = 32;
    static constexpr size_t ExistingVisualsCapacity = 16;

    // A unit and its type's zones; equal when both are.
    struct UnitPrecisionBundle {
        Units::CoreGameUnit* GameUnit = nullptr;
        const Pellan::PellanKeltaIntegration::Load::UnitPrecisionZoneConfigurationData* PrecisionZoneData = nullptr;

        bool operator==(const UnitPrecisionBundle&) const = default;
    };

    // What the handler is given; the container's services unless a test
    // hands in its own.
    struct Services {
        kit::SignalBus* signalBus = nullptr;
        Game::VirtualCameraController* virtualCameraController = nullptr;
        Units::IUnitsContainer* unitsContainer = nullptr;
        ICurrentAmmunition* playerAmmunitionManager = nullptr;
        std::shared_ptr<Weapons::PrecisionZoneShaderWrapper> precisionZoneShaderWrapper;
        Weapons::PlayerCameraController* playerCameraController = nullptr;
    };

    PrecisionZoneVisualElementsHandler();
    explicit PrecisionZoneVisualElementsHandler(Services services);
    ~PrecisionZoneVisualElementsHandler() override;
    PrecisionZoneVisualElementsHandler(const PrecisionZoneVisualElementsHandler&) = delete;
    PrecisionZoneVisualElementsHandler& operator=(const PrecisionZoneVisualElementsHandler&) = delete;

    void Inject(kit::DiContainer& container);
    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& configManager) override;
    // The start-up over a section the caller keeps alive; once.
    void Start(Pellan::PellanKeltaIntegration::Load::PrecisionConfiguration& configuration);
    void Dispose() override;

    bool IsEnabled() const { return _isEnabled; }
    // True takes only while precision hits are on and the markers'
    // configuration says they are drawn.
    void SetIsEnabled(bool isEnabled);
    bool IsDrawing() const { return _drawVisualsHandle.Active(); }

    // One frame's drawing (the end-of-frame step).
    void DrawVisualHelpers();
    // Fills the unit buffer with the nearest qualifying units and hides the
    // zones of those no longer among them; how many were chosen.
    int SelectTargets();

    // The units drawn in the last frame, nearest first.
    const std::vector<UnitPrecisionBundle>& ActiveUnits() const { return _activeUnits; }
    // A unit's boxes in its type's zone order; null before it was drawn.
    const std::vector<ZoneVisualContainer>* VisualsOf(const Units::CoreGameUnit* unit) const;
    size_t ExistingVisualsCount() const { return _existingUnitPrecisionZoneVisuals.Count(); }

private:
    struct UnitVisuals {
        engine::Ref<Units::CoreGameUnit> Unit;
        std::vector<ZoneVisualContainer> Zones;
    };
    struct Candidate {
        UnitPrecisionBundle Bundle;
        float SqrDistance = 0.0f;
        size_t Order = 0;
    };

    void OnLevelStarted();
    void OnLevelUnloadRequest();
    void AddBundle(Units::CoreGameUnit* unit, engine::Vector3 cameraPosition, engine::Vector3 cameraForward);
    bool IsInView(const Units::CoreGameUnit& unit, engine::Vector3 cameraPosition, engine::Vector3 cameraForward,
                  engine::Vector3 toUnit) const;
    UnitVisuals* FindVisuals(const Units::CoreGameUnit* unit);
    void CreateVisuals(const UnitPrecisionBundle& bundle);
    bool CanExploit(const Pellan::PellanKeltaIntegration::Load::PrecisionZoneData& zone) const;
    void ReadCurrentProjectiles();
    void HideZones(const UnitPrecisionBundle& bundle, bool shouldAnimate);
    bool IsLookingThroughWeaponCamera() const;

    Services _services;
    Pellan::PellanKeltaIntegration::Load::PrecisionConfiguration* _precisionConfig = nullptr;
    const Pellan::PellanKeltaIntegration::Load::PrecisionMechanicVisualConfiguration*
        _precisionMechanicVisualConfiguration = nullptr;
    kit::CompositeDisposable _compositeDisposable;
    kit::Disposable _drawVisualsHandle;
    kit::Dictionary<const Units::CoreGameUnit*, UnitVisuals> _existingUnitPrecisionZoneVisuals{
        ExistingVisualsCapacity};
    std::vector<UnitPrecisionBundle> _activeUnits;
    bool _isEnabled = false;
    std::vector<UnitPrecisionBundle> _unitBuffer;
    std::vector<Candidate> _unitSelectionBuffer;
    // The current ammunition's projectile identifiers, read once a frame.
    std::vector<const std::string*> _currentProjectiles;
};

} // namespace Game::Weapons
