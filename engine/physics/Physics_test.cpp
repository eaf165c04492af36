/*
 * Builds a small scene on the +z axis and checks what the static Physics queries report about it:
 * which collider is hit, how far away and in what order. Each Queries test gets its own engine and
 * scene from the fixture, so a test may disable, move or destroy objects freely. The queries take
 * no engine argument, which is why the last test runs them with none alive. Expected distances
 * come from plain geometry, centre distance minus radius or half size, so changing a placement or
 * size in the fixture changes the numbers in the tests.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "kit/core/Log.h"

namespace engine::Physics_test {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A layer index, not a mask: queries take it shifted, so 1 << 8 = 256 selects this layer alone.
constexpr int kShipLayer = 8;

// Along +z from the origin: a ghost on the ignore-raycast layer at 3, a fog
// trigger at 5, a reef at 10 and a ship (body on the root, hull below) at 20.
class Queries : public ::testing::Test {
protected:
    Queries() {
        LayerMask::SetLayerName(kShipLayer, "Ship");
        LayerMask::SetLayerName(9, "Crate");
        ghost = Place("ghost", {0, 0, 3});
        ghost->SetLayer(2);
        ghost->AddComponent<SphereCollider>()->SetRadius(0.5f);
        fog = Place("fog", {0, 0, 5});
        fogCollider = fog->AddComponent<SphereCollider>();
        fogCollider->SetRadius(1.0f);
        fogCollider->SetIsTrigger(true);
        reef = Place("reef", {0, 0, 10});
        reef->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
        ship = Place("ship", {0, 0, 20});
        ship->SetLayer(kShipLayer);
        // The body sits on the root while the collider sits on the child, so a hit can show that
        // its rigidbody and transform come from a different object than its collider.
        shipBody = ship->AddComponent<Rigidbody>();
        shipBody->SetIsKinematic(true);
        hull = GameObject::Create("hull", ship->transform());
        hull->SetLayer(kShipLayer);
        hull->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
    }

    GameObject* Place(const char* name, Vector3 position) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        return go;
    }

    // As a member it is running before the constructor body creates the first object. The pointers
    // below are borrowed, and the fixture deletes none of them.
    Engine engine;
    GameObject* ghost;
    GameObject* fog;
    SphereCollider* fogCollider;
    GameObject* reef;
    GameObject* ship;
    Rigidbody* shipBody;
    GameObject* hull;
};

struct RayCase {
    const char* name;
    int mask;
    QueryTriggerInteraction triggers;
    bool globalHitsTriggers;
    float maxDistance;
    // With null the case expects a miss, and the distance beside it is not looked at.
    const char* expected; // object hit, or null
    float distance;
};

TEST_F(Queries, RaysHonourMasksTriggersAndReach) {
    const float far = Mathf::Infinity;
    // Distances are to the near surface: ghost 3 - 0.5 = 2.5, fog 5 - 1 = 4, reef 10 - 1 = 9, hull
    // 20 - 1 = 19.
    const RayCase cases[] = {
        {"default layers, triggers by the global switch (on)", Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::UseGlobal, true, far, "fog", 4},
        {"default layers, global switch off", Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, false,
         far, "reef", 9},
        {"triggers ignored", Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, true, far, "reef", 9},
        {"triggers always", Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide, false, far, "fog", 4},
        {"ship layer only", 1 << kShipLayer, QueryTriggerInteraction::UseGlobal, true, far, "hull", 19},
        {"every layer", Physics::AllLayers, QueryTriggerInteraction::Ignore, true, far, "ghost", 2.5f},
        {"everything out of reach", Physics::AllLayers, QueryTriggerInteraction::Collide, true, 2, nullptr, 0},
        {"an empty mask", 0, QueryTriggerInteraction::Collide, true, far, nullptr, 0},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, even where the case's own trigger mode overrides it, so that no
        // case depends on the one before.
        Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
        RaycastHit hit;
        // The direction has length 2 on purpose: distances must still be in world units, so the
        // fog is expected at 4 and not at 2. The overload below casts the same ray with a unit
        // direction and must agree.
        const bool found = Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit, c.maxDistance, c.mask, c.triggers);
        EXPECT_EQ(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), c.maxDistance, c.mask, c.triggers), found);
        // An assert rather than an expect, because it leaves the test before a null collider or a
        // null expected name could be used.
        ASSERT_EQ(found, c.expected != nullptr);
        if (found) {
            EXPECT_EQ(hit.collider->gameObject()->name(), c.expected);
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
            ExpectNear(hit.point, {0, 0, c.distance});
            ExpectNear(hit.normal, {0, 0, -1});
        }
    }
}

TEST_F(Queries, AHitNamesTheBodyAndItsTransform) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1 << kShipLayer));
    EXPECT_EQ(hit.collider, hull->GetComponent<Collider>());
    EXPECT_EQ(hit.rigidbody, shipBody);
    EXPECT_EQ(hit.transform, ship->transform());

    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    // The same hit object is reused, so this also shows that a cast replaces the ship's body with
    // null when the new collider has none.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.transform, reef->transform());

    // A ray from inside the reef does not see the reef.
    ASSERT_TRUE(Physics::Raycast({0, 0, 10}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject(), hull);
    // A zero direction points nowhere and counts as a miss.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
}

TEST_F(Queries, RaycastAllListsEveryColliderNearestFirst) {
    std::vector<std::string> names;
    std::vector<float> distances;
    for (const RaycastHit& hit :
         Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, Physics::AllLayers, QueryTriggerInteraction::Collide)) {
        names.push_back(hit.collider->gameObject()->name());
        distances.push_back(hit.distance);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"ghost", "fog", "reef", "hull"}));
    // Compared exactly, without a tolerance; the four values are all representable as floats.
    EXPECT_EQ(distances, (std::vector<float>{2.5f, 4, 9, 19}));
    // Within 5 units the default mask leaves just the fog: it skips the ghost, and the reef starts
    // at 9.
    EXPECT_EQ(Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 5.0f).size(), 1u);
}

TEST_F(Queries, SphereCastsTouchEdgesAndSkipWhatTheyStartIn) {
    RaycastHit hit;
    // Beside the reef: the ball's rim meets the reef's near edge at x = 1.
    ASSERT_TRUE(Physics::SphereCast({2.4f, 0, 0}, 1.5f, {0, 0, 1}, hit, 100, Physics::DefaultRaycastLayers,
                                    QueryTriggerInteraction::Ignore));
    // The ball's centre passes 2.4 - 1 = 1.4 beside the edge, so at contact it is sqrt(2.25 -
    // 1.96), about 0.539, short of the face at z = 9. It has then travelled about 8.461.
    const float dz = std::sqrt(1.5f * 1.5f - 1.4f * 1.4f);
    EXPECT_EQ(hit.collider->gameObject(), reef);
    EXPECT_NEAR(hit.distance, 9 - dz, 1e-3f);
    ExpectNear(hit.point, {1, 0, 9}, 1e-3f);
    ExpectNear(hit.normal, Vector3(1.4f, 0, -dz) / 1.5f, 1e-3f);

    // Starting inside the reef, the cast goes on to the ship.
    ASSERT_TRUE(Physics::SphereCast(Ray({0, 0, 9.5f}, {0, 0, 1}), 0.5f, hit, 100));
    EXPECT_EQ(hit.collider->gameObject(), hull);
    // The hull's face is at 19 and the ball stops with its centre 0.5 before it: 18.5 - 9.5 = 9.
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);

    kit::LogCapture log;
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, -1.0f, {0, 0, 1}, hit));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Physics: SphereCast radius -1.000000 is not a size"));
}

TEST_F(Queries, OverlapsFillASmallBufferInJoiningOrder) {
    std::vector<Collider*> crates;
    for (int i = 0; i < 5; ++i) {
        GameObject* crate = Place("crate", {100.0f + static_cast<float>(i), 0, 0});
        crates.push_back(crate->AddComponent<SphereCollider>());
    }
    // The layer changes after the crates have joined, and the full list below must still come in
    // creation order.
    crates[2]->gameObject()->SetLayer(9);

    std::array<Collider*, 2> buffer{};
    // Five crates match but the buffer holds two, so the result is the number written, not the
    // number found.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({102, 0, 0}, 10, buffer), 2);
    EXPECT_EQ(buffer[0], crates[0]);
    EXPECT_EQ(buffer[1], crates[1]);
    EXPECT_EQ(Physics::OverlapSphere({102, 0, 0}, 10), crates);
    EXPECT_EQ(Physics::OverlapSphere({102, 0, 0}, 10, ~(1 << 9)).size(), 4u);
    // Touching counts: the last crate's surface is 1.5 from the centre.
    EXPECT_EQ(Physics::OverlapSphere({102, 0, 0}, 1.5f).size(), 5u);
    // The crates at 101, 102 and 103 remain, as the outer two begin 1.5 away.
    EXPECT_EQ(Physics::OverlapSphere({102, 0, 0}, 1.4f).size(), 3u);

    // Crates have radius 0.5, so the spheres meet up to 1.0 between centres: 0.8 touches, 1.2 does
    // not.
    EXPECT_TRUE(Physics::CheckSphere({100, 0, 0.8f}, 0.5f));
    EXPECT_FALSE(Physics::CheckSphere({100, 0, 1.2f}, 0.5f));

    // Triggers by the same rules as rays.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 5}, 0.1f).empty());
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 0.1f, Physics::AllLayers, QueryTriggerInteraction::Collide).size(), 1u);
}

TEST_F(Queries, OnlyLiveCollidersAreFound) {
    fogCollider->SetEnabled(false);
    reef->SetActive(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject(), hull);
    Object::Destroy(hull);
    // The hull is looked for after a tick, so the test does not say whether it vanishes at the
    // Destroy call itself.
    engine.Tick(0.02f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    fogCollider->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

TEST_F(Queries, GlobalSettings) {
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    Physics::SetGravity({0, 0, 0});
    shipBody->SetIsKinematic(false);
    engine.Run(10, 0.02f);
    // Free fall at 9.81 for 0.2 s would cover about 0.2 units, far beyond the tolerance, so
    // staying put shows that the new gravity is in use.
    ExpectNear(shipBody->position(), {0, 0, 20});

    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
    Physics::IgnoreLayerCollision(3, 4);
    // Set as (3, 4) and read as (4, 3): the pair has no order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(4, 3));
    Physics::IgnoreLayerCollision(4, 3, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));

    kit::LogCapture log;
    Physics::IgnoreLayerCollision(3, 32);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Physics: IgnoreLayerCollision takes layers 0 to 31, not 3 and 32"));
}

// A plain TEST without the fixture, so no engine exists. Each of the two queries logs its own
// error and returns an empty result.
TEST(PhysicsWithoutEngine, QueriesLogAndFindNothing) {
    kit::LogCapture log;
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1).empty());
    EXPECT_EQ(log.CountContaining("Physics: there is no running engine to ask"), 2u);
}

} // namespace
} // namespace engine::Physics_test
