#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/Task.h"

namespace Game::Units {

class PlaneMovementHandler;

// What the plane tasks share: the flat directions and yaw turns their
// waypoints are made of, and the wait for the captain's arrival.
struct PlaneTaskSteps {
    // (to - from) with y set to 0, normalised; zero when shorter than 1e-5.
    static engine::Vector3 FlatDirection(engine::Vector3 from, engine::Vector3 to);
    // A turn about the world's vertical axis, in the engine's yaw sense.
    static engine::Quaternion Yaw(float degrees);
    // +1 when `point` lies to the captain's right (a local x of 0 counts as
    // right), else -1.
    static float SideOf(const PlaneMovementHandler& captain, engine::Vector3 point);

    // True once the captain's movement tells that all its destinations are
    // reached; false when the token is cancelled first, or the captain's
    // movement is gone (it can never tell then). Listens from the call on,
    // so it is started right after the destinations are set.
    static kit::Task<bool> WaitForAllDestinationsReached(engine::Ref<PlaneMovementHandler> captain,
                                                         kit::CancellationToken token);
};

} // namespace Game::Units
