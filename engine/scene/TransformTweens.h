#pragma once

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/SceneFwd.h"
#include "kit/tween/Tweener.h"

namespace engine {

// How a path tween turns the object it moves.
enum class PathOrientation {
    None,     // the rotation is left alone
    ToPath,   // +Z looks along the path, `lookAhead` of it ahead of the object
};

// The options of a path tween beyond those every tween has.
struct PathOptions {
    // The path comes back to where the object started.
    bool closed = false;
    // Chords per segment that measure the path (CatmullRomPath).
    int resolution = 10;
    // Equal distances in equal times (on the eased progress); off, each
    // segment takes the same time.
    bool constantSpeed = true;
    PathOrientation orientation = PathOrientation::None;
    // The share of the path ahead of the object it looks at (ToPath).
    float lookAhead = 0.01f;
    Vector3 up{0.0f, 1.0f, 0.0f};
};

// The usual tweens of a scene object's transform, on the running main loop.
// Every tween's target is the transform it animates, so
// kit::Tweens::Kill(transform) stops them all; a tween whose transform is
// destroyed changes nothing more; a null transform gives an empty tween. They
// are plain kit::Tweeners: ease, delay, loops, unscaled time, relative ends,
// callbacks and sequences work as for any tween.
class TransformTweens {
public:
    // World position, local position, or one axis of either.
    static kit::Tweener DOMove(Transform* transform, Vector3 end, float duration);
    static kit::Tweener DOMoveY(Transform* transform, float end, float duration);
    static kit::Tweener DOLocalMove(Transform* transform, Vector3 end, float duration);
    static kit::Tweener DOLocalMoveX(Transform* transform, float end, float duration);
    static kit::Tweener DOLocalMoveY(Transform* transform, float end, float duration);

    // To a world or local rotation given in Euler degrees, the short way
    // (spherical interpolation). Relative: the end is the start turned by
    // the angles about its own axes.
    static kit::Tweener DORotate(Transform* transform, Vector3 euler, float duration);
    static kit::Tweener DORotateQuaternion(Transform* transform, Quaternion end, float duration);
    static kit::Tweener DOLocalRotate(Transform* transform, Vector3 euler, float duration);

    // Local scale.
    static kit::Tweener DOScale(Transform* transform, Vector3 end, float duration);
    static kit::Tweener DOScale(Transform* transform, float end, float duration);

    // A punch: the value swings from where it stands by up to `punch` and
    // comes back to it, exactly, at the end. `vibrato` is the number of
    // swings (0 and 1 both give one swing out and back); each swing is
    // smaller than the one before and every other one goes the opposite way,
    // scaled by `elasticity` (0: never past the start, 1: as far back as out).
    // Position and rotation are local; rotation in Euler degrees.
    static kit::Tweener DOPunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                                        float elasticity = 1.0f);
    static kit::Tweener DOPunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                                     float elasticity = 1.0f);
    static kit::Tweener DOPunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                                        float elasticity = 1.0f);

    // A shake: `vibrato` jolts to offsets of up to `strength` per axis, each
    // turned away from the opposite of the last by at most `randomness`
    // degrees, smaller and smaller with `fadeOut`, and back to the start at
    // the end. The directions come from the engine's shared generator when
    // the tween starts, so a seeded run shakes the same way every time.
    static kit::Tweener DOShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                                        float randomness = 90.0f, bool fadeOut = true);
    static kit::Tweener DOShakeRotation(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                                        float randomness = 90.0f, bool fadeOut = true);
    static kit::Tweener DOShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                                     float randomness = 90.0f, bool fadeOut = true);

    // Along a Catmull-Rom curve from where the object stands when the tween
    // starts through `waypoints` (a first waypoint at the start itself is
    // not counted twice), in world or local space. Relative: the waypoints
    // are offsets from the start. The eased progress is the share of the
    // path; progress beyond either end stays at that end.
    static kit::Tweener DOPath(Transform* transform, std::vector<Vector3> waypoints, float duration,
                               PathOptions options = {});
    static kit::Tweener DOLocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration,
                                    PathOptions options = {});
};

} // namespace engine
