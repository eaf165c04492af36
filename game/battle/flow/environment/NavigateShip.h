#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"

namespace engine {
class NavMeshAgent;
}

namespace Game {

// A decorative ship sailing a loop of waypoints with its navigation agent:
// on to the next waypoint (after the last, the first) whenever it is within
// its stopping distance of the current one. It starts at full acceleration
// (moveSpeed) until it has reached 95 % of its speed, then keeps
// `acceleration`.
class NavigateShip : public engine::MonoBehaviour {
public:
    static constexpr float AccelerationCheckSeconds = 0.1f;

    // Scene data.
    float moveSpeed = 10.0f;
    float stoppingDistance = 10.0f;
    float angularSpeed = 10.0f;
    float acceleration = 2.0f;
    engine::Ref<engine::GameObject> ship;
    std::vector<engine::Ref<engine::GameObject>> wayPoints;
    engine::Ref<engine::NavMeshAgent> navAgent;
    int currentWp = 0;
    int maxWaypoint = 0;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    kit::Task<> EaseAcceleration();
    void SendToCurrent();

    engine::Transient<kit::TaskGroup> _tasks;
};

} // namespace Game
