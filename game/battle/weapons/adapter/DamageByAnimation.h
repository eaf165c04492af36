#pragma once

#include "engine/camera/CameraImpulseDefinition.h"
#include "engine/render/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "engine/scene/Transient.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IInjectable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game {
class CameraShakeHandler;
}
namespace Game::Units {
class IUnitsContainer;
}

namespace Game::Weapons {

// A scripted blast (a cinematic's explosion): when its animation reaches the
// "DoDamage" event, every enemy ship within the radius of the target point
// takes damage equal to its remaining health, and the camera shakes.
class DamageByAnimation : public engine::MonoBehaviour, public engine::IAnimationEventReceiver, public kit::IInjectable {
public:
    static constexpr const char* DoDamageEvent = "DoDamage";

    // Authored, in this order.
    engine::Ref<engine::Transform> _target;
    float _radius = 0.0f;
    engine::CameraImpulseDefinition _impulseDef;

    void Inject(kit::DiContainer& container) override;
    void OnAnimationEvent(const engine::AnimationEvent& event) override;

    // Sinks every enemy ship in the radius and shakes the camera.
    void DoDamage();

private:
    struct State {
        kit::SignalBus* bus = nullptr;
        Units::IUnitsContainer* units = nullptr;
        CameraShakeHandler* shakeHandler = nullptr;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Weapons
