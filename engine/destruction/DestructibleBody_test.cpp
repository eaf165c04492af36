/*
 * Drives a breakable body and a bomb through a live Engine and records what their listeners hear.
 * Each listener appends to a local list or bumps a counter, so the assertions cover the order and
 * number of announcements as well as the final state.
 */
#include "engine/destruction/DestructibleBody.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/destruction/DestructionBomb.h"
#include "engine/destruction/DestructionEvents.h"
#include "engine/scene/GameObject.h"

namespace engine::DestructibleBody_test {
namespace {

TEST(DestructibleBody, BreaksOnceAndTellsItsOwnAndTheEnginesListeners) {
    Engine engine;
    GameObject* iceberg = GameObject::Create("Iceberg");
    auto* body = iceberg->AddComponent<DestructibleBody>();
    for (int i = 0; i < 3; ++i) {
        body->fragments.emplace_back(GameObject::Create("Shard", iceberg->transform()));
    }
    std::vector<std::string> heard;
    auto own = body->Demolished().Subscribe([&](DestructibleBody& b) {
        heard.push_back("own " + std::to_string(b.fragmentCount()));
    });
    auto global = engine.Service<DestructionEvents>().Demolished.Subscribe([&](DestructibleBody& b) {
        heard.push_back("global " + b.gameObject()->name());
    });

    body->Demolish({1, 2, 3});
    // The second call uses another point to show that it changes nothing: no event is raised again
    // and the contact point stays at (1, 2, 3).
    body->Demolish({9, 9, 9});
    EXPECT_EQ(heard, (std::vector<std::string>{"own 3", "global Iceberg"}));
    EXPECT_TRUE(body->isDemolished());
    EXPECT_EQ(body->contactPoint(), Vector3(1, 2, 3));

    // Another engine's wrecks are not heard here.
    {
        // This engine is nested while the first one is still alive, so a shared event list would
        // show up as a third entry in `heard`.
        Engine other;
        other.Service<DestructionEvents>();
        GameObject::Create("Other")->AddComponent<DestructibleBody>()->Demolish();
    }
    EXPECT_EQ(heard.size(), 2u);
}

TEST(DestructionBomb, GoesOffAfterItsDelayInGameTime) {
    Engine engine;
    auto* bomb = GameObject::Create("Bomb")->AddComponent<DestructionBomb>();
    int heard = 0;
    auto token = bomb->Exploded().Subscribe([&heard](DestructionBomb&) { ++heard; });
    engine.Tick(0.1f);
    bomb->Explode(1.0f);
    // Nine frames of 0.1 s reach about 0.9 s of the 1.0 s delay, so the bomb is still pending; the
    // single Tick below crosses it.
    engine.Run(9, 0.1f);
    EXPECT_FALSE(bomb->hasExploded());
    EXPECT_TRUE(bomb->isPending());
    engine.Tick(0.1f);
    EXPECT_TRUE(bomb->hasExploded());
    EXPECT_EQ(heard, 1);
    // Without a delay it goes off inside the call, with no tick, and an earlier explosion does not
    // prevent another.
    bomb->Explode();
    EXPECT_EQ(bomb->explosionCount(), 2);
}

} // namespace
} // namespace engine::DestructibleBody_test
