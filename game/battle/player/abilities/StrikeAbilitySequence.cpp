/*
 * Plays one strike from inside the scene. Run sets up the target, side and camera, subscribes a
 * late update that keeps the object on the target, then waits out the clip while its animation
 * events arrive separately through OnAnimationEvent. Those events share state with Run: one sets
 * the flag that UpdatePosition tests, the other uses the stored target and damage to send a damage
 * request over the signal bus. After the wait Run hands the camera back and destroys the object.
 */
#include "game/battle/player/abilities/StrikeAbilitySequence.h"

#include <cmath>
#include <memory>

#include "engine/device/Haptics.h"
#include "engine/math/Rotations.h"
#include "engine/math/Vectors.h"
#include "engine/render/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/ProjectileDamageData.h"
#include "game/battle/weapons/types/damage/DamageOperationInfo.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/Math.h"
#include "kit/reactive/Observables.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/Waits.h"

namespace Game::Player {

namespace {
// A per-frame ease, as the cinematics were tuned at their frame rate.
constexpr float FollowTurnFactor = 0.0675f;
constexpr double TailMilliseconds = 2500.0;
} // namespace

void StrikeAbilitySequence::Inject(kit::DiContainer& container) {
    _signalBus = container.TryResolve<kit::SignalBus>();
    _virtualCameraController = container.TryResolve<VirtualCameraController>();
}

int64_t StrikeAbilitySequence::WaitMilliseconds(float clipLength) {
    // Widened to double before scaling, so 0.0625 s gives exactly 62.5 + 2500 = 2562.5, which
    // rounds to the even 2562.
    return kit::Math::RoundToLong(static_cast<double>(clipLength) * 1000.0 + TailMilliseconds,
                                  kit::MidpointRounding::ToEven);
}

kit::Task<> StrikeAbilitySequence::Run(Units::CoreGameUnit* target, uint32_t damage,
                                       kit::CancellationToken cancellationToken) {
    // The object may go with its scene while the strike waits: every step
    // after the wait checks it is still there.
    const engine::Ref<StrikeAbilitySequence> self(this);
    // Hit and the camera switch need these services; while a pointer is null, its step is skipped.
    if (kit::DiContainer* container = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Latest)) {
        container->Inject(*this);
    }
    _target = target;
    _targetTransform = target != nullptr ? target->transform() : nullptr;
    _damage = damage;
    if (!animation) {
        animation = GetComponent<engine::Animation>();
    }
    if (!sequenceCamera) {
        sequenceCamera = GetComponentInChildren<VirtualCamera>(true);
    }

    if (_targetTransform) {
        // The side is read before the first UpdatePosition, which can move the object onto the
        // target and leave local.x at 0, always choosing the right. A template at x -30 beside an
        // unrotated, unscaled target at 0 gives local.x -30 and _dir (-1, 0, 0).
        const engine::Vector3 local = _targetTransform->InverseTransformPoint(transform()->position());
        _dir = local.x < 0.0f ? engine::Vector3(-1.0f, 0.0f, 0.0f) : engine::Vector3(1.0f, 0.0f, 0.0f);
    }
    if (FollowsFromStart()) {
        _folowsTarget = true;
    }
    // Called once directly so that a sequence following from the start is in place before the
    // first late update.
    UpdatePosition();
    *_positionUpdateHandle = kit::Observables::EveryLateUpdate().Subscribe([this](int64_t) { UpdatePosition(); });

    // Copied to a local because the member cannot be read after the wait if the object is gone by
    // then.
    VirtualCameraController* cameras = _virtualCameraController;
    engine::Ref<VirtualCamera> previousCamera;
    if (cameras != nullptr) {
        previousCamera = cameras->ActiveCamera();
        if (sequenceCamera) {
            cameras->ChangeActiveCamera(sequenceCamera.Get(), true);
        }
    }

    // Without an animation or clip the length counts as 0, so the wait is just the 2.5 s tail.
    const float clipLength = animation && animation->clip ? animation->clip->length : 0.0f;
    const double seconds = static_cast<double>(WaitMilliseconds(clipLength)) / 1000.0;
    const bool cancelled = co_await kit::Delay(seconds, kit::DelayType::Scaled, cancellationToken)
                               .SuppressCancellationThrow();
    static_cast<void>(cancelled);

    // Done outside the self check, so the view returns even when the sequence was destroyed during
    // the wait.
    if (cameras != nullptr && previousCamera) {
        cameras->ChangeActiveCamera(previousCamera.Get(), true);
    }
    if (self) {
        // The subscription's callback holds a raw this, so it is dropped before the object is
        // destroyed.
        _positionUpdateHandle->Dispose();
        engine::Object::Destroy(gameObject());
    }
}

void StrikeAbilitySequence::OnPositionUpdateRequested() { _folowsTarget = true; }

void StrikeAbilitySequence::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == "OnPositionUpdateRequested") {
        OnPositionUpdateRequested();
    } else if (event.functionName == HitEventName()) {
        Hit();
    }
}

void StrikeAbilitySequence::UpdatePosition() {
    if (!_folowsTarget || !_targetTransform) {
        return;
    }
    engine::Transform* own = transform();
    own->SetPosition(_targetTransform->position());
    // For an unrotated target and _dir (-1, 0, 0) the heading is (-1, 0, 0); negated below, it
    // makes the follower look along (1, 0, 0), across the ship.
    engine::Vector3 heading = _targetTransform->rotation() * _dir;
    heading.y = 0.0f;
    const float length = engine::Vectors::Magnitude(heading);
    heading = length > 1e-5f ? heading / length : engine::Vector3(0.0f);
    const engine::Quaternion look = engine::Rotations::LookRotation(-heading);
    // Each update covers 6.75% of the remaining angle, so about half is left after ten updates;
    // the position has no such ease and snaps.
    own->SetRotation(engine::Rotations::Slerp(own->rotation(), look, FollowTurnFactor));
}

engine::Vector3 StrikeAbilitySequence::ImpactPosition() const {
    return _targetTransform ? _targetTransform->position() : transform()->position();
}

void StrikeAbilitySequence::Hit() {
    Units::CoreGameUnit* target = _target.Get();
    // The Ref is empty once the target is destroyed, so a ship gone before the clip's event takes
    // no blow.
    if (target == nullptr) {
        return;
    }
    auto* receiver = target->GetComponent<Weapons::IHaveHealthPoints>();
    if (receiver == nullptr) {
        return;
    }
    // Health is not changed here but requested over the bus, with the player's key as the owner of
    // the damage. Without a bus the haptic below can still play.
    if (_signalBus != nullptr) {
        auto info = std::make_shared<Weapons::DamageOperationInfo>(
            std::make_shared<Weapons::ProjectileDamageData>(ImpactPosition(), _damage), receiver,
            PlayerConstants::PlayerOwnershipKey);
        Weapons::DamageRegistrationRequestSignal request(std::move(info));
        _signalBus->AbstractFire(request);
    }
    if (PlaysHaptic()) {
        engine::Haptics::PlayEmphasis(1.0f, 0.0f);
    }
}

engine::Vector3 RammingAbilitySequence::ImpactPosition() const {
    return noseMarker ? noseMarker->position() : StrikeAbilitySequence::ImpactPosition();
}

} // namespace Game::Player
