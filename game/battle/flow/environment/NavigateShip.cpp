/*
 * Start finds the ship's agent, hands it the movement settings and sends it to the first target;
 * Update then moves the target on around the loop. EaseAcceleration runs beside them as a task
 * until the ship is up to speed. A null navAgent means no patrol, and every step checks for it.
 */
#include "game/battle/flow/environment/NavigateShip.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "kit/core/Log.h"
#include "kit/tasks/Waits.h"

namespace Game {

void NavigateShip::Start() {
    // Taken once: -1 for an empty list, rejected below. The list must not shrink later, since
    // SendToCurrent indexes by this bound.
    maxWaypoint = static_cast<int>(wayPoints.size()) - 1;
    if (engine::GameObject* body = ship.Get()) {
        navAgent = body->GetComponent<engine::NavMeshAgent>();
    }
    engine::NavMeshAgent* agent = navAgent.Get();
    if (agent == nullptr || maxWaypoint < 0) {
        kit::Log::Error("The patrol of " + gameObject()->name() + " has no ship with a navigation agent or no waypoint");
        navAgent = nullptr;
        return;
    }
    // The sea's floating-body driver of a real ship has no part here: the
    // headless sea moves no boat, so the agent alone sails it.
    if (agent->enabled()) {
        SendToCurrent();
    }
    agent->autoBraking = false;
    agent->stoppingDistance = stoppingDistance;
    agent->speed = moveSpeed;
    agent->angularSpeed = angularSpeed;
    // Acceleration equal to the speed reaches it in about one second.
    agent->acceleration = moveSpeed;
    _tasks->Run(EaseAcceleration(), "NavigateShip.EaseAcceleration");
}

kit::Task<> NavigateShip::EaseAcceleration() {
    for (;;) {
        // Fetched again after each wait, as the agent may have gone meanwhile.
        engine::NavMeshAgent* agent = navAgent.Get();
        if (agent == nullptr) {
            co_return;
        }
        // At speed 10 the switch comes at 9.5.
        if (glm::length(agent->velocity()) >= 0.95f * agent->speed) {
            agent->acceleration = acceleration;
            co_return;
        }
        co_await kit::Delay(AccelerationCheckSeconds);
    }
}

void NavigateShip::Update() {
    engine::NavMeshAgent* agent = navAgent.Get();
    if (!ship || agent == nullptr || !agent->enabled()) {
        return;
    }
    if (agent->remainingDistance() <= stoppingDistance) {
        currentWp = currentWp >= maxWaypoint ? 0 : currentWp + 1;
        SendToCurrent();
    }
}

void NavigateShip::SendToCurrent() {
    engine::NavMeshAgent* agent = navAgent.Get();
    if (agent == nullptr || currentWp < 0 || currentWp > maxWaypoint) {
        return;
    }
    if (engine::GameObject* point = wayPoints[static_cast<size_t>(currentWp)].Get()) {
        agent->SetDestination(point->transform()->position());
    }
}

void NavigateShip::OnDestroy() {
    _tasks->KillAll();
}

} // namespace Game
