#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"

namespace engine {
class Rigidbody;
class Transform;
} // namespace engine

namespace Game::Weapons {

// The steering the homing torpedo and the stinger share. At the shot the
// target is measured along its fore-and-aft axis from its colliders, and an
// aim point is drawn on that axis: off the middle by a random share of the
// length, towards the bow or the stern, never inside the precision band
// around the middle (so a homing shot is no free precision hit). Each physics
// step after the straight stretch the velocity turns towards the aim point by
// at most AngleLimit degrees a second, keeping its speed.
class HomingGuidance {
public:
    // Degrees per second of turn.
    static constexpr float AngleLimit = 90.0f;
    // The far end of the share drawn for the aim point's distance from the
    // middle, as a share of the measured length.
    static constexpr float MaxOffsetShare = 0.475f;
    // The precision band's width when no configuration has started.
    static constexpr float FallbackPrecisionLength = 0.25f;

    // Where the target's colliders are looked for.
    enum class ColliderSearch { OwnObject, ObjectOrParents };

    // Forgets nothing but the launch point: recorded at each launch, before
    // the target comes.
    void RecordStart(engine::Vector3 position) { _startPosition = position; }

    // Keeps the target and, when it has colliders to measure, its middle, its
    // length figure and the aim point's offset (two random draws: the side,
    // then the share). A target without them is homed on at its origin plus
    // the offsets already held.
    void SetTarget(engine::Transform* target, ColliderSearch search);
    // The same with the precision band's width given (a share of the length).
    void SetTarget(engine::Transform* target, ColliderSearch search, float precisionLength);

    // The aim point: the target's transform of the middle plus its forward
    // direction times the offset. It follows the target.
    engine::Vector3 TargetPosition() const;
    bool HasTarget() const { return _homingTarget.Get() != nullptr; }

    // One physics step of steering `body` (whose transform is `self`).
    // Nothing without a live target, while the body is kinematic (frozen by
    // a pause) or while the squared distance from the launch point is at most
    // `straightStretchSquared`.
    void Steer(engine::Rigidbody& body, const engine::Transform& self, float straightStretchSquared,
               float fixedDeltaTime) const;

    // The share of the way from the heading to the aim direction turned in
    // one step: AngleLimit / angle x step, within [0, 1]; 1 for an angle of 0.
    static float TurnFraction(float angleDegrees, float fixedDeltaTime);

    // Back in the pool: no target, middle and offset zero.
    void Reset();

    engine::Transform* Target() const { return _homingTarget.Get(); }
    engine::Vector3 LocalCenter() const { return _localCenter; }
    engine::Vector3 StartPosition() const { return _startPosition; }
    float Offset() const { return _offset; }
    float Length() const { return _len; }

    // The configured band's width, from the running configuration (the
    // fallback before it has started).
    static float ConfiguredPrecisionLength();

private:
    engine::Ref<engine::Transform> _homingTarget;
    engine::Vector3 _localCenter{0.0f};
    engine::Vector3 _startPosition{0.0f};
    float _offset = 0.0f;
    float _len = 0.0f;
};

} // namespace Game::Weapons
