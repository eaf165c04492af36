#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/dotnet/Dictionary.h"
#include "kit/signals/SignalsFwd.h"

namespace engine {
class RawImage;
class Texture;
class Transform;
} // namespace engine

namespace Game {
class VirtualCameraController;
}
namespace Game::Units {
class IUnitsContainer;
}

namespace Game::Core::UI {

class CompassIndicatorView;

// A unit on the compass and its marker.
struct CompassTargetObject {
    engine::Ref<engine::Transform> WorldTargetPos;
    engine::Ref<Units::CoreGameUnit> TargetUnit;
    engine::Ref<::Game::Core::UI::CompassIndicatorView> CompassIndicatorView;
    // The compass's ear on the unit's changes of side; safe to drop after
    // the unit has gone.
    kit::Disposable BehaviourChanges;
};

// The compass strip at the top of the battle HUD: a heading texture that
// scrolls with the camera, and a marker for every enemy unit and friendly
// ship of the level at its bearing from the view direction (right is +,
// straight behind is +180), showing the distance of the nearest looked-at
// unit within 2000 m. Markers blink on a hit, flash on a change of side and
// fade out when their unit is destroyed or leaves. The thermal-vision booster
// gives the strip its thermal skin and first tint until the next level load.
class CompassView : public engine::MonoBehaviour {
public:
    static constexpr const char* TemplateName = "CompassView";
    // Looked-at units farther than this show no distance.
    static constexpr float MaxDistanceShown = 2000.0f;

    // Editor fields.
    engine::Ref<engine::RawImage> _compassImage;
    engine::Ref<engine::Transform> _compassContainer;
    engine::Ref<CompassIndicatorView> _targetIcon;
    engine::Ref<CompassIndicatorView> _bossTargetIcon;
    engine::Ref<CompassIndicatorView> _portTargetIcon;
    engine::Ref<engine::Texture> _regularCompassSkin;
    engine::Ref<engine::Texture> _alternativeCompassSkin;
    std::vector<engine::Color> _colorTemplates;
    float _infoDetectionThreshold = 0.9f;
    float _targetIconYOffset = -35.0f;

    void Inject(kit::DiContainer& container);

    void SetCameraRotation(engine::Transform* cameraTransform) { _state->cameraTransform = cameraTransform; }
    void SetupCompassSprite(bool isRegular);
    void SetupCompassColor(int index);

    // Where a target sits on the strip, from the camera's horizontal view
    // direction: x is strip pixels per degree times the signed angle.
    engine::Vector2 GetPosOnCompass(const engine::Transform& target) const;
    bool CheckIfPlayerLooksAtTheTarget(const engine::Transform& target) const;
    // Of the listed markers only the last whose distance is below 2000 m
    // shows its distance.
    static void FindTheClosestTarget(const std::vector<CompassIndicatorView*>& list);
    // The one of them that FindTheClosestTarget leaves showing; none when none is below 2000 m.
    static CompassIndicatorView* TheClosestTarget(const std::vector<CompassIndicatorView*>& list);

    // The marker of a unit on the compass; null when it has none.
    CompassIndicatorView* IndicatorOf(const Units::CoreGameUnit* unit) const;
    size_t TargetCount() const { return _state->compassTargets.Count(); }
    float CompassUnit() const { return _state->compassUnit; }

    // The strip's tree under `parent`: the strip image with its two skins
    // and tints, the markers' container and the three marker templates.
    static CompassView* Create(engine::Transform* parent);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct State {
        Units::IUnitsContainer* unitsContainer = nullptr;
        kit::SignalBus* signalBus = nullptr;
        Game::VirtualCameraController* cameras = nullptr;
        engine::Ref<engine::Transform> cameraTransform;
        float compassUnit = 0.0f;
        std::vector<CompassIndicatorView*> targettedIndicators;
        kit::Dictionary<Units::CoreGameUnit*, CompassTargetObject> compassTargets;
        kit::CompositeDisposable subscriptions;
        // Streams rather than handlers: the registry may go before the HUD
        // does (a reload takes the containers down first).
        kit::Disposable spawns;
    };
    engine::Vector2 PosOnCompass(engine::Vector3 cameraPosition, engine::Vector3 forward, engine::Vector3 target) const;
    bool LooksAt(engine::Vector3 cameraPosition, engine::Vector3 flatForward, engine::Vector3 target) const;
    void OnLevelLoaded();
    void InitializeCompassTargets(const std::vector<Units::CoreGameUnit*>& targets);
    void InitializeUnitIndicator(Units::CoreGameUnit* unit);
    void RemoveCompassTarget(Units::CoreGameUnit* unit);
    void OnUnitBehaviourChanged(const Units::BehaviourTypeChange& change);
    // Entries whose unit went without a word (a level taken down) lose
    // their marker at once.
    void DropVanishedTargets();

    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
