#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/MathTypes.h"
#include "engine/render/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/tasks/TasksFwd.h"

namespace engine {
class Animation;
class Transform;
}
namespace Game {
class VirtualCamera;
class VirtualCameraController;
}
namespace Game::Units {
class CoreGameUnit;
}
namespace kit {
class DiContainer;
class SignalBus;
}

namespace Game::Player {

// The cinematic of one strike, on the root of its template: the template's
// clip plays by itself when the object is made, the sequence switches to
// its own camera, follows the target, deals the blow when the clip says so
// and, the clip plus 2.5 s later, gives the camera back and removes itself.
// The clip's events name the methods below; a clip must call the hit once.
class StrikeAbilitySequence : public engine::MonoBehaviour, public engine::IAnimationEventReceiver {
public:
    // Set in the template; when left empty, the object's own animation and
    // the first camera below it.
    engine::Ref<engine::Animation> animation;
    engine::Ref<VirtualCamera> sequenceCamera;

    void Inject(kit::DiContainer& container);

    // Ends early, without an error, when the token is cancelled; the camera
    // comes back and the object goes either way.
    kit::Task<> Run(Units::CoreGameUnit* target, uint32_t damage, kit::CancellationToken cancellationToken);

    // The wait after the clip started, in whole milliseconds: the clip's
    // length plus 2.5 s, halves to even.
    static int64_t WaitMilliseconds(float clipLength);

    void OnPositionUpdateRequested();
    void OnAnimationEvent(const engine::AnimationEvent& event) override;

    // The side of the target the sequence faces from, in its space.
    engine::Vector3 Direction() const { return _dir; }
    bool FollowsTarget() const { return _folowsTarget; }

protected:
    // The name of the clip's event that deals the blow.
    virtual std::string_view HitEventName() const = 0;
    // Whether the object tracks the target from its first update, rather
    // than from the clip's follow event.
    virtual bool FollowsFromStart() const { return false; }
    virtual engine::Vector3 ImpactPosition() const;
    virtual bool PlaysHaptic() const { return true; }

    void Hit();
    Units::CoreGameUnit* Target() const { return _target.Get(); }

private:
    void UpdatePosition();

    kit::SignalBus* _signalBus = nullptr;
    VirtualCameraController* _virtualCameraController = nullptr;
    engine::Ref<Units::CoreGameUnit> _target;
    uint32_t _damage = 0;
    engine::Ref<engine::Transform> _targetTransform;
    engine::Transient<kit::Disposable> _positionUpdateHandle;
    engine::Vector3 _dir{1.0f, 0.0f, 0.0f};
    bool _folowsTarget = false;
};

// Drops bombs from a zeppelin that joins the target after its approach.
class ZeppelinAbilitySequence final : public StrikeAbilitySequence {
public:
    void OnBombsHit() { Hit(); }

protected:
    std::string_view HitEventName() const override { return "OnBombsHit"; }
};

// The player's vehicle rams the target: it sits on the target from the
// start and hits at its nose.
class RammingAbilitySequence final : public StrikeAbilitySequence {
public:
    // Marks the vehicle's nose in the template.
    engine::Ref<engine::Transform> noseMarker;

    void OnNoseCollided() { Hit(); }

protected:
    std::string_view HitEventName() const override { return "OnNoseCollided"; }
    bool FollowsFromStart() const override { return true; }
    engine::Vector3 ImpactPosition() const override;
    bool PlaysHaptic() const override { return false; }
};

class RocketBarrageSequence final : public StrikeAbilitySequence {
public:
    void OnRocketCollided() { Hit(); }

protected:
    std::string_view HitEventName() const override { return "OnRocketCollided"; }
};

} // namespace Game::Player
