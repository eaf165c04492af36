/*
 * Provides the damping step that the body and aim stages share.
 */
#include "engine/render/RigStage.h"

#include "engine/math/Mathf.h"

namespace engine {

float RigStage::DampTowards(float current, float goal, float& velocity, float damping, float deltaTime, bool damped,
                            bool isAngle) {
    // Written as a negation so that NaN also goes straight to the goal, like zero and negative
    // damping.
    if (!damped || !(damping > 0.0f)) {
        velocity = 0.0f;
        return goal;
    }
    return isAngle ? Mathf::SmoothDampAngle(current, goal, velocity, damping, Mathf::Infinity, deltaTime)
                   : Mathf::SmoothDamp(current, goal, velocity, damping, Mathf::Infinity, deltaTime);
}

} // namespace engine
