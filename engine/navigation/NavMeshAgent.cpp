/*
 * Steers an agent straight towards its goal, one step per frame. Setting or clearing a goal only
 * changes state; the frame update turns it into a wanted velocity, approaches that within the
 * acceleration limit, and then moves and turns the transform. The position is read from the
 * transform before the step and written back after it while updatePosition is on; otherwise the
 * simulated position runs on by itself.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/math/Rotations.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

Vector3 Flat(Vector3 v) { return Vector3(v.x, 0.0f, v.z); }

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!Finite(target)) {
        return false;
    }
    _destination = target;
    _motion->hasPath = true;
    return true;
}

// The velocity stays, so the agent slows over the next frames instead of halting at once.
void NavMeshAgent::ResetPath() { _motion->hasPath = false; }

float NavMeshAgent::remainingDistance() const {
    if (!_motion->hasPath) {
        return 0.0f;
    }
    // Before the agent is first enabled or warped, its simulated position is not set yet, so the
    // transform's is used.
    const Vector3 from = _motion->placed ? _motion->position : transform()->position();
    return glm::length(Flat(_destination - from));
}

// The path is kept: an agent with a goal sets off again from the new place.
void NavMeshAgent::Warp(Vector3 position) {
    _motion->position = position;
    _motion->velocity = Vector3(0.0f);
    _motion->placed = true;
    transform()->SetPosition(position);
}

void NavMeshAgent::OnEnable() {
    _motion->position = transform()->position();
    _motion->placed = true;
}

void NavMeshAgent::EngineUpdate() {
    const float dt = Time::deltaTime();
    // Written as a negation so that NaN is turned away along with zero and negative time.
    if (!(dt > 0.0f)) {
        return;
    }
    Motion& m = _motion.get();
    if (updatePosition) {
        m.position = transform()->position(); // the game may have moved it
    }
    const Vector3 toGoal = m.hasPath ? Flat(_destination - m.position) : Vector3(0.0f);
    const float distance = glm::length(toGoal);

    // The speed it wants: full speed, less where it must stop in time.
    float wanted = isStopped || !m.hasPath ? 0.0f : std::max(0.0f, speed);
    if (m.hasPath && distance <= stoppingDistance) {
        wanted = 0.0f;
    } else if (autoBraking && m.hasPath && acceleration > 0.0f) {
        const float room = std::max(0.0f, distance - stoppingDistance);
        // From v^2 = 2ad, the highest speed that can still be shed in the room left: acceleration
        // 5 and 10 units give 10.
        wanted = std::min(wanted, std::sqrt(2.0f * acceleration * room));
    }
    const Vector3 heading = distance > 1e-5f ? toGoal / distance : Vector3(0.0f);
    const Vector3 target = heading * wanted;
    const Vector3 change = target - m.velocity;
    const float maxChange = std::max(0.0f, acceleration) * dt;
    const float changeLength = glm::length(change);
    // Limits the change as a vector, so turning uses up the same acceleration as speeding up or
    // braking.
    m.velocity = changeLength <= maxChange || changeLength <= 0.0f ? target : m.velocity + change * (maxChange / changeLength);

    m.position += m.velocity * dt;
    if (updatePosition) {
        transform()->SetPosition(m.position);
    }
    // Below a speed of 1e-4 there is no usable heading, so the agent keeps its facing.
    if (updateRotation && glm::dot(m.velocity, m.velocity) > 1e-8f) {
        const Quaternion facing = Rotations::LookRotation(Flat(m.velocity));
        transform()->SetRotation(Rotations::RotateTowards(transform()->rotation(), facing, angularSpeed * dt));
    }
}

} // namespace engine
