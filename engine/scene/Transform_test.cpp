/*
 * Checks the transform hierarchy through its public calls: poses set in world or local space are
 * read back, both against hand-worked numbers and against matrices rebuilt from the local poses.
 * Each test has an Engine alive before it creates its first object and until its last read. The
 * early tests cover conversions, turning, sibling order and active state on small trees. The later
 * ones interleave reads with changes higher up, because a kept world value can only go wrong when
 * it was read before the change.
 */
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/math/Rotations.h"
#include "engine/math/Vectors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "kit/core/Log.h"
#include "kit/dotnet/SeededRandom.h"

namespace engine::Transform_test {
namespace {

// Compares axis by axis with an absolute tolerance, so results that pass through several rotations
// and scales need a wider one than the default.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct Pose {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// Parent poses covering rotation past 90 degrees, non-uniform and negative
// scale; a child placed in each must round-trip between world and local.
const Pose kParents[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{10, 0, 0}, {0, 90, 0}, {2, 2, 2}},
    {{-3, 5, 7}, {120, 30, 200}, {1, 3, 0.5f}},
    {{1, 2, 3}, {0, 0, 0}, {-1, 1, 1}},
};

// The engine is a fixture member, so each pose gets a fresh one, built before the test body
// creates objects.
class TransformPoses : public ::testing::TestWithParam<Pose> {
protected:
    Engine engine;
};

TEST_P(TransformPoses, WorldAndLocalRoundTripUnderAParent) {
    const Pose& p = GetParam();
    Transform* grand = GameObject::Create("grand")->transform();
    grand->SetPosition({0, 1, 0});
    grand->SetEulerAngles({0, 45, 0});
    Transform* parent = GameObject::Create("parent", grand)->transform();
    parent->SetLocalPosition(p.position);
    parent->SetLocalEulerAngles(p.euler);
    parent->SetLocalScale(p.scale);
    Transform* child = GameObject::Create("child", parent)->transform();

    const Vector3 world{4, -2, 9};
    const Quaternion worldRotation = Rotations::Euler(10, 200, 30);
    child->SetPosition(world);
    child->SetRotation(worldRotation);
    // Read after SetRotation on purpose: turning the child must not have moved it.
    ExpectNear(child->position(), world, 1e-3f);
    EXPECT_LT(Rotations::Angle(child->rotation(), worldRotation), 0.01f);

    for (const Vector3 point : {Vector3(0), Vector3(1, 2, 3), Vector3(-5, 0.5f, 8)}) {
        ExpectNear(parent->InverseTransformPoint(parent->TransformPoint(point)), point, 1e-3f);
        ExpectNear(parent->InverseTransformDirection(parent->TransformDirection(point)), point, 1e-3f);
        ExpectNear(parent->InverseTransformVector(parent->TransformVector(point)), point, 1e-3f);
    }
    // The loop above only proves that the pairs undo each other; this ties TransformPoint to the
    // hierarchy, since a child's local position taken through its parent must be its world
    // position.
    ExpectNear(parent->TransformPoint(child->localPosition()), child->position(), 1e-3f);

    // Reparenting keeps the world pose by default...
    child->SetParent(grand);
    ExpectNear(child->position(), world, 1e-3f);
    EXPECT_LT(Rotations::Angle(child->rotation(), worldRotation), 0.01f);
    // ...or the local pose when asked.
    const Vector3 local = child->localPosition();
    // The local position was read under `grand`; with false the same numbers must survive although
    // they now mean another place in the world.
    child->SetParent(parent, false);
    ExpectNear(child->localPosition(), local);
}

INSTANTIATE_TEST_SUITE_P(Transform, TransformPoses, ::testing::ValuesIn(kParents));

TEST(Transform, ChildOfARotatedScaledParent) {
    Engine engine;
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    Transform* child = GameObject::Create("child", parent)->transform();
    // Scale applies first, then rotation, then translation: (1,0,0) doubles to (2,0,0), turns to
    // (0,0,-2) and lands at (10,0,-2).
    child->SetLocalPosition({1, 0, 0});
    child->SetLocalScale({1, 3, 1});

    // +X of a parent yawed 90 degrees (clockwise from above) points to -Z.
    ExpectNear(child->position(), {10, 0, -2});
    ExpectNear(child->lossyScale(), {2, 6, 2});
    ExpectNear(child->forward(), {1, 0, 0});
    ExpectNear(child->eulerAngles(), {0, 90, 0}, 1e-3f);

    // With no parent, local and world values coincide, so the local scale has to absorb the
    // parent's 2: (1,3,1) becomes (2,6,2).
    child->SetParent(nullptr);
    ExpectNear(child->position(), {10, 0, -2});
    ExpectNear(child->localScale(), {2, 6, 2});
}

TEST(Transform, LookAtTranslateAndRotate) {
    Engine engine;
    Transform* t = GameObject::Create("ship")->transform();
    t->LookAt(Vector3(5, 0, 0));
    ExpectNear(t->forward(), Vectors::right);
    t->LookAt(t->position());  // looking at itself changes nothing
    ExpectNear(t->forward(), Vectors::right);

    t->Translate({0, 0, 2});  // along its own forward
    ExpectNear(t->position(), {2, 0, 0});
    t->Translate({0, 0, 2}, Space::World);
    ExpectNear(t->position(), {2, 0, 2});

    t->SetRotation(Rotations::identity);
    t->Rotate({0, 90, 0});
    ExpectNear(t->forward(), Vectors::right);
    // Forward already lies on the world X axis, so this turn leaves it alone and only carries up
    // from +Y to +Z. Checking forward alone would miss a turn that did nothing.
    t->Rotate(Vectors::right, 90, Space::World);
    ExpectNear(t->forward(), Vectors::right);
    ExpectNear(t->up(), {0, 0, 1});

    Transform* orbit = GameObject::Create("orbit")->transform();
    orbit->SetPosition({1, 0, 0});
    orbit->RotateAround(Vector3(0), Vectors::up, 90);
    ExpectNear(orbit->position(), {0, 0, -1});
}

TEST(Transform, HierarchyOrderAndSearch) {
    Engine engine;
    Transform* root = GameObject::Create("root")->transform();
    Transform* a = GameObject::Create("A", root)->transform();
    Transform* b = GameObject::Create("B", root)->transform();
    Transform* a1 = GameObject::Create("A1", a)->transform();
    a1->gameObject()->SetActive(false);

    EXPECT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->Find("A/A1"), a1);  // inactive children are found by path
    EXPECT_EQ(root->Find("A/missing"), nullptr);
    EXPECT_TRUE(a1->IsChildOf(root));
    EXPECT_TRUE(root->IsChildOf(root));
    EXPECT_FALSE(root->IsChildOf(a));
    EXPECT_EQ(a1->root(), root);

    // B was created second, so moving it to the front pushes A from index 0 to 1.
    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    b->SetSiblingIndex(10);  // clamped to the end
    EXPECT_EQ(root->GetChild(1), b);

    // The capture starts just before the two calls meant to fail. Each must log one error, which
    // gives the count of 2 below.
    kit::LogCapture log;
    EXPECT_EQ(root->GetChild(5), nullptr);
    root->SetParent(a1);  // a cycle: refused
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 2u);
}

TEST(Transform, ReparentingUnderAnInactiveParentDisablesTheChild) {
    Engine engine;
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(hidden->transform());
    // The child's own flag stays on; only the state worked out through its parents changes, which
    // is why leaving the hidden parent is enough to bring it back.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    child->transform()->SetParent(nullptr);
    EXPECT_TRUE(child->activeInHierarchy());
}
} // namespace
} // namespace engine::Transform_test

namespace engine::Transform_test {
namespace {

// World values are kept between reads; every way of changing what lies above
// a transform must reach its next read.
TEST(TransformWorldCache, ChangesAboveAReadTransformReachItsNextRead) {
    Engine engine;
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b", a)->transform();
    Transform* c = GameObject::Create("c", b)->transform();
    b->SetLocalPosition({1, 0, 0});
    c->SetLocalPosition({0, 0, 1});
    // This read matters beyond its value: it gives the chain world values that the changes below
    // must outdate.
    ExpectNear(c->position(), {1, 0, 1});

    a->SetLocalPosition({10, 0, 0});
    ExpectNear(c->position(), {11, 0, 1});
    a->SetLocalEulerAngles({0, 90, 0});
    // The yaw turns b's offset (1,0,0) into (0,0,-1) and c's (0,0,1) into (1,0,0); added to a's
    // (10,0,0) that is (11,0,-1).
    ExpectNear(c->position(), {11, 0, -1});
    EXPECT_LT(Rotations::Angle(c->rotation(), Rotations::Euler(0, 90, 0)), 0.01f);
    a->SetLocalScale({2, 2, 2});
    ExpectNear(c->lossyScale(), {2, 2, 2});
    // Both turned offsets double from (1,0,-1) to (2,0,-2), while a's own position is not scaled.
    ExpectNear(c->position(), {12, 0, -2});
    ExpectNear(c->InverseTransformPoint(c->position()), {0, 0, 0});

    // A read of the middle one does not hide a later change from the bottom one.
    b->position();
    a->SetLocalPosition({0, 0, 0});
    ExpectNear(c->position(), {2, 0, -2});

    // A new parent, and no parent.
    Transform* d = GameObject::Create("d")->transform();
    d->SetPosition({0, 5, 0});
    c->SetParent(d, false);
    ExpectNear(c->position(), {0, 5, 1});
    c->SetParent(nullptr, false);
    ExpectNear(c->position(), {0, 0, 1});
}

// A transform of another class, so that adding it replaces the object's own.
class SwappedTransform : public Transform {};

// The world matrix worked out afresh from the local poses up the chain.
Matrix4x4 WorldFromScratch(const Transform* t) {
    // Uses local getters only, so no kept world value can leak into the expected result. The
    // parent's matrix multiplies from the left, so a point goes through the innermost pose first.
    Matrix4x4 local = glm::translate(Matrix4x4(1.0f), t->localPosition()) * glm::mat4_cast(t->localRotation());
    local = glm::scale(local, t->localScale());
    return t->parent() ? WorldFromScratch(t->parent()) * local : local;
}

void ExpectFromScratch(const Transform* t) {
    const Matrix4x4 expected = WorldFromScratch(t);
    ExpectNear(t->position(), Vector3(expected[3]), 2e-3f);
    // The origin alone would not show a stale rotation or scale of `t` itself; an off-centre point
    // does. Its w of 1 lets the translation apply, and expected[3] above is that translation
    // column.
    ExpectNear(t->TransformPoint({1, 2, 3}), Vector3(expected * Vector4(1, 2, 3, 1)), 2e-3f);
}

// Hulls with many fittings, of which only some are read between moves: the
// walk that marks a moved subtree stale skips children nobody read, and must
// still reach every one that was, through every change of the hierarchy.
TEST(TransformWorldCache, ReadsMatchPosesWorkedOutAfreshThroughRandomChanges) {
    Engine engine;
    // The fixed seed makes a failing step number repeatable.
    kit::SeededRandom random(17);
    std::vector<GameObject*> objects;
    for (int hull = 0; hull < 3; ++hull) {
        GameObject* root = GameObject::Create("hull");
        objects.push_back(root);
        for (int fitting = 0; fitting < 12; ++fitting) {
            GameObject* child = GameObject::Create("fitting", root->transform());
            objects.push_back(child);
            // Fittings 0, 4 and 8 get a part, so each hull has 16 objects and the list starts with
            // 48.
            if (fitting % 4 == 0) {
                objects.push_back(GameObject::Create("part", child->transform()));
            }
        }
    }
    // Returns game objects rather than transforms because a swap below replaces an object's
    // transform; callers fetch the current one after picking.
    const auto pick = [&] { return objects[static_cast<size_t>(random.Next(static_cast<int>(objects.size())))]; };
    // Maps [0, 1) onto [-range, range): a draw of 0.75 with range 20 gives 10.
    const auto value = [&](float range) { return static_cast<float>((random.NextDouble() * 2.0 - 1.0) * range); };

    for (int step = 0; step < 3000; ++step) {
        Transform* t = pick()->transform();
        // Draws 0 to 11: 0 to 7 pick a change, 8 to 11 fall to the default and read, so about a
        // third of the steps are reads.
        switch (random.Next(12)) {
        case 0:
        case 1:
            t->SetLocalPosition({value(20), value(2), value(20)});
            break;
        case 2:
            t->SetLocalEulerAngles({value(10), value(180), value(10)});
            break;
        case 3:
            t->SetPositionAndRotation({value(50), 0, value(50)}, Rotations::Euler(0, value(180), 0));
            break;
        case 4:
            // X and Z stay between 0.5 and 1.5, so no scale reaches zero or flips sign.
            t->SetLocalScale({1.0f + value(0.5f), 1.0f, 1.0f + value(0.5f)});
            break;
        case 5: {
            Transform* parent = random.Next(5) == 0 ? nullptr : pick()->transform();
            // IsChildOf is also true for the transform itself, so this keeps out both
            // self-parenting and cycles, which would log errors instead of changing anything.
            if (parent == nullptr || !parent->IsChildOf(t)) {
                t->SetParent(parent, random.Next(2) == 0);
            }
            break;
        }
        case 6:
            t->SetSiblingIndex(random.Next(4));
            break;
        case 7:
            // Each branch draws again, so a swap happens in 1 of 8 of these steps and a copy in 1
            // of 8 of the rest.
            if (random.Next(8) == 0) {
                pick()->AddComponent<SwappedTransform>();
            } else if (random.Next(8) == 0 && objects.size() < 80) {
                GameObject* copy = Object::Instantiate(t->gameObject(), pick()->transform());
                // The copy usually sits under a different parent than its source, so world values
                // carried over from the source would show here.
                ExpectFromScratch(copy->transform());
                std::vector<Transform*> copied{copy->transform()};
                // Walks by index because the insert grows the vector during the loop and may move
                // its storage. The copy's whole subtree joins the list, which can therefore pass
                // 80.
                for (size_t i = 0; i < copied.size(); ++i) {
                    objects.push_back(copied[i]->gameObject());
                    copied.insert(copied.end(), copied[i]->children().begin(), copied[i]->children().end());
                }
            } else if (random.Next(8) == 0) {
                t->DetachChildren();
            }
            break;
        default:
            // Reads make some transforms fresh while their neighbours stay stale.
            ExpectFromScratch(t);
            break;
        }
        // Steps 99, 199 and so on read the whole list, catching stale transforms that random reads
        // missed; in between, many stay unread.
        if (step % 100 == 99) {
            for (const GameObject* go : objects) {
                ExpectFromScratch(go->transform());
            }
        }
        // The expectations in the helpers do not stop the test, so this ends it at the first bad
        // step and names it.
        if (HasFailure()) {
            FAIL() << "at step " << step;
        }
    }
}

} // namespace
} // namespace engine::Transform_test
