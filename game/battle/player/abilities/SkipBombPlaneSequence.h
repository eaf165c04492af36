#pragma once

#include <array>
#include <cstdint>

#include "engine/math/MathTypes.h"
#include "engine/physics/PhysicsFwd.h"
#include "engine/render/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "kit/tasks/TasksFwd.h"

namespace engine {
class Animation;
class Transform;
} // namespace engine
namespace Game {
class VirtualCamera;
class VirtualCameraController;
} // namespace Game
namespace Game::Units {
class CoreGameUnit;
}
namespace kit {
class DiContainer;
class SignalBus;
} // namespace kit

namespace Game::Player {

// The skip-bombing plane's cinematic, on the root of its template. The
// template's clip plays by itself from the moment the object is made and
// flies the plane relative to this object, which stays on the target; the
// clip's "OnBombExploded" event is the bomb's impact. Run switches to the
// tail camera and waits out the clip; the ability disposes of the object.
class SkipBombPlaneSequence : public engine::MonoBehaviour, public engine::IAnimationEventReceiver {
public:
    // The physics layers the explosion reaches.
    static constexpr int ExplosionMask = 128;
    static constexpr float ExplosionRadius = 200.0f;
    static constexpr int TargetDamage = 3500;
    static constexpr int MaxFalloffDamage = 3500;
    static constexpr int MinFalloffDamage = 500;
    static constexpr size_t ExplosionBufferSize = 32;

    // Set in the template; when left empty, the object's own animation and
    // the first camera below it.
    engine::Ref<engine::Transform> planeTransform;
    engine::Ref<engine::Animation> animation;
    engine::Ref<VirtualCamera> TailCamera;

    // The damage of an object `distance` away from the target: 3500 at the
    // target falling to a floor of 500, halves to even.
    static int FalloffDamage(float distance);
    // The wait for the clip, in whole milliseconds, halves to even.
    static int64_t ClipMilliseconds(float clipLength);

    void Inject(kit::DiContainer& container);

    // Ends without an error when the token is cancelled.
    kit::Task<> Run(Units::CoreGameUnit* target, kit::CancellationToken cancellationToken);
    // The bomb's impact: heavy damage to the target, falling damage to the
    // other objects around it that are not friendly.
    void OnBombExploded();
    // Removes the object and forgets the target.
    void Dispose();

    void OnAnimationEvent(const engine::AnimationEvent& event) override;

    Units::CoreGameUnit* Target() const { return _targetUnit.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void FollowTarget();

    kit::SignalBus* _signalBus = nullptr;
    VirtualCameraController* _virtualCameraController = nullptr;
    engine::Ref<Units::CoreGameUnit> _targetUnit;
    std::array<engine::Collider*, ExplosionBufferSize> _explosionBuffer{};
};

} // namespace Game::Player
