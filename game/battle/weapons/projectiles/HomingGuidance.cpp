/*
 * Measures a target once into an aim point, then bends a rigidbody's velocity towards that point
 * step by step. SetTarget leaves its results relative to the target, and Steer reads them through
 * TargetPosition, so a moving or turning target needs no new measurement. Steer compares against
 * the launch point, which RecordStart has to set before the first step. The small vector helpers
 * accept zero vectors, so a body at rest does not cause a division by zero.
 */
#include "game/battle/weapons/projectiles/HomingGuidance.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Bounds.h"
#include "engine/math/Rotations.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/types/IHaveColliders.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/precision/PrecisionConfiguration.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Weapons {
namespace {

using Pellan::PellanKeltaIntegration::Load::PrecisionConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

// Shorter vectors count as having no direction, which avoids dividing by a length near zero.
constexpr float DirectionEpsilon = 1e-5f;
constexpr float AngleProductEpsilon = 1e-15f;

engine::Vector3 Direction(engine::Vector3 v) {
    const float length = engine::Vectors::Magnitude(v);
    return length > DirectionEpsilon ? v / length : engine::Vector3(0.0f);
}

// The angle between two unit (or zero) vectors, in degrees.
float AngleBetween(engine::Vector3 from, engine::Vector3 to) {
    const float product = engine::Vectors::Magnitude(from) * engine::Vectors::Magnitude(to);
    if (product < AngleProductEpsilon) {
        return 0.0f;
    }
    // Rounding can push the quotient just past 1, where acos gives NaN.
    const float cosine = std::clamp(glm::dot(from, to) / product, -1.0f, 1.0f);
    return std::acos(cosine) * engine::Mathf::Rad2Deg;
}

} // namespace

float HomingGuidance::ConfiguredPrecisionLength() {
    ConfigManager* config = ConfigManager::Instance();
    if (config == nullptr || !config->InitFinished()) {
        return FallbackPrecisionLength;
    }
    return config->Get<PrecisionConfiguration>().DefaultPrecisionLength;
}

void HomingGuidance::SetTarget(engine::Transform* target, ColliderSearch search) {
    SetTarget(target, search, ConfiguredPrecisionLength());
}

void HomingGuidance::SetTarget(engine::Transform* target, ColliderSearch search, float precisionLength) {
    _homingTarget = target;
    if (target == nullptr) {
        return;
    }
    engine::GameObject* object = target->gameObject();
    const IHaveColliders* holder = search == ColliderSearch::OwnObject
                                       ? object->GetComponent<IHaveColliders>()
                                       : object->GetComponentInParent<IHaveColliders>(true);
    if (holder == nullptr) {
        return;
    }
    // Opposite extremes, so that the first collider measured sets both ends.
    float front = -std::numeric_limits<float>::max();
    float back = std::numeric_limits<float>::max();
    bool measured = false;
    const float scale = target->lossyScale().z;
    for (const engine::Collider* collider : holder->Colliders()) {
        if (collider == nullptr || collider->isTrigger()) {
            continue;
        }
        const engine::Bounds bounds = collider->bounds();
        // The corner of the bounds is pulled onto the collider itself, then read in the target's
        // own frame, of which only z is used.
        const engine::Vector3 towardsMax = target->InverseTransformPoint(collider->ClosestPoint(bounds.max()));
        const engine::Vector3 towardsMin = target->InverseTransformPoint(collider->ClosestPoint(bounds.min()));
        front = std::max(front, towardsMax.z * scale);
        back = std::min(back, towardsMin.z * scale);
        measured = true;
    }
    // Nothing measured would leave front and back at the float limits: a
    // length of infinity, and an aim point no steering can turn towards.
    if (!measured) {
        return;
    }
    _localCenter = engine::Vector3(0.0f, 0.0f, (front + back) / 2.0f);
    // The root of the two squared ends: -20 and 60 give 63.25, with the middle at 20.
    _len = std::sqrt(front * front + back * back);
    const float half = precisionLength / 2.0f;
    kit::EngineRandom& random = kit::EngineRandom::Shared();
    const float side = random.Value() < 0.5f ? 1.0f : -1.0f;
    // With a band of 0.3 and a length of 84.85 the share lies between 0.15 and 0.475, which puts
    // the aim point 12.7 to 40.3 units from the middle.
    const float share = random.Range(half, MaxOffsetShare);
    _offset = _len * side * share;
}

engine::Vector3 HomingGuidance::TargetPosition() const {
    engine::Transform* target = _homingTarget.Get();
    // Steer asks HasTarget first, so this zero never becomes something to steer at.
    if (target == nullptr) {
        return engine::Vector3(0.0f);
    }
    // The offset is added after the transform, along the forward direction, so the target's scale
    // does not stretch it.
    return target->TransformPoint(_localCenter) + target->forward() * _offset;
}

float HomingGuidance::TurnFraction(float angleDegrees, float fixedDeltaTime) {
    if (angleDegrees <= 0.0f) {
        return 1.0f;
    }
    // At 9 degrees off and a step of 0.02 this is 90 / 9 x 0.02 = 0.2 of the way.
    return std::clamp(AngleLimit / angleDegrees * fixedDeltaTime, 0.0f, 1.0f);
}

void HomingGuidance::Steer(engine::Rigidbody& body, const engine::Transform& self, float straightStretchSquared,
                           float fixedDeltaTime) const {
    // A frozen body (the level paused) keeps the velocity it will resume
    // with; turning it meanwhile would steer a projectile that stands still.
    if (!HasTarget() || body.isKinematic()) {
        return;
    }
    const engine::Vector3 position = self.position();
    if (engine::Vectors::SqrMagnitude(_startPosition - position) <= straightStretchSquared) {
        return;
    }
    const engine::Vector3 toAim = Direction(TargetPosition() - position);
    const engine::Vector3 velocity = body.velocity();
    const engine::Vector3 heading = Direction(velocity);
    const float t = TurnFraction(AngleBetween(heading, toAim), fixedDeltaTime);
    // A blend of two unit vectors comes out shorter than one unless they agree, so it is
    // normalised before the old speed is put back on it.
    const engine::Vector3 turned = engine::Vectors::Normalize(heading + (toAim - heading) * t);
    body.SetVelocity(turned * engine::Vectors::Magnitude(velocity));
    // A zero vector gives no direction to look along; the body then keeps its rotation.
    if (engine::Vectors::SqrMagnitude(turned) > 0.0f) {
        body.MoveRotation(engine::Rotations::LookRotation(turned, self.up()));
    }
}

// The middle and offset have to go, because SetTarget leaves them as they are for a target it
// cannot measure. The launch point stays until the next RecordStart.
void HomingGuidance::Reset() {
    _homingTarget = nullptr;
    _localCenter = engine::Vector3(0.0f);
    _offset = 0.0f;
}

} // namespace Game::Weapons
