#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/util/tasks/ObservableEvent.h"
#include "game/data/config/sections/precision/PrecisionZoneData.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Camera;
class RectTransform;
} // namespace engine
namespace kit {
class SignalBus;
}
namespace Game {
class MissionSceneController;
}
namespace Game::Units {
class Ship;
}
namespace Pellan::PellanKeltaIntegration::Load {
class PrecisionConfiguration;
}

namespace Game::Core {
class TutorialCanvas;

// The first mission's cross-hair on the weak point of the ship the player
// should aim at: the overlay's first target, the nearer of the two to the
// screen's centre while neither is hit, and after a hit the other one once
// it comes on screen. A kill camera ends it.
class PrecisionCursorTutorial final : public engine::MonoBehaviour {
public:
    using ZoneData = Pellan::PellanKeltaIntegration::Load::PrecisionZoneData;

    static constexpr const char* MissingZonesMessage =
        "Precision cursor: a target's unit type has no precision zones, the cursor stays hidden";
    // The cross-hair's side at the reference distance; it shrinks with the
    // distance from the camera.
    static constexpr float CursorSize = 40.0f;
    static constexpr float ReferenceDistance = 360.0f;
    // A point behind the camera has its screen x pushed this far out so the
    // cursor leaves the screen instead of mirroring onto it.
    static constexpr float BehindCameraFactor = 10000.0f;
    static constexpr float ShowDelay = 0.75f;
    static constexpr float ShowSeconds = 0.5f;
    static constexpr float HideDelay = 0.5f;
    static constexpr float HideSeconds = 0.25f;

    void Inject(kit::DiContainer& container);
    // The section read at start; by default the mission's configuration.
    void UsePrecisionConfiguration(Pellan::PellanKeltaIntegration::Load::PrecisionConfiguration& configuration) {
        _precisionConfiguration = &configuration;
    }

    engine::Vector3 CalculateCursorPosition(const Units::Ship& ship, const ZoneData& zone) const;
    static engine::Vector3 WorldToScreenPointProjected(const engine::Camera& camera, engine::Vector3 point);
    Units::Ship* GetNearestShipTransform() const;
    void SetCursorSize(engine::Vector3 targetPos);
    void LocateShipOnScreen(const Units::Ship& ship, const ZoneData& zone);
    bool IsShipOnScreen(engine::Vector3 point) const;
    void EnableCrossHairAnim();
    void DisableCrossHairAnim();
    void OnCinematicsActivated();

    Units::Ship* CurrentTarget() const { return _currentTarget.Get(); }
    bool CrossHairEnabled() const { return _crossHairEnabled; }

    // Editor links: the cross-hair's root, moved on screen, and its image,
    // sized by distance.
    engine::Ref<engine::RectTransform> _cursor;
    engine::Ref<engine::RectTransform> _cursorChild;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnHit(Units::Ship* ship);
    void Follow(const Units::Ship& ship, const ZoneData& zone);
    void SetCursorShown(bool shown);
    void RemoveListener(engine::Ref<Units::Ship>& target);

    kit::SignalBus* _bus = nullptr;
    MissionSceneController* _sceneController = nullptr;
    Pellan::PellanKeltaIntegration::Load::PrecisionConfiguration* _precisionConfiguration = nullptr;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<TutorialCanvas> _mainTutorial;

    ZoneData _target1WeakPoint;
    ZoneData _target2WeakPoint;
    bool _target1Hit = false;
    bool _target2Hit = false;
    bool _crossHairEnabled = false;
    bool _locateNearbyShip = false;
    bool _cinematicActivated = false;
    engine::Ref<Units::Ship> _currentTarget;

    struct State {
        bool waitingForTargets = false;
        bool showAfterLateUpdate = false;
        bool following = false;
        // Held so that a ship gone meanwhile is not touched again: its
        // event went with it.
        engine::Ref<Units::Ship> target1;
        engine::Ref<Units::Ship> target2;
        ObservableEvent<Units::Ship*>::Handler onHit;
        kit::Sequence crosshairSeq;
        kit::Disposable cinematicHandle;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core
