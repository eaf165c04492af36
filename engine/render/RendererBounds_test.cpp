/*
 * Checks that renderer bounds, collider bounds and raycasts agree on where an object is. A mesh
 * here is described by its box alone, so each expected value follows from that box and the
 * transform. The parameterised test puts one hull through several poses and compares the renderer
 * with a mesh collider on the same object; the remaining tests cover objects without a mesh, the
 * built-in primitives and rays against colliders.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/math/testing/ExpectVector.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::RendererBounds_test {
namespace {

using testing::ExpectNear;

// One pose of the parent and child, and the world box expected from it. The parent's position is
// fixed by the test; center and size are world values, with size the full extent and not the half.
struct BoundsCase {
    const char* what;
    Vector3 parentEuler;
    Vector3 parentScale;
    Vector3 localPosition;
    Vector3 localEuler;
    Vector3 localScale;
    Vector3 center;
    Vector3 size;
};

class RendererBoundsInTheWorld : public ::testing::TestWithParam<BoundsCase> {};

// A hull mesh whose box is 2 x 1 x 4 around (0, 0.5, 1), under a parent at
// (10, 0, 0).
TEST_P(RendererBoundsInTheWorld, FollowRotationAndScale) {
    const BoundsCase& c = GetParam();
    Engine engine;
    GameObject* parent = GameObject::Create("Ship");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetEulerAngles(c.parentEuler);
    parent->transform()->SetLocalScale(c.parentScale);
    // The hull is created as a child of the parent, so its local pose is applied first and the
    // parent's scale, turn and position after it.
    GameObject* hull = GameObject::Create("Hull", parent->transform());
    hull->transform()->SetLocalPosition(c.localPosition);
    hull->transform()->SetLocalEulerAngles(c.localEuler);
    hull->transform()->SetLocalScale(c.localScale);
    // The bounds take a center and a full size: this box spans -1 to 1 in x, 0 to 1 in y and -1 to
    // 3 in z. Being off center, it also shows whether the center is turned and scaled.
    hull->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Create("Hull", Bounds({0, 0.5f, 1}, {2, 1, 4})));
    auto* renderer = hull->AddComponent<MeshRenderer>();

    const Bounds b = renderer->bounds();
    ExpectNear(b.center, c.center);
    ExpectNear(b.size(), c.size);
    // The mesh collider is the same box, so its bounds match.
    auto* collider = hull->AddComponent<MeshCollider>();
    ExpectNear(collider->bounds().center, c.center);
    ExpectNear(collider->bounds().size(), c.size);
}

INSTANTIATE_TEST_SUITE_P(
    Poses, RendererBoundsInTheWorld,
    ::testing::Values(
        BoundsCase{"unturned", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {10, 0.5f, 1}, {2, 1, 4}},
        BoundsCase{"a quarter turn swaps width and length",
                   {0, 90, 0}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {11, 0.5f, 0}, {4, 1, 2}},
        // Turned 45 degrees: the box around the turned box, (2 + 4) / sqrt(2) wide.
        BoundsCase{"an eighth turn grows the box",
                   {0, 45, 0}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {10.70711f, 0.5f, 0.70711f},
                   {4.24264f, 1, 4.24264f}},
        BoundsCase{"the parent's scale and the child's own",
                   {0, 0, 0}, {2, 2, 2}, {1, 0, 0}, {0, 0, 0}, {1, 3, 1}, {12, 3, 2}, {4, 6, 8}},
        BoundsCase{"upside down", {180, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {10, -0.5f, -1}, {2, 1, 4}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(RendererBounds, WithoutAMeshAnEmptyBoxWhereTheObjectIs) {
    Engine engine;
    GameObject* go = GameObject::Create("Marker");
    go->transform()->SetPosition({1, 2, 3});
    auto* renderer = go->AddComponent<MeshRenderer>();
    // The empty box sits at the local origin, so its world center is the object's position. Exact
    // comparison works because no turn or scale is involved.
    EXPECT_EQ(renderer->bounds().center, Vector3(1, 2, 3));
    EXPECT_EQ(renderer->bounds().size(), Vector3(0.0f));
}

TEST(Primitives, ACubeAndASphereWithTheirColliders) {
    Engine engine;
    GameObject* cube = Primitives::Create(PrimitiveType::Cube, "Zone_VisualHandler_1");
    EXPECT_EQ(cube->name(), "Zone_VisualHandler_1");
    // The primitives are one unit in size, so the scale is directly the expected world size.
    cube->transform()->SetLocalScale({2, 4, 6});
    cube->transform()->SetPosition({0, 0, 10});
    ASSERT_NE(cube->GetComponent<BoxCollider>(), nullptr);
    ExpectNear(cube->GetComponent<MeshRenderer>()->bounds().size(), {2, 4, 6});
    ExpectNear(cube->GetComponent<BoxCollider>()->bounds().size(), {2, 4, 6});
    // The cube uses the shared built-in mesh, not one made for each object.
    EXPECT_EQ(cube->GetComponent<MeshFilter>()->sharedMesh(), Mesh::Cube());

    GameObject* ball = Primitives::Create(PrimitiveType::Sphere);
    EXPECT_EQ(ball->name(), "Sphere");
    ASSERT_NE(ball->GetComponent<SphereCollider>(), nullptr);
    ExpectNear(ball->GetComponent<MeshRenderer>()->bounds().size(), {1, 1, 1});

    // A ray down the z axis meets the cube's near face.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider, cube->GetComponent<BoxCollider>());
    // The cube is 6 long in z around z = 10, so its near face is at 10 - 3 = 7. The ball at the
    // origin, where the ray starts, is not the reported hit.
    EXPECT_NEAR(hit.distance, 7.0f, 1e-4f);
}

TEST(MeshCollider, TakesItsObjectsMeshAndIsHitByRays) {
    Engine engine;
    GameObject* port = GameObject::Create("Port");
    // The mesh filter has its mesh before the collider is added, and the collider picks it up
    // without being given one.
    port->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Create("Pier", Bounds({0, 0, 0}, {10, 2, 2})));
    auto* collider = port->AddComponent<MeshCollider>();
    ASSERT_NE(collider->sharedMesh(), nullptr);
    port->transform()->SetEulerAngles({0, 90, 0}); // the pier now runs along z
    RaycastHit hit;
    ASSERT_TRUE(collider->Raycast(Ray({0, 0, -20}, {0, 0, 1}), hit, 100.0f));
    // The 10 long pier now reaches from z = -5 to 5, and a ray from z = -20 travels 15 to meet it.
    EXPECT_NEAR(hit.distance, 15.0f, 1e-3f);
    // After the turn the pier is only 2 wide in x, from -1 to 1, so a ray at x = 3 passes by.
    // Unturned, with x from -5 to 5, it would have been hit.
    EXPECT_FALSE(collider->Raycast(Ray({3, 0, -20}, {0, 0, 1}), hit, 100.0f));

    // No mesh: a box of no size.
    GameObject* empty = GameObject::Create("Empty");
    empty->transform()->SetPosition({5, 5, 5});
    auto* none = empty->AddComponent<MeshCollider>();
    EXPECT_EQ(none->bounds().center, Vector3(5, 5, 5));
    EXPECT_EQ(none->bounds().size(), Vector3(0.0f));
}

} // namespace
} // namespace engine::RendererBounds_test
