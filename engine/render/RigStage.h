#pragma once

#include "engine/math/MathTypes.h"
#include "engine/math/Rotations.h"
#include "engine/render/RenderFwd.h"
#include "engine/scene/Component.h"

namespace engine {

// Where a rig camera is and what it sees: what its brain hands to the engine
// camera it drives.
struct CameraPose {
    Vector3 position{0.0f};
    Quaternion rotation = Rotations::identity;
    // Vertical, in degrees.
    float fieldOfView = 60.0f;
};

// The kinds of stage a rig camera runs, in the order it runs them: the body
// places the camera, the aim turns it, the noise shakes what it shows.
enum class RigStageKind { Body = 0, Aim = 1, Noise = 2 };

// One stage of a rig camera, on the rig camera's object; a camera runs at
// most one stage of each kind (RigCamera::AddStage replaces).
class RigStage : public Component {
public:
    virtual RigStageKind Kind() const = 0;

    // Moves `pose` for one step of `deltaTime` seconds. Without `damped` the
    // stage goes straight to its goal and forgets its running speed: the
    // camera's first step after it was switched on, so a camera coming live
    // never eases in from where it was left.
    virtual void MutateCameraState(const RigCamera& camera, CameraPose& pose, float deltaTime, bool damped) = 0;

protected:
    // One axis towards its goal: a critically damped spring with `damping`
    // as smooth time (angles the short way round), the goal itself when not
    // damped or without damping.
    static float DampTowards(float current, float goal, float& velocity, float damping, float deltaTime, bool damped,
                             bool isAngle = false);
};

} // namespace engine
