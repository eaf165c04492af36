/*
 * Tests colliders through real game objects: shapes under transforms, nearest points,
 * single-collider rays, the choice of rigid body and the refusal of bad sizes. The fixture owns an
 * Engine and builds objects with a given placement; the tests then compare results with values
 * worked out by hand.
 */
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "kit/core/Log.h"

namespace engine::Collider_test {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class Colliders : public ::testing::Test {
protected:
    GameObject* Make(const char* name, Vector3 position, Vector3 euler = {0, 0, 0}, Vector3 scale = {1, 1, 1},
                     Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles(euler);
        go->transform()->SetLocalScale(scale);
        return go;
    }

    // The test framework builds a new fixture for each test, so each gets its own engine.
    Engine engine;
};

TEST_F(Colliders, ShapesFollowPositionRotationAndScale) {
    // The radius takes the largest scale factor; the centre is scaled too.
    auto* sphere = Make("buoy", {10, 0, 0}, {}, {2, 3, 1})->AddComponent<SphereCollider>();
    // Scale 3 lifts the centre from y 1 to y 3, and the default radius 0.5 becomes 1.5.
    sphere->SetCenter({0, 1, 0});
    ExpectNear(sphere->bounds().center, {10, 3, 0});
    ExpectNear(sphere->bounds().extents, {1.5f, 1.5f, 1.5f});

    // A box under a turned, scaled parent.
    GameObject* ship = Make("ship", {0, 0, 20}, {0, 90, 0}, {2, 2, 2});
    auto* box = Make("hull", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}, ship->transform())->AddComponent<BoxCollider>();
    // Replaces the placement Make gave the hull with one relative to the ship: one unit ahead and
    // no turn of its own.
    box->transform()->SetLocalPosition({0, 0, 1});
    box->transform()->SetLocalEulerAngles({0, 0, 0});
    box->SetSize({1, 2, 4});
    // Local +z of the ship is world +x; sizes double.
    ExpectNear(box->bounds().center, {2, 0, 20});
    // Size (1, 2, 4) doubles to (2, 4, 8), with halves (1, 2, 4); the quarter turn about y then
    // swaps x and z.
    ExpectNear(box->bounds().extents, {4, 2, 1});

    // A capsule along x: its height stretches with x, its radius with y and z.
    auto* capsule = Make("torpedo", {0, 0, 0}, {}, {3, 1, 2})->AddComponent<CapsuleCollider>();
    capsule->SetDirection(0);
    capsule->SetRadius(0.25f);
    capsule->SetHeight(2.0f);
    // The length 2 * 3 gives a half of 3; the radius is 0.25 times the larger cross scale, 2.
    ExpectNear(capsule->bounds().extents, {3, 0.5f, 0.5f});
    // Never shorter than its two caps.
    capsule->SetHeight(0.1f);
    // 0.1 * 3 is below twice the radius 0.5, so the height is raised to 1 and a ball remains.
    ExpectNear(capsule->bounds().extents, {0.5f, 0.5f, 0.5f});
}

TEST_F(Colliders, ClosestPoints) {
    auto* box = Make("pier", {0, 0, 0}, {0, 45, 0})->AddComponent<BoxCollider>();
    box->SetSize({2, 2, 2});
    const float corner = std::sqrt(2.0f);
    // Straight out along x the nearest point is the turned box's corner.
    ExpectNear(box->ClosestPoint({5, 0, 0}), {corner, 0, 0});
    // A point inside comes back unchanged.
    ExpectNear(box->ClosestPoint({0.1f, 0.2f, 0}), {0.1f, 0.2f, 0});
    ExpectNear(box->ClosestPointOnBounds({5, 0, 0}), {corner, 0, 0});
    // The world box reaches the square root of 2 along both x and z, so its corner lies outside
    // the turned box itself.
    ExpectNear(box->ClosestPointOnBounds({5, 0, 5}), {corner, 0, corner});
}

TEST_F(Colliders, ARayAgainstOneColliderIgnoresLayersAndTriggerFlags) {
    GameObject* go = Make("mine", {0, 0, 10});
    LayerMask::SetLayerName(12, "Player");
    go->SetLayer(12);
    auto* sphere = go->AddComponent<SphereCollider>();
    sphere->SetIsTrigger(true);
    RaycastHit hit;
    ASSERT_TRUE(sphere->Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100));
    // The default radius 0.5 puts the near surface of a ball centred at z 10 at 9.5.
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    ExpectNear(hit.point, {0, 0, 9.5f});
    ExpectNear(hit.normal, {0, 0, -1});
    EXPECT_EQ(hit.collider, sphere);
    EXPECT_EQ(hit.transform, go->transform());

    // Three misses follow: the range 9 ends short of the surface at 9.5, a ray from the centre
    // starts inside, and a disabled collider takes no part.
    EXPECT_FALSE(sphere->Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 9));
    EXPECT_FALSE(sphere->Raycast(Ray({0, 0, 10}, {0, 0, 1}), hit, 100));
    sphere->SetEnabled(false);
    EXPECT_FALSE(sphere->Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100));
}

TEST_F(Colliders, BelongToTheNearestBodyUpTheParents) {
    GameObject* ship = Make("ship", {0, 0, 0});
    auto* body = ship->AddComponent<Rigidbody>();
    GameObject* turret = Make("turret", {0, 0, 0}, {}, {1, 1, 1}, ship->transform());
    auto* barrel = Make("barrel", {0, 0, 0}, {}, {1, 1, 1}, turret->transform())->AddComponent<BoxCollider>();
    EXPECT_EQ(barrel->attachedRigidbody(), body);

    // A body on the turret is nearer than the ship's and takes over the barrel without any call on
    // the collider.
    auto* gunBody = turret->AddComponent<Rigidbody>();
    EXPECT_EQ(barrel->attachedRigidbody(), gunBody);

    RaycastHit hit;
    ASSERT_TRUE(barrel->Raycast(Ray({0, 0, -5}, {0, 0, 1}), hit, 10));
    EXPECT_EQ(hit.rigidbody, gunBody);
    EXPECT_EQ(hit.transform, turret->transform());

    // The lookup is made afresh each time: with the turret's body gone the ship's is found again,
    // and without a parent there is none.
    Object::DestroyImmediate(gunBody);
    EXPECT_EQ(barrel->attachedRigidbody(), body);
    barrel->transform()->SetParent(nullptr);
    EXPECT_EQ(barrel->attachedRigidbody(), nullptr);
}

TEST_F(Colliders, BadSizesAreLoggedAndIgnored) {
    kit::LogCapture log;
    GameObject* go = Make("raft", {0, 0, 0});
    auto* sphere = go->AddComponent<SphereCollider>();
    sphere->SetRadius(-1.0f);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize({1, -2, 1});
    auto* capsule = go->AddComponent<CapsuleCollider>();
    capsule->SetDirection(3);
    // One error for each refused call. A single negative component rejects the whole box size, so
    // the defaults checked below all stand.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 3u);
    EXPECT_EQ(sphere->radius(), 0.5f);
    EXPECT_EQ(box->size(), Vector3(1.0f));
    EXPECT_EQ(capsule->direction(), 1);
    EXPECT_TRUE(log.Contains("CapsuleCollider on 'raft': direction 3 is not an axis (0, 1 or 2); ignored"));
}

} // namespace
} // namespace engine::Collider_test
