/*
 * Carries a paratrooper from its drop to a deck or the water. InitParatrooper picks a goal, starts
 * the sway and subscribes HandleLanding to the frame updates; Update then moves the paratrooper
 * down and clears _isFalling at the goal's height, which HandleLanding takes as the touchdown.
 * _landingTarget decides how the goal is read: with a target it is a point in that transform's
 * space, without one a world point at height 0. A hit changes the fall speed, reports the death
 * once and turns a paratrooper bound for a deck towards the water.
 */
#include "game/battle/units/behaviours/ParatrooperView.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Animator.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/types/IUnitDamageRequests.h"
#include "game/battle/units/world/LandingColliderMarker.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/reactive/Observables.h"
#include "kit/signals/SignalBus.h"

namespace Game::Units {
namespace {

// The animator's triggers, hashed once for all paratroopers.
int DeathHash() {
    // A function-local static, so the hash is made at the first call and not during program
    // start-up.
    static const int hash = engine::Animator::StringToHash("Death");
    return hash;
}
int FallHash() {
    static const int hash = engine::Animator::StringToHash("Fall");
    return hash;
}
int LandHash() {
    static const int hash = engine::Animator::StringToHash("Land");
    return hash;
}
int LandOnSpotHash() {
    static const int hash = engine::Animator::StringToHash("LandOnSpot");
    return hash;
}

} // namespace

// A copy is a new paratrooper: not yet falling, whole, unreported.
ParatrooperView::ParatrooperView(const ParatrooperView& other) = default;
ParatrooperView::~ParatrooperView() = default;

void ParatrooperView::Inject(kit::DiContainer& container) {
    _unitsContainer = container.TryResolve<IUnitsContainer>();
    _bus = container.TryResolve<kit::SignalBus>();
    _damageRequests = container.TryResolve<IUnitDamageRequests>();
}

void ParatrooperView::SetParts(const Parts& parts) {
    _animator = parts.Animator;
    _hitFeedback = parts.HitFeedback;
    _landWaterParticle = parts.LandWaterParticle;
    _shootBack = parts.ShootBack;
}

void ParatrooperView::SetFall(float fallSpeed, engine::AnimationCurve fallCurve, float applyCurveUntil) {
    _fallSpeed = fallSpeed;
    _fallCurve = std::move(fallCurve);
    _applyCurveUntil = applyCurveUntil;
}

void ParatrooperView::Awake() {
    // Done in Awake because the carrier calls InitParatrooper straight after spawning. Without the
    // units container by then, the choice of a landing spot would end in the water.
    if (Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        Core::PKSceneContext::Inject(*this, Core::SceneContextType::Mission);
    }
}

void ParatrooperView::Start() {
    Units::CoreGameUnit::Start();
    if (_hitFeedback) {
        _hitFeedback->Initialization();
    }
}

void ParatrooperView::OnDestroy() {
    _isInitialized = false;
    // The subscription's lambda holds this object, so it must end here or it would call into a
    // destroyed paratrooper.
    _unitFallUpdate->Dispose();
    _rotationSeq->Kill();
    Units::CoreGameUnit::OnDestroy();
}

void ParatrooperView::InitParatrooper() {
    _transform = transform();
    _isFalling = true;
    PunchRotatete();
    // The goal must be set before _isInitialized lets Update move the paratrooper towards it.
    SelectLandingPosition(false);
    if (_shootBack) {
        _shootBack->SetActive(false);
    }
    _isInitialized = true;
    *_unitFallUpdate = kit::Observables::EveryUpdate().Subscribe([this] { HandleLanding(); });
}

void ParatrooperView::PunchRotatete() {
    // A hit during the fall starts a new sway; ending the old one keeps two tweens from turning
    // the same transform.
    _rotationSeq->Kill();
    const int r = kit::EngineRandom::Shared().Range(WobbleMin, WobbleMax);
    const float swing = static_cast<float>(r);
    *_rotationSeq = engine::TransformTweens::DOPunchRotation(transform(), engine::Vector3(swing, swing, swing),
                                                            WobbleDuration, 0, 0.0f)
                        .SetDelay(WobbleDelay);
}

void ParatrooperView::SelectLandingPosition(bool forceFall) {
    const engine::Vector3 position = transform()->position();
    const auto fallIntoTheWater = [this, position] {
        _landingTarget = nullptr;
        // With no target this is a world position, straight below the paratrooper, and
        // LandingPoint returns it untransformed.
        _landingLocalPosition = engine::Vector3(position.x, 0.0f, position.z);
    };
    std::vector<Units::CoreGameUnit*> candidates;
    if (_unitsContainer) {
        for (Units::CoreGameUnit* unit : _unitsContainer->AllUnits()) {
            // Here a marker anywhere below the unit is enough. The search below wants it on the
            // collider's own object, so a unit can pass here and still offer no landing collider.
            if (unit && unit->IsLandingSpot() && unit->GetComponentInChildren<LandingColliderMarker>() != nullptr) {
                candidates.push_back(unit);
            }
        }
    }
    if (candidates.empty() || forceFall) {
        fallIntoTheWater();
        return;
    }
    engine::Collider* landing = nullptr;
    float nearest = std::numeric_limits<float>::infinity();
    for (Units::CoreGameUnit* unit : candidates) {
        for (engine::Collider* collider : unit->Colliders()) {
            if (!collider || collider->GetComponent<LandingColliderMarker>() == nullptr) {
                continue;
            }
            const engine::Vector3 offset = collider->ClosestPoint(position) - position;
            // The squared distance is enough to compare: an offset of (3, 0, 4) gives 25 and beats
            // (0, 6, 0) with 36. On a tie the collider found first stays.
            const float distance = glm::dot(offset, offset);
            if (distance < nearest) {
                nearest = distance;
                landing = collider;
            }
        }
    }
    if (!landing) {
        fallIntoTheWater();
        return;
    }
    _landingTarget = landing->transform();
    const engine::Bounds bounds = landing->bounds();
    const engine::Vector3 c = bounds.center;
    const engine::Vector3 e = bounds.extents;
    kit::EngineRandom& random = kit::EngineRandom::Shared();
    // Picks a random spot in the footprint of the world-aligned bounds, which can lie beside a
    // turned or uneven collider. The ray down from one unit above the top finds the surface: with
    // a centre height of 10 and an extent of 2 it starts at 13 and, 5 long, reaches the bottom at
    // 8. If it misses, the collider's closest point to the ray's start is used.
    const float x = random.Range(c.x - e.x, c.x + e.x);
    const float z = random.Range(c.z - e.z, c.z + e.z);
    const engine::Vector3 above(x, bounds.max().y + 1.0f, z);
    engine::RaycastHit hit;
    const engine::Vector3 point =
        landing->Raycast(engine::Ray(above, engine::Vector3(0.0f, -1.0f, 0.0f)), hit, bounds.size().y + 1.0f)
            ? hit.point
            : landing->ClosestPoint(above);
    // In the spot's own space, so that the goal moves with the landing unit.
    _landingLocalPosition = _landingTarget->InverseTransformPoint(point);
}

engine::Vector3 ParatrooperView::LandingPoint() const {
    // Worked out afresh at each call, so a paratrooper keeps heading for a deck that moves.
    return _landingTarget ? _landingTarget->TransformPoint(_landingLocalPosition) : _landingLocalPosition;
}

void ParatrooperView::Update() {
    if (!_isInitialized || !_isFalling) {
        return;
    }
    const engine::Vector3 goal = LandingPoint();
    const engine::Vector3 position = transform()->position();
    const float dy = goal.y - position.y;
    // The last step is not cut short, so the paratrooper may stop slightly below the goal: at
    // speed 5 and 0.02 s a frame, by up to about 0.1.
    if (dy >= 0.0f) {
        _isFalling = false;
        return;
    }
    const float dt = kit::MainLoop::Require().GetTime().deltaTime;
    _elapsedTime += dt;
    float speed = _fallSpeed;
    if (_elapsedTime <= _applyCurveUntil) {
        // The share of the opening phase already passed: 0.5 s of 2 s reads the curve at 0.25. The
        // test for zero avoids a division by zero.
        const float share = _applyCurveUntil > 0.0f ? std::clamp(_elapsedTime / _applyCurveUntil, 0.0f, 1.0f) : 1.0f;
        speed = _fallCurve.Evaluate(share) * _fallSpeed;
    }
    // The horizontal offset closes in the time the height takes at this speed.
    const float timeLeft = -dy / speed;
    const engine::Vector3 velocity((goal.x - position.x) / timeLeft, -speed, (goal.z - position.z) / timeLeft);
    // Along its own axes: the sway tilts the path.
    transform()->Translate(velocity * dt, engine::Space::Self);
}

void ParatrooperView::HandleLanding() {
    // Called on frame updates, so _isLanded keeps the touchdown from being played again; the deck
    // branch leaves the subscription running and relies on this.
    if (_isFalling || _isLanded) {
        return;
    }
    _isLanded = true;
    if (_landingTarget) {
        // Becomes a child of the landing spot, keeping its world position, so that it rides along
        // with the unit.
        transform()->SetParent(_landingTarget.Get(), true);
        _landingTarget = nullptr;
        if (_animator) {
            _animator->SetTrigger(LandOnSpotHash());
        }
        if (_shootBack) {
            _shootBack->SetActive(true);
        }
        return;
    }
    if (_landWaterParticle) {
        _landWaterParticle->SetActive(true);
    }
    if (_animator) {
        _animator->SetTrigger(LandHash());
    }
    _unitFallUpdate->Dispose();
}

void ParatrooperView::GotHit(ParatrooperHitType type) {
    if (_hitFeedback) {
        _hitFeedback->PlayFeedbacks();
    }
    if (type == ParatrooperHitType::Parachute) {
        if (_animator) {
            _animator->SetTrigger(FallHash());
        }
        // The factors multiply up: a paratrooper that loses both boxes has its fall speed scaled
        // by both.
        _fallSpeed *= ParachuteFallFactor;
    } else {
        if (_animator) {
            _animator->SetTrigger(DeathHash());
        }
        _fallSpeed *= BodyFallFactor;
    }
    // Either box counts as a kill, and the second one lost adds no second report.
    RegisterDeathEvent();
    if (_isFalling) {
        PunchRotatete();
    }
    // The water goal is taken from the present position. It clears _landingTarget, so a second hit
    // does not choose again.
    if (_landingTarget && _isFalling) {
        SelectLandingPosition(true);
    }
}

void ParatrooperView::RegisterDeathEvent() {
    if (_isDead) {
        return;
    }
    // Set before the reports go out, so that a call leading back here finds the death already
    // registered.
    _isDead = true;
    const engine::Vector3 position = transform()->position();
    if (_damageRequests) {
        // No operator: the damage system reports this unit's kill as such.
        _damageRequests->RequestDamageAt(*this, position, DeathReportDamage, Weapons::OwnerRef(), nullptr);
    }
    if (_bus && _bus->IsSignalDeclared<CoreSignals::ParatrooperKilledSignal>()) {
        _bus->Fire(CoreSignals::ParatrooperKilledSignal(position, false));
    }
}

void ParatrooperView::RemoveParatrooperUnit() {
    if (_unitsContainer) {
        // Taken out of the container before the object is destroyed, so the container does not
        // keep a destroyed unit.
        _unitsContainer->RemoveUnit(this);
    }
    engine::Object::Destroy(gameObject());
}

void ParatrooperView::OnAnimationEvent(const engine::AnimationEvent& event) {
    // The removal waits for the animation to send this event name; other events are ignored.
    if (event.functionName == RemoveEvent) {
        RemoveParatrooperUnit();
    }
}

} // namespace Game::Units
