/*
 * Checks child listing order, the capture and apply round trip, and destruction through a
 * component, on small hierarchies built in a fresh Engine for each test.
 */
#include "game/core/util/scene/TransformExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Rotations.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Game::Core::TransformExtensions_test {
namespace {

// Turns the pointers into names in the same order, so a comparison checks order as well as
// content.
std::vector<std::string> Names(const std::vector<engine::Transform*>& transforms) {
    std::vector<std::string> names;
    for (auto* t : transforms) {
        names.push_back(t->name());
    }
    return names;
}

TEST(TransformExtensions, ChildrenAndDeepChildrenBreadthFirst) {
    engine::Engine engine;
    auto* root = engine::GameObject::Create("Root");
    auto* a = engine::GameObject::Create("A", root->transform());
    // A1 is created before B, so a depth-first walk would give A, A1, B and fail the check below.
    engine::GameObject::Create("A1", a->transform());
    engine::GameObject::Create("B", root->transform());
    EXPECT_EQ(Names(TransformExtensions::GetChildren(*root->transform())), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Names(TransformExtensions::GetDeepChildren(*root->transform())),
              (std::vector<std::string>{"A", "B", "A1"}));
}

TEST(TransformExtensions, CaptureTakesWorldScaleWhileApplyWritesLocalScale) {
    engine::Engine engine;
    auto* parent = engine::GameObject::Create("Parent");
    parent->transform()->SetLocalScale(engine::Vector3(2.0f));
    auto* child = engine::GameObject::Create("Child", parent->transform());
    child->transform()->SetPosition(engine::Vector3(1, 2, 3));
    child->transform()->SetRotation(engine::Rotations::Euler(0, 90, 0));

    const auto data = TransformExtensions::GetTransformData(*child->transform());
    // The child's own local scale is still 1; the 2 comes from the parent.
    EXPECT_EQ(data.scale, engine::Vector3(2.0f));
    // Without a parent, local scale and world scale are the same, so the captured size is
    // reproduced.
    auto* other = engine::GameObject::Create("Other");
    TransformExtensions::ApplyTo(*other->transform(), data);
    EXPECT_EQ(other->transform()->localScale(), engine::Vector3(2.0f));
    EXPECT_NEAR(other->transform()->position().z, 3.0f, 1e-5f);

    // The captured 2 becomes the child's local scale and the parent multiplies it by 2 again,
    // giving 4.
    TransformExtensions::ApplyPRS(*child->transform(), data);
    EXPECT_EQ(child->transform()->lossyScale(), engine::Vector3(4.0f)); // doubled under the parent

    TransformExtensions::ResetLocalPRS(*child->transform());
    EXPECT_EQ(child->transform()->localPosition(), engine::Vector3(0.0f));
    EXPECT_EQ(child->transform()->localScale(), engine::Vector3(1.0f));
}

TEST(TransformExtensions, DestroyingAComponentTakesItsWholeObject) {
    engine::Engine engine;
    auto* object = engine::GameObject::Create("Thing");
    engine::Ref<engine::GameObject> ref(object);
    // Passing the transform rather than the object takes the component branch of Destroy.
    TransformExtensions::Destroy(object->transform());
    // The reference is read only after a tick, so the test does not settle whether the object is
    // already gone before it.
    engine.Tick(0.02f);
    EXPECT_FALSE(ref);
}

} // namespace
} // namespace Game::Core::TransformExtensions_test
