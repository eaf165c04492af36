/*
 * Builds tweens that move, turn, scale, punch, shake or lead a transform along a path. Plain
 * vector and single-axis tweens hand a getter and a setter to TweenThroughRef. The others wrap a
 * value class through CustomOn: its Capture records the start pose and prepares what depends on
 * it, and its Apply turns eased progress into a pose written through the transform's setters.
 * Apply therefore needs a Capture before it. Each value class holds its transform through a Ref
 * and writes nothing when that Ref is empty.
 */
#include "engine/scene/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/math/CatmullRomPath.h"
#include "engine/math/Rotations.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefTween.h"
#include "engine/scene/Transform.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/tween/Tweens.h"

namespace engine {
namespace {

// Which of a transform's values a punch or a shake moves.
enum class Channel { LocalPosition, LocalScale, LocalRotation };

// For LocalRotation this returns the local position, which WriteOffset does not use on that
// channel; the rest rotation is passed separately.
Vector3 ReadVector(const Transform& t, Channel channel) {
    return channel == Channel::LocalScale ? t.localScale() : t.localPosition();
}

// The offset is measured from the rest pose and not from the current one, so steps do not add up
// and the result depends only on the latest offset. For rotation the offset holds Euler angles in
// degrees.
void WriteOffset(Transform& t, Channel channel, Vector3 rest, Quaternion restRotation, Vector3 offset) {
    switch (channel) {
    case Channel::LocalPosition:
        t.SetLocalPosition(rest + offset);
        break;
    case Channel::LocalScale:
        t.SetLocalScale(rest + offset);
        break;
    case Channel::LocalRotation:
        // About the rest pose's own axes, so an offset of zero is the rest
        // rotation itself and the punch ends exactly where it began.
        t.SetLocalRotation(restRotation * Rotations::Euler(offset));
        break;
    }
}

// A tween of a value kind of its own on `transform`, targeted at it.
template <class Value, class... Args>
kit::Tweener CustomOn(Transform* transform, float duration, Args&&... args) {
    // A null transform yields a default Tweener, and no value object is created.
    if (!transform) {
        return {};
    }
    // The transform goes in as the first constructor argument, followed by the rest in order, so
    // each value class must take its parameters that way.
    kit::Tweener tween =
        kit::Tweens::Custom(std::make_unique<Value>(transform, std::forward<Args>(args)...), duration);
    tween.SetTarget(transform);
    return tween;
}

// One axis of the world or local position; the others stay as they are at
// each step.
kit::Tweener OneAxis(Transform* transform, int axis, bool local, float end, float duration) {
    return TweenThroughRef(
        transform, end, duration,
        [axis, local](const Transform& t) { return (local ? t.localPosition() : t.position())[axis]; },
        [axis, local](Transform& t, float value) {
            // Reads the whole position afresh at each step, so something else may move the other
            // two axes while this tween runs. For a world axis, SetPosition then converts the
            // result into the parent's space.
            Vector3 p = local ? t.localPosition() : t.position();
            p[axis] = value;
            if (local) {
                t.SetLocalPosition(p);
            } else {
                t.SetPosition(p);
            }
        });
}

// --- rotation ----------------------------------------------------------------

class RotationValue final : public kit::ITweenValue {
public:
    // Takes both forms of the goal: `end` for an absolute tween and `relativeEuler` for a relative
    // one. Capture learns which of them applies.
    RotationValue(Transform* transform, Quaternion end, Vector3 relativeEuler, bool local)
        : _ref(transform), _end(end), _relativeEuler(relativeEuler), _local(local) {}

    void Capture(bool relative) override {
        if (!_ref) {
            return;
        }
        _from = _local ? _ref->localRotation() : _ref->rotation();
        // Multiplied on the right, so a relative turn is about the axes of the start rotation.
        _to = relative ? _from * Rotations::Euler(_relativeEuler) : _end;
        // The short way round.
        if (Rotations::Dot(_from, _to) < 0.0f) {
            // A quaternion and its negative are the same rotation, but interpolation between them
            // takes different ways. From 0 to 350 degrees about Y the dot product is cos(175°),
            // which is negative; after the flip the object turns 10 degrees backwards instead of
            // 350 forwards.
            _to = -_to;
        }
    }
    void Apply(double eased) override {
        if (!_ref) {
            return;
        }
        // Unclamped, so an easing that overshoots 1 carries the rotation past its goal and back.
        const Quaternion q = Rotations::SlerpUnclamped(_from, _to, static_cast<float>(eased));
        if (_local) {
            _ref->SetLocalRotation(q);
        } else {
            _ref->SetRotation(q);
        }
    }

private:
    Ref<Transform> _ref;
    Quaternion _end;
    Vector3 _relativeEuler;
    bool _local;
    Quaternion _from{1.0f, 0.0f, 0.0f, 0.0f};
    Quaternion _to{1.0f, 0.0f, 0.0f, 0.0f};
};

kit::Tweener Rotate(Transform* transform, Quaternion end, Vector3 relativeEuler, float duration, bool local) {
    return CustomOn<RotationValue>(transform, duration, end, relativeEuler, local);
}

// --- punch -------------------------------------------------------------------

// The share of the punch at progress t: `swings` half waves, the k-th of
// height (swings - k) / swings, every odd one turned back and scaled by the
// elasticity. 0 at both ends, so the value starts and ends at rest.
float PunchWave(double t, int swings, float elasticity) {
    t = std::clamp(t, 0.0, 1.0);
    // Returns an exact zero, as the sine of pi in floating point is not quite zero and would leave
    // a small offset behind.
    if (t >= 1.0) {
        return 0.0f;
    }
    const double x = t * swings;
    // Keeps the index on the last swing should t * swings round up to `swings`.
    const int k = std::min(static_cast<int>(x), swings - 1);
    const double height = static_cast<double>(swings - k) / swings;
    const double wave = std::sin(std::numbers::pi * (x - k));
    // With 4 swings and elasticity 0.5, t = 0.375 gives x = 1.5 and k = 1: height 0.75, wave 1,
    // side -0.5, so a share of -0.375. The first peak, at t = 0.125, is the full 1.
    const double side = k % 2 == 0 ? 1.0 : -static_cast<double>(elasticity);
    return static_cast<float>(height * wave * side);
}

class PunchValue final : public kit::ITweenValue {
public:
    // At least one swing, since PunchWave divides by the count. With elasticity 0 the odd swings
    // stay at rest; with 1 they go back as far as their height allows.
    PunchValue(Transform* transform, Channel channel, Vector3 punch, int vibrato, float elasticity)
        : _ref(transform), _channel(channel), _punch(punch), _swings(std::max(1, vibrato)),
          _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

    // The relative flag is ignored, because a punch is by nature an offset from the rest pose.
    void Capture(bool) override {
        if (_ref) {
            _rest = ReadVector(*_ref, _channel);
            _restRotation = _ref->localRotation();
        }
    }
    void Apply(double eased) override {
        if (_ref) {
            WriteOffset(*_ref, _channel, _rest, _restRotation, _punch * PunchWave(eased, _swings, _elasticity));
        }
    }

private:
    Ref<Transform> _ref;
    Channel _channel;
    Vector3 _punch;
    int _swings;
    float _elasticity;
    Vector3 _rest{0.0f};
    Quaternion _restRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

kit::Tweener Punch(Transform* transform, Channel channel, Vector3 punch, float duration, int vibrato,
                   float elasticity) {
    return CustomOn<PunchValue>(transform, duration, channel, punch, vibrato, elasticity);
}

// --- shake -------------------------------------------------------------------

Vector3 RandomDirection(kit::EngineRandom& random) {
    const auto p = random.InsideUnitSphere();
    const Vector3 v(p.x, p.y, p.z);
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Vector3(1.0f, 0.0f, 0.0f);
}

class ShakeValue final : public kit::ITweenValue {
public:
    // At least one jolt, so that _offsets has an entry and the fade has a divisor. The randomness
    // is the largest angle by which a jolt may stray from straight back.
    ShakeValue(Transform* transform, Channel channel, Vector3 strength, int vibrato, float randomness, bool fadeOut)
        : _ref(transform), _channel(channel), _strength(strength), _jolts(std::max(1, vibrato)),
          _randomness(std::clamp(randomness, 0.0f, 180.0f)), _fadeOut(fadeOut) {}

    // Draws every jolt up front, so Apply gives the same offset for the same progress until the
    // next Capture. The relative flag has no effect here.
    void Capture(bool) override {
        if (_ref) {
            _rest = ReadVector(*_ref, _channel);
            _restRotation = _ref->localRotation();
        }
        kit::EngineRandom& random = kit::EngineRandom::Shared();
        // Without this a second Capture would append to the old jolts, and Apply would go on
        // reading the first ones.
        _offsets.clear();
        Vector3 direction = RandomDirection(random);
        for (int i = 0; i < _jolts; ++i) {
            if (i > 0) {
                const Vector3 back = -direction;
                // The cross product with a random direction gives a random axis at right angles to
                // `back`, so turning about it tilts the jolt by the full angle.
                Vector3 axis = glm::cross(back, RandomDirection(random));
                if (glm::dot(axis, axis) < 1e-12f) {
                    // The random direction was parallel to `back`; world up is tried instead. If
                    // `back` is vertical as well, there is still no axis and the jolt goes
                    // straight back.
                    axis = glm::cross(back, Vector3(0.0f, 1.0f, 0.0f));
                }
                const float angle = random.Range(-_randomness, _randomness);
                direction = glm::dot(axis, axis) < 1e-12f ? back
                                                          : Rotations::AngleAxis(angle, glm::normalize(axis)) * back;
            }
            // With 4 jolts the shares are 1, 0.75, 0.5 and 0.25, so the last jolt still moves
            // before the return to rest.
            const float share = _fadeOut ? static_cast<float>(_jolts - i) / static_cast<float>(_jolts) : 1.0f;
            // Strength is applied per axis, so an axis with zero strength does not shake.
            _offsets.push_back(direction * _strength * share);
        }
    }
    void Apply(double eased) override {
        if (!_ref) {
            return;
        }
        // Rest, each jolt in turn, rest again: jolts + 1 legs of equal time.
        const double t = std::clamp(eased, 0.0, 1.0);
        const int legs = _jolts + 1;
        const double x = t * legs;
        // At t = 1, x equals `legs`, one past the last leg.
        const int k = std::min(static_cast<int>(x), legs - 1);
        const float u = static_cast<float>(x - k);
        // With 3 jolts there are 4 legs. At t = 0.375, x = 1.5 gives k = 1 and u = 0.5, halfway
        // from the first jolt to the second.
        const Vector3 from = k == 0 ? Vector3(0.0f) : _offsets[static_cast<size_t>(k - 1)];
        const Vector3 to = k < _jolts ? _offsets[static_cast<size_t>(k)] : Vector3(0.0f);
        // The end is set to exactly zero, so the transform lands on its rest pose.
        const Vector3 offset = t >= 1.0 ? Vector3(0.0f) : from + (to - from) * u;
        WriteOffset(*_ref, _channel, _rest, _restRotation, offset);
    }

private:
    Ref<Transform> _ref;
    Channel _channel;
    Vector3 _strength;
    int _jolts;
    float _randomness;
    bool _fadeOut;
    Vector3 _rest{0.0f};
    Quaternion _restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // One offset from rest per jolt, strength and fade included.
    std::vector<Vector3> _offsets;
};

kit::Tweener Shake(Transform* transform, Channel channel, float duration, Vector3 strength, int vibrato,
                   float randomness, bool fadeOut) {
    return CustomOn<ShakeValue>(transform, duration, channel, strength, vibrato, randomness, fadeOut);
}

// --- path --------------------------------------------------------------------

class PathValue final : public kit::ITweenValue {
public:
    PathValue(Transform* transform, std::vector<Vector3> waypoints, PathOptions options, bool local)
        : _ref(transform), _waypoints(std::move(waypoints)), _options(options), _local(local) {}

    // Builds the curve from the current position through the waypoints. The waypoints are left
    // unchanged, so a later Capture can build it again from a new start.
    void Capture(bool relative) override {
        if (!_ref) {
            return;
        }
        const Vector3 start = _local ? _ref->localPosition() : _ref->position();
        std::vector<Vector3> points{start};
        for (const Vector3& w : _waypoints) {
            // Relative waypoints are all measured from the start, not from one another: from x =
            // 5, the offsets 1 and 2 give 6 and 7.
            const Vector3 p = relative ? start + w : w;
            const Vector3 gap = p - start;
            // Drops waypoints that coincide with the start as long as no other point has been
            // added, which avoids a first stretch of no length. A later return to the start is
            // kept.
            if (points.size() == 1 && glm::dot(gap, gap) < 1e-12f) {
                continue;
            }
            points.push_back(p);
        }
        _path = CatmullRomPath(std::move(points), _options.closed, _options.resolution);
    }
    void Apply(double eased) override {
        if (!_ref) {
            return;
        }
        // Overshooting easings are held at the ends, so the transform does not leave the path.
        const double at = std::clamp(eased, 0.0, 1.0);
        const Vector3 position = _path.PointAt(at, _options.constantSpeed);
        if (_local) {
            _ref->SetLocalPosition(position);
        } else {
            _ref->SetPosition(position);
        }
        if (_options.orientation == PathOrientation::ToPath) {
            Orient(at, position);
        }
    }

private:
    // Heads from the current point towards one a little further along. In local mode both points
    // are in the parent's space, which is why the result is written as a local rotation.
    void Orient(double at, Vector3 position) {
        // The lower limit keeps the two sampled points apart even when the option is zero or
        // negative.
        const double lookAhead = std::clamp(static_cast<double>(_options.lookAhead), 1e-4, 1.0);
        Vector3 from = position;
        Vector3 to;
        const double ahead = at + lookAhead;
        if (ahead <= 1.0) {
            to = _path.PointAt(ahead, _options.constantSpeed);
        } else if (_path.closed()) {
            // Past the end a closed path goes on from its beginning: at 0.95 with a look-ahead of
            // 0.1 the target is the point at 0.05.
            to = _path.PointAt(ahead - 1.0, _options.constantSpeed);
        } else {
            // Near the end of an open path: the last stretch's direction.
            from = _path.PointAt(1.0 - lookAhead, _options.constantSpeed);
            to = _path.PointAt(1.0, _options.constantSpeed);
        }
        const Vector3 direction = to - from;
        if (glm::dot(direction, direction) < 1e-12f) {
            return; // standing still: keep the last heading
        }
        const Quaternion look = Rotations::LookRotation(direction, _options.up);
        if (_local) {
            _ref->SetLocalRotation(look);
        } else {
            _ref->SetRotation(look);
        }
    }

    Ref<Transform> _ref;
    std::vector<Vector3> _waypoints;
    PathOptions _options;
    bool _local;
    // Filled by Capture; Apply and Orient only sample it.
    CatmullRomPath _path;
};

kit::Tweener Path(Transform* transform, std::vector<Vector3> waypoints, float duration, PathOptions options,
                  bool local) {
    return CustomOn<PathValue>(transform, duration, std::move(waypoints), options, local);
}

} // namespace

kit::Tweener TransformTweens::DOMove(Transform* transform, Vector3 end, float duration) {
    return TweenThroughRef(
        transform, end, duration, [](const Transform& t) { return t.position(); },
        [](Transform& t, Vector3 v) { t.SetPosition(v); });
}

kit::Tweener TransformTweens::DOMoveY(Transform* transform, float end, float duration) {
    return OneAxis(transform, 1, false, end, duration);
}

kit::Tweener TransformTweens::DOLocalMove(Transform* transform, Vector3 end, float duration) {
    return TweenThroughRef(
        transform, end, duration, [](const Transform& t) { return t.localPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
}

kit::Tweener TransformTweens::DOLocalMoveX(Transform* transform, float end, float duration) {
    return OneAxis(transform, 0, true, end, duration);
}

kit::Tweener TransformTweens::DOLocalMoveY(Transform* transform, float end, float duration) {
    return OneAxis(transform, 1, true, end, duration);
}

kit::Tweener TransformTweens::DORotate(Transform* transform, Vector3 euler, float duration) {
    // The angles are passed twice, as the absolute goal and as the turn to add if the tween is
    // relative.
    return Rotate(transform, Rotations::Euler(euler), euler, duration, false);
}

kit::Tweener TransformTweens::DORotateQuaternion(Transform* transform, Quaternion end, float duration) {
    // The goal is normalized for the interpolation. Its Euler angles serve only a relative tween,
    // which turns them back into a rotation.
    return Rotate(transform, Rotations::Normalize(end), Rotations::EulerAngles(end), duration, false);
}

kit::Tweener TransformTweens::DOLocalRotate(Transform* transform, Vector3 euler, float duration) {
    return Rotate(transform, Rotations::Euler(euler), euler, duration, true);
}

kit::Tweener TransformTweens::DOScale(Transform* transform, Vector3 end, float duration) {
    return TweenThroughRef(
        transform, end, duration, [](const Transform& t) { return t.localScale(); },
        [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
}

kit::Tweener TransformTweens::DOScale(Transform* transform, float end, float duration) {
    // The same value on all three axes, so 2 means (2, 2, 2).
    return DOScale(transform, Vector3(end), duration);
}

kit::Tweener TransformTweens::DOPunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato,
                                              float elasticity) {
    return Punch(transform, Channel::LocalPosition, punch, duration, vibrato, elasticity);
}

kit::Tweener TransformTweens::DOPunchScale(Transform* transform, Vector3 punch, float duration, int vibrato,
                                           float elasticity) {
    return Punch(transform, Channel::LocalScale, punch, duration, vibrato, elasticity);
}

kit::Tweener TransformTweens::DOPunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato,
                                              float elasticity) {
    return Punch(transform, Channel::LocalRotation, punch, duration, vibrato, elasticity);
}

kit::Tweener TransformTweens::DOShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato,
                                              float randomness, bool fadeOut) {
    return Shake(transform, Channel::LocalPosition, duration, strength, vibrato, randomness, fadeOut);
}

kit::Tweener TransformTweens::DOShakeRotation(Transform* transform, float duration, Vector3 strength, int vibrato,
                                              float randomness, bool fadeOut) {
    return Shake(transform, Channel::LocalRotation, duration, strength, vibrato, randomness, fadeOut);
}

kit::Tweener TransformTweens::DOShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato,
                                           float randomness, bool fadeOut) {
    return Shake(transform, Channel::LocalScale, duration, strength, vibrato, randomness, fadeOut);
}

kit::Tweener TransformTweens::DOPath(Transform* transform, std::vector<Vector3> waypoints, float duration,
                                     PathOptions options) {
    // World space: each step goes through SetPosition, so the path stays put even if the parent
    // moves.
    return Path(transform, std::move(waypoints), duration, options, false);
}

kit::Tweener TransformTweens::DOLocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration,
                                          PathOptions options) {
    // Waypoints are in the parent's space, so the whole path moves along with the parent.
    return Path(transform, std::move(waypoints), duration, options, true);
}

} // namespace engine
