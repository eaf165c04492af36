#include "engine/navigation/NavMeshAgent.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/math/Vectors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::NavMeshAgent_test {
namespace {

constexpr float kDt = 0.1f;

NavMeshAgent* Patrol(float acceleration, float stoppingDistance, bool autoBraking) {
    auto* agent = GameObject::Create("Patrol")->AddComponent<NavMeshAgent>();
    agent->speed = 10.0f;
    agent->acceleration = acceleration;
    agent->angularSpeed = 90.0f;
    agent->stoppingDistance = stoppingDistance;
    agent->autoBraking = autoBraking;
    return agent;
}

TEST(NavMeshAgent, SailsToItsDestinationAndStopsShortOfIt) {
    Engine engine;
    NavMeshAgent* agent = Patrol(10.0f, 10.0f, false);
    GameObject* ship = agent->gameObject();
    ASSERT_TRUE(agent->SetDestination({100, 5, 0}));
    EXPECT_NEAR(agent->remainingDistance(), 100.0f, 1e-4f);

    // Accelerates at 10 per second to its speed of 10.
    engine.Run(5, kDt);
    EXPECT_NEAR(glm::length(agent->velocity()), 5.0f, 1e-3f);
    engine.Run(6, kDt);
    EXPECT_NEAR(glm::length(agent->velocity()), 10.0f, 1e-3f);
    // Turning to face its heading at 90 degrees per second.
    EXPECT_NEAR(Vectors::Angle(ship->transform()->forward(), Vectors::right), 0.0f, 1e-2f);
    EXPECT_EQ(ship->transform()->position().y, 0.0f); // its own height

    engine.Run(200, kDt);
    // Without braking it only starts to slow at the stopping distance, and
    // overruns it by v^2 / 2a = 5.
    EXPECT_NEAR(agent->remainingDistance(), 5.0f, 0.6f);
    EXPECT_NEAR(glm::length(agent->velocity()), 0.0f, 1e-4f);

    // A new waypoint: off again.
    agent->SetDestination({100, 0, 100});
    engine.Run(10, kDt);
    EXPECT_GT(glm::length(agent->velocity()), 1.0f);
    EXPECT_FALSE(agent->SetDestination({NAN, 0, 0}));
    agent->isStopped = true;
    engine.Run(30, kDt);
    EXPECT_NEAR(glm::length(agent->velocity()), 0.0f, 1e-4f);
}

TEST(NavMeshAgent, BrakesToStopAtTheStoppingDistance) {
    Engine engine;
    NavMeshAgent* agent = Patrol(5.0f, 5.0f, true);
    agent->SetDestination({60, 0, 0});
    engine.Run(300, kDt);
    EXPECT_NEAR(agent->remainingDistance(), 5.0f, 0.5f);
    EXPECT_NEAR(glm::length(agent->velocity()), 0.0f, 1e-4f);
}

} // namespace
} // namespace engine::NavMeshAgent_test
