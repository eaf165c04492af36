/*
 * Checks how a RectTransform derives its size, position and world corners from anchors, pivot,
 * anchored position and size delta, and how these survive a parent resize, a direct position
 * write, reparenting and instantiation. Most tests build a Fixture, hang children under its parent
 * rectangle and compare results with numbers worked out from that parent's edges. In the world the
 * parent first spans x 800 to 1200 and y 400 to 600, which is where most expected values come
 * from.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Image.h"

namespace engine::RectTransform_test {
namespace {

// Absolute tolerance for the float comparisons, in UI units.
constexpr float Eps = 1e-3f;

// Evaluates `actual` once and checks each component separately, so a failure shows which axis is
// off. The do/while makes it a single statement that takes a semicolon.
#define EXPECT_VEC2(actual, ex, ey)                                                                                    \
    do {                                                                                                               \
        const Vector2 v_ = (actual);                                                                                   \
        EXPECT_NEAR(v_.x, (ex), Eps);                                                                                  \
        EXPECT_NEAR(v_.y, (ey), Eps);                                                                                  \
    } while (false)

// A 400×200 parent with its pivot at its centre, placed at (1000, 500).
struct Fixture {
    // The member is constructed before the constructor body runs, so an Engine exists by the time
    // the first GameObject is created.
    Engine engine;
    RectTransform* parent;
    Fixture() {
        parent = GameObject::Create("Parent")->AddComponent<RectTransform>();
        parent->SetSizeDelta({400, 200});
        parent->SetAnchoredPosition({1000, 500});
    }
    // Goes under the fixture's parent unless another transform is given, as the grandchild test
    // does.
    RectTransform* Child(const std::string& name = "Child", Transform* under = nullptr) {
        return GameObject::Create(name, under ? under : parent)->AddComponent<RectTransform>();
    }
};

// One row of layout input followed by the expected results. The name becomes the test's suffix, so
// it has to be unique and made of characters that are valid in an identifier.
struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect rect;             // in the child's own space
    Vector2 localPosition; // in the parent's space
};

class RectFromAnchors : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectFromAnchors, GivesRectPositionAndCorners) {
    const RectCase& c = GetParam();
    Fixture f;
    RectTransform* child = f.Child();
    child->SetAnchors(c.anchorMin, c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetSizeDelta(c.sizeDelta);
    child->SetAnchoredPosition(c.anchoredPosition);

    // The rectangle is relative to the child's pivot: a 100×50 child with pivot (0, 1) spans x 0
    // to 100 and y -50 to 0.
    const Rect r = child->rect();
    EXPECT_VEC2(r.position(), c.rect.x, c.rect.y);
    EXPECT_VEC2(r.size(), c.rect.width, c.rect.height);
    const Vector3 local = child->localPosition();
    EXPECT_VEC2(Vector2(local.x, local.y), c.localPosition.x, c.localPosition.y);
    // Corners: bottom-left, top-left, top-right, bottom-right, in the world.
    const auto corners = child->GetWorldCorners();
    // The child's pivot in the world. Adding is enough because the parent's pivot is at (1000,
    // 500) and nothing here is rotated or scaled.
    const Vector2 origin = Vector2(1000, 500) + c.localPosition;
    EXPECT_VEC2(Vector2(corners[0]), origin.x + r.xMin(), origin.y + r.yMin());
    EXPECT_VEC2(Vector2(corners[2]), origin.x + r.xMax(), origin.y + r.yMax());
    // Reading the anchored position back shows that deriving the local position and corners did
    // not disturb it.
    EXPECT_VEC2(child->anchoredPosition(), c.anchoredPosition.x, c.anchoredPosition.y);
    const Rect inParent = child->RectInParent();
    EXPECT_VEC2(inParent.position(), c.localPosition.x + r.xMin(), c.localPosition.y + r.yMin());
    EXPECT_VEC2(inParent.size(), r.width, r.height);
}

// In each row the size is the anchored span plus sizeDelta, and the local position is the pivot's
// place within that span plus anchoredPosition. StretchedWithInset gives 400 - 20 = 380 by 200 -
// 10 = 190. TopLeftCorner starts from the parent's corner (-200, 100) and adds (5, -5), giving
// (-195, 95). BottomStripStretchedAcross has its pivot at y = -100 + 12 = -88.
INSTANTIATE_TEST_SUITE_P(
    RectTransform, RectFromAnchors,
    ::testing::Values(
        RectCase{"CentredFixedSize", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50},
                 Rect(-50, -25, 100, 50), {10, 20}},
        RectCase{"StretchedWithInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10},
                 Rect(-190, -95, 380, 190), {0, 0}},
        RectCase{"TopLeftCorner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {100, 50}, Rect(0, -50, 100, 50), {-195, 95}},
        RectCase{"BottomStripStretchedAcross", {0, 0}, {1, 0}, {0.5f, 0}, {0, 12}, {0, 40}, Rect(-200, 0, 400, 40),
                 {0, -88}},
        RectCase{"TopRightPivotCorner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, Rect(-100, -50, 100, 50),
                 {200, 100}},
        // Stretched anchors with an off-centre pivot: the reference point
        // moves with the pivot inside the anchored span.
        RectCase{"RightHalfPivotLeft", {0.5f, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0}, Rect(0, -100, 200, 200),
                 {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RectTransform, OffsetsAndSizeKeepTheAnchors) {
    Fixture f;
    RectTransform* child = f.Child();
    child->SetAnchors({0, 0}, {1, 1});
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    // 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140. The size delta below is offsetMax - offsetMin:
    // -30 - 10 = -40 and -40 - 20 = -60.
    EXPECT_VEC2(child->rect().size(), 360, 140);
    EXPECT_VEC2(child->offsetMin(), 10, 20);
    EXPECT_VEC2(child->offsetMax(), -30, -40);
    EXPECT_VEC2(child->sizeDelta(), -40, -60);

    // The anchors still span the parent's full width of 400, so a width of 100 has to come from
    // the size delta alone.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(child->rect().width, 100, Eps);
    EXPECT_VEC2(child->anchorMin(), 0, 0);
    EXPECT_VEC2(child->anchorMax(), 1, 1);

    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 30);
    const auto corners = child->GetWorldCorners();
    // Corner 1 is top-left and corner 0 bottom-left, so the top lies at 585 and the bottom at 555.
    EXPECT_NEAR(corners[1].y, 500 + 100 - 15, Eps) << "top edge 15 below the parent's";
    EXPECT_NEAR(corners[1].y - corners[0].y, 30, Eps);
}

TEST(RectTransform, ParentResizeKeepsAnchoredPositionAndMovesChildren) {
    Fixture f;
    RectTransform* corner = f.Child("Corner");
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({50, 50});
    RectTransform* fill = f.Child("Fill");
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    RectTransform* grandchild = f.Child("Grandchild", fill);
    grandchild->SetAnchors({0, 0}, {0, 0});
    grandchild->SetPivot({0, 0});

    // The parent grows around its centred pivot and now spans x 600 to 1400 and y 300 to 700. The
    // corner child must follow the top-right corner, and the fill child takes the whole new size.
    f.parent->SetSizeDelta({800, 400});
    EXPECT_VEC2(corner->anchoredPosition(), 0, 0);
    EXPECT_VEC2(Vector2(corner->GetWorldCorners()[2]), 1400, 700);
    EXPECT_VEC2(fill->rect().size(), 800, 400);
    // Read through the plain transform: the grandchild followed without being asked.
    EXPECT_VEC2(Vector2(grandchild->position()), 600, 300);
}

TEST(RectTransform, LocalPositionWrittenDirectlyBecomesTheAnchoredPosition) {
    Fixture f;
    RectTransform* child = f.Child();
    child->SetAnchors({0, 0}, {0, 0});
    child->SetAnchoredPosition({10, 10});
    // What a tween or a world-space move does.
    child->SetPosition(Vector3(850, 450, 0));
    // The parent's bottom-left corner is at (800, 400), so a world position of (850, 450) is (50,
    // 50) from the anchor.
    EXPECT_VEC2(child->anchoredPosition(), 50, 50);
    // Narrowing the parent to 200 moves its left edge from 800 to 900 while the bottom stays at
    // 400. With the anchored position kept, the child ends up at (950, 450).
    f.parent->SetSizeDelta({200, 200});
    EXPECT_VEC2(child->anchoredPosition(), 50, 50);
    EXPECT_VEC2(Vector2(child->position()), 950, 450);
}

struct ReparentCase {
    const char* name;
    bool worldPositionStays;
    Vector2 anchoredPosition; // after the move
    Vector2 worldPosition;    // of the pivot after the move
};

// Runs the same move with both values of worldPositionStays.
class Reparent : public ::testing::TestWithParam<ReparentCase> {};

TEST_P(Reparent, KeepsWorldPoseOrAnchoredPosition) {
    Fixture f;
    RectTransform* other = GameObject::Create("Other")->AddComponent<RectTransform>();
    other->SetSizeDelta({1000, 1000});
    other->SetAnchoredPosition({0, 0});
    RectTransform* child = f.Child();
    child->SetAnchors({0, 0}, {0, 0});
    child->SetAnchoredPosition({10, 20}); // world (810, 420)
    child->SetParent(other, GetParam().worldPositionStays);
    EXPECT_VEC2(child->anchoredPosition(), GetParam().anchoredPosition.x, GetParam().anchoredPosition.y);
    EXPECT_VEC2(Vector2(child->position()), GetParam().worldPosition.x, GetParam().worldPosition.y);
}

// The new parent's bottom-left corner is at (-500, -500). Keeping the world pose needs 810 + 500 =
// 1310 and 420 + 500 = 920; keeping the anchored position (10, 20) puts the pivot at (-490, -480).
INSTANTIATE_TEST_SUITE_P(RectTransform, Reparent,
                         ::testing::Values(ReparentCase{"WorldPoseStays", true, {1310, 920}, {810, 420}},
                                           ReparentCase{"AnchoredPositionStays", false, {10, 20}, {-490, -480}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RectTransform, InstantiatedCopySitsAtItsAnchorsInTheNewParent) {
    Fixture f;
    f.engine.Prefabs().Register("Badge", [](GameObject& root) {
        auto* rect = root.AddComponent<RectTransform>();
        rect->SetAnchors({1, 0}, {1, 0});
        rect->SetPivot({1, 0});
        rect->SetSizeDelta({40, 40});
        rect->SetAnchoredPosition({-5, 5});
    });
    GameObject* prefab = f.engine.Prefabs().Get("Badge");

    GameObject* copy = Object::Instantiate(prefab, f.parent);
    auto* copyRect = RectTransform::Of(copy->transform());
    ASSERT_NE(copyRect, nullptr);
    EXPECT_EQ(copy->name(), "Badge(Clone)");
    EXPECT_VEC2(copyRect->anchoredPosition(), -5, 5);
    // Bottom-right corner, 5 in from the parent's.
    EXPECT_VEC2(Vector2(copyRect->GetWorldCorners()[3]), 1195, 405);
}

} // namespace
} // namespace engine::RectTransform_test

namespace engine::RectTransform_test {
namespace {

// Adding an Image has to leave the object with a RectTransform, sized 100×100, and the Image must
// hand out that same instance.
TEST(RectTransform, AUiComponentGivesAPlainObjectARectangle) {
    Engine engine;
    GameObject* go = GameObject::Create("Icon");
    go->transform()->SetLocalPosition({5, 6, 7});
    go->AddComponent<Image>();
    auto* rect = RectTransform::Of(go->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->sizeDelta(), Vector2(100, 100));
    EXPECT_EQ(go->GetComponent<Image>()->rectTransform(), rect);
}

} // namespace
} // namespace engine::RectTransform_test
