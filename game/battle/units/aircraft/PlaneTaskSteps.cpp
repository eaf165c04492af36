/*
 * Works out flat headings, yaw turns and left or right sides for plane waypoints, and turns the
 * captain's arrival event into an awaitable yes or no, keeping no state between calls.
 */
#include "game/battle/units/aircraft/PlaneTaskSteps.h"

#include <glm/geometric.hpp>

#include "engine/math/Rotations.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/aircraft/PlaneMovementHandler.h"
#include "kit/core/Disposable.h"
#include "kit/tasks/Waits.h"

namespace Game::Units {

engine::Vector3 PlaneTaskSteps::FlatDirection(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector3 flat(to.x - from.x, 0.0f, to.z - from.z);
    const float length = glm::length(flat);
    return length > 0.00001f ? flat / length : engine::Vector3(0.0f);
}

engine::Quaternion PlaneTaskSteps::Yaw(float degrees) {
    return engine::Rotations::Euler(0.0f, degrees, 0.0f);
}

float PlaneTaskSteps::SideOf(const PlaneMovementHandler& captain, engine::Vector3 point) {
    return captain.transform()->InverseTransformPoint(point).x >= 0.0f ? 1.0f : -1.0f;
}

kit::Task<bool> PlaneTaskSteps::WaitForAllDestinationsReached(engine::Ref<PlaneMovementHandler> captain,
                                                              kit::CancellationToken token) {
    if (!captain) {
        co_return false;
    }
    bool reached = false;
    // The lambda writes to `reached` by reference, so the listener is declared after it and is
    // destroyed before it.
    const kit::Disposable listener = captain->OnAllDestinationsReached().Subscribe([&reached] { reached = true; });
    auto arrivedOrGone = [&reached, &captain] { return reached || !captain; };
    const bool canceled = co_await kit::WaitUntil(arrivedOrGone, token).SuppressCancellationThrow();
    // Cancellation comes back as a bool instead of an exception, and it wins even if `reached` was
    // set as well.
    co_return !canceled && reached;
}

} // namespace Game::Units
