/*
 * Flies the skip-bombing cinematic over a target and deals the bomb's damage. Awake fetches the
 * services and fills empty template references; Run then records the target, which Update follows
 * and the impact event reads. The event arrives from the animation while Run is still waiting, so
 * the two meet only through the stored target. Damage is not applied here directly but sent as
 * signals on the bus. Dispose ends the sequence by clearing the target and destroying the object.
 */
#include "game/battle/player/abilities/SkipBombPlaneSequence.h"

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/player/abilities/CameraWaits.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/ProjectileDamageData.h"
#include "game/battle/weapons/types/damage/DamageOperationInfo.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/Math.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/Waits.h"

namespace Game::Player {

namespace {

// A receiver that is not a unit, or a unit without a core object, counts as not friendly, so the
// blast still damages it.
bool IsFriendlyUnit(const Weapons::IHaveHealthPoints& receiver) {
    const auto* unit = dynamic_cast<const Units::IGameUnit*>(&receiver);
    return unit != nullptr && unit->CoreGameUnit() != nullptr &&
           unit->GetUnitBehaviour() == Units::UnitBehaviour::Friendly;
}

} // namespace

int SkipBombPlaneSequence::FalloffDamage(float distance) {
    // The share is capped because a collider can touch the sphere while its own position lies
    // beyond the radius. At 100 the share is 0.5 and the damage 1750; at 180 it is 0.1, giving
    // 350, which the clamp lifts to 500. At 25 the result is 3062.5, which rounds to the even
    // 3062.
    const double share = 1.0 - std::min(static_cast<double>(distance) / ExplosionRadius, 1.0);
    const double damage = std::clamp(share * MaxFalloffDamage, static_cast<double>(MinFalloffDamage),
                                     static_cast<double>(MaxFalloffDamage));
    return kit::Math::RoundToInt(damage, kit::MidpointRounding::ToEven);
}

int64_t SkipBombPlaneSequence::ClipMilliseconds(float clipLength) {
    return kit::Math::RoundToLong(static_cast<double>(clipLength) * 1000.0, kit::MidpointRounding::ToEven);
}

// Without a mission container the services stay null: Run then skips the camera switch and the
// impact deals no damage. References set in the template win over the lookups.
void SkipBombPlaneSequence::Awake() {
    if (kit::DiContainer* container = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Mission)) {
        Inject(*container);
    }
    if (!animation) {
        animation = GetComponent<engine::Animation>();
    }
    if (!TailCamera) {
        TailCamera = GetComponentInChildren<VirtualCamera>(true);
    }
}

void SkipBombPlaneSequence::Inject(kit::DiContainer& container) {
    _signalBus = container.TryResolve<kit::SignalBus>();
    _virtualCameraController = container.TryResolve<VirtualCameraController>();
}

void SkipBombPlaneSequence::Update() { FollowTarget(); }

void SkipBombPlaneSequence::FollowTarget() {
    Units::CoreGameUnit* target = _targetUnit.Get();
    if (target == nullptr) {
        return;
    }
    const engine::Vector3 at = target->transform()->position();
    // Only x and z follow the target; the height is held at 0, so the flight path does not bob
    // with it. When the target is gone, the object stays where it last was.
    transform()->SetPosition(engine::Vector3(at.x, 0.0f, at.z));
}

kit::Task<> SkipBombPlaneSequence::Run(Units::CoreGameUnit* target, kit::CancellationToken cancellationToken) {
    // The object may go with its scene while the plane flies: nothing after
    // a wait touches it before checking.
    const engine::Ref<SkipBombPlaneSequence> self(this);
    if (target != nullptr) {
        transform()->SetPosition(target->transform()->position());
    }
    // Stored before the first wait, because the impact event and Update may need the target while
    // Run is suspended.
    _targetUnit = target;

    VirtualCameraController* cameras = _virtualCameraController;
    VirtualCamera* tail = TailCamera.Get();
    if (cameras != nullptr && tail != nullptr) {
        kit::Task<> blend = CameraWaits::SwitchAndSettle(*cameras, engine::Ref<VirtualCamera>(tail), cancellationToken);
        co_await blend;
    }
    // The blend may have outlasted the object, and the lines below read its members.
    if (!self) {
        co_return;
    }
    // With no animation or clip the length is 0, and the wait adds no time.
    const float clipLength = animation && animation->clip ? animation->clip->length : 0.0f;
    const double seconds = static_cast<double>(ClipMilliseconds(clipLength)) / 1000.0;
    // The wait begins after the blend, so Run lasts for the blend plus the clip's length. Scaled
    // time makes it follow the game's time scale. Suppressing the exception lets a cancelled wait
    // end like a finished one, and no member is read afterwards.
    const bool cancelled =
        co_await kit::Delay(seconds, kit::DelayType::Scaled, cancellationToken).SuppressCancellationThrow();
    static_cast<void>(cancelled);
}

void SkipBombPlaneSequence::OnAnimationEvent(const engine::AnimationEvent& event) {
    // The name must match the event that the template puts on the clip; other events are ignored.
    if (event.functionName == "OnBombExploded") {
        OnBombExploded();
    }
}

void SkipBombPlaneSequence::OnBombExploded() {
    Units::CoreGameUnit* target = _targetUnit.Get();
    if (target == nullptr || _signalBus == nullptr) {
        return;
    }
    const engine::Vector3 center = target->transform()->position();
    auto* targetReceiver = target->GetComponent<Weapons::IHaveHealthPoints>();

    // A ship of several colliders is one receiver: it takes the blow once,
    // by the collider nearest the explosion, not once per collider.
    struct Blow {
        Weapons::IHaveHealthPoints* receiver;
        engine::Collider* collider;
        float distance;
    };
    std::vector<Blow> blows;
    // At most 32 colliders fit in the buffer, and they count before grouping, so a ship of several
    // colliders takes several places.
    const int found = engine::Physics::OverlapSphereNonAlloc(center, ExplosionRadius, std::span(_explosionBuffer),
                                                             ExplosionMask);
    for (int i = 0; i < found; ++i) {
        engine::Collider* collider = _explosionBuffer[static_cast<size_t>(i)];
        // Slots are emptied as they are read, so the buffer keeps no pointers to colliders that
        // may be destroyed later.
        _explosionBuffer[static_cast<size_t>(i)] = nullptr;
        if (collider == nullptr) {
            continue;
        }
        auto* receiver = collider->gameObject()->GetComponentInParent<Weapons::IHaveHealthPoints>(true);
        // The target is left out here because it gets its fixed damage at the end; otherwise it
        // would be hit twice.
        if (receiver == nullptr || receiver == targetReceiver || IsFriendlyUnit(*receiver)) {
            continue;
        }
        const float distance = engine::Vectors::Distance(center, collider->transform()->position());
        auto same = std::find_if(blows.begin(), blows.end(), [receiver](const Blow& b) { return b.receiver == receiver; });
        if (same == blows.end()) {
            blows.push_back({receiver, collider, distance});
        } else if (distance < same->distance) {
            same->collider = collider;
            same->distance = distance;
        }
    }

    // The cast to unsigned loses nothing: the damage passed in is either the falloff, from 500 to
    // 3500, or the target's 3500.
    const auto fire = [this](Weapons::IHaveHealthPoints* receiver, engine::Vector3 point, int damage) {
        auto info = std::make_shared<Weapons::DamageOperationInfo>(
            std::make_shared<Weapons::ProjectileDamageData>(point, static_cast<uint32_t>(damage)), receiver);
        Weapons::DamageRegistrationRequestSignal request(std::move(info));
        _signalBus->AbstractFire(request);
    };
    for (const Blow& blow : blows) {
        const engine::Vector3 offset = blow.collider->transform()->position() - center;
        // A collider practically at the centre gets a zero direction, which avoids dividing by a
        // distance of zero.
        const engine::Vector3 direction = blow.distance > 1e-5f ? offset / blow.distance : engine::Vector3(0.0f);
        engine::RaycastHit hit;
        // The ray runs one unit past the collider's position to find where the blast meets its
        // surface. If it misses, the collider's closest point to the centre serves as the hit
        // point.
        const engine::Vector3 point = blow.collider->Raycast(engine::Ray(center, direction), hit, blow.distance + 1.0f)
                                          ? hit.point
                                          : blow.collider->ClosestPoint(center);
        fire(blow.receiver, point, FalloffDamage(blow.distance));
    }
    // The target's blow does not depend on the overlap query, so it lands even if the layer mask
    // or a full buffer left its colliders out.
    if (targetReceiver != nullptr) {
        fire(targetReceiver, center, TargetDamage);
    }
}

void SkipBombPlaneSequence::Dispose() {
    // With the target cleared, FollowTarget and OnBombExploded return at once if they are still
    // called before the object is gone.
    _targetUnit = nullptr;
    engine::Object::Destroy(gameObject());
}

} // namespace Game::Player
