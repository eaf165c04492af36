/*
 * Drives a scroll list with simulated pointer input and frames, and checks where its content ends
 * up. ListRig sets up the list and collects the values reported by onValueChanged. Its offset() is
 * the content's anchored y: 0 at the top, growing as the content is dragged up, and 1200 at the
 * bottom, since 2000 of content sits behind a view 800 high.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/testing/UiRig.h"

namespace engine::ScrollRect_test {
namespace {

using testing::UiRig;

// A 600×800 vertical list at (100, 100) on screen; its content is 2000 high
// and starts at the top.
struct ListRig : UiRig {
    // Declared before `content`, which is initialised from it.
    ScrollRect* scroll = UiFactory::CreateScrollView("List", root(), true);
    RectTransform* content = scroll->content.Get();
    std::vector<Vector2> changes;

    explicit ListRig(ScrollRect::MovementType movement = ScrollRect::MovementType::Elastic) {
        Place(scroll->rectTransform(), Rect(100, 100, 600, 800));
        content->SetSizeDelta({0, 2000});
        scroll->movementType = movement;
        // The listener captures `this`, so the rig has to stay where it was constructed.
        scroll->onValueChanged.AddListener([this](Vector2 v) { changes.push_back(v); });
        // Lets the changes made by the setup be reported now and then discards them, so that tests
        // see only their own.
        Frame();
        changes.clear();
    }
    float offset() const { return content->anchoredPosition().y; }
};

TEST(ScrollRect, DragMovesTheContentWithTheFingerPastTheThreshold) {
    ListRig ui;
    EXPECT_FLOAT_EQ(ui.scroll->verticalNormalizedPosition(), 1.0f);
    ui.Press({400, 300});
    for (int y = 330; y <= 600; y += 30) {
        ui.MoveTo({400, static_cast<float>(y)});
    }
    // Dragging starts at the first move past 10 px (at 330); the content
    // follows from there: 270 px.
    EXPECT_FLOAT_EQ(ui.offset(), 270.0f);
    EXPECT_TRUE(ui.scroll->IsDragging());
    EXPECT_FALSE(ui.changes.empty());
    // 270 of the 1200 hidden units have been scrolled from the top, which leaves 0.775.
    EXPECT_NEAR(ui.changes.back().y, 1.0f - 270.0f / 1200.0f, 1e-4f);
}

TEST(ScrollRect, ReleasedContentGlidesAndSlowsDown) {
    ListRig ui;
    ui.Drag({400, 200}, {400, 500}, 10);
    const float atRelease = ui.offset();
    const float speed = ui.scroll->velocity().y;
    EXPECT_GT(speed, 500.0f);
    ui.Frame();
    EXPECT_GT(ui.offset(), atRelease);
    EXPECT_LT(ui.scroll->velocity().y, speed);
    ui.Frame(600);
    // An exact zero can be expected because ScrollRect cuts speeds below 1 to 0.
    EXPECT_EQ(ui.scroll->velocity().y, 0.0f);
    EXPECT_LE(ui.offset(), 1200.0f) << "never left past the end";
    EXPECT_GT(ui.offset(), atRelease);
}

TEST(ScrollRect, WithoutInertiaItStopsWhereReleased) {
    ListRig ui;
    ui.scroll->inertia = false;
    ui.Drag({400, 200}, {400, 500}, 10);
    // The offset is within the scroll range here, so no edge spring moves the content either.
    const float atRelease = ui.offset();
    ui.Frame(10);
    EXPECT_FLOAT_EQ(ui.offset(), atRelease);
}

// One movement type with the offsets expected during the drag and after release.
struct EdgeCase {
    const char* name;
    ScrollRect::MovementType movement;
    float whileDragged; // offset with the finger 300 px past the top
    float settled;      // offset a while after release
    bool inertia = true;
};

class PastTheTop : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(PastTheTop, MovementTypeDecides) {
    ListRig ui(GetParam().movement);
    ui.scroll->inertia = GetParam().inertia;
    ui.Press({400, 700});
    // This move of 10 px starts the drag, so the next one pulls the content 690 - 390 = 300 down
    // from its top position.
    ui.MoveTo({400, 690});
    ui.MoveTo({400, 390});
    EXPECT_NEAR(ui.offset(), GetParam().whileDragged, 0.01f);
    ui.Lift();
    ui.Frame(120);
    EXPECT_NEAR(ui.offset(), GetParam().settled, 0.01f);
}

// Unrestricted runs without inertia, because otherwise the content would glide on after release
// and not settle at -300.
INSTANTIATE_TEST_SUITE_P(
    ScrollRect, PastTheTop,
    ::testing::Values(
        // Rubber band: 300 over, against an 800 view, shows as
        // (1 - 1 / (300 * 0.55 / 800 + 1)) * 800.
        EdgeCase{"Elastic", ScrollRect::MovementType::Elastic, -136.7876f, 0.0f},
        EdgeCase{"Clamped", ScrollRect::MovementType::Clamped, 0.0f, 0.0f},
        EdgeCase{"Unrestricted", ScrollRect::MovementType::Unrestricted, -300.0f, -300.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct NormalizedCase {
    float value;
    float offset;
};

class NormalizedPosition : public ::testing::TestWithParam<NormalizedCase> {};

// The expected offset is (1 - value) * 1200, so 0.75 gives 300.
TEST_P(NormalizedPosition, MapsTheHiddenLength) {
    ListRig ui;
    ui.scroll->SetVerticalNormalizedPosition(GetParam().value);
    EXPECT_NEAR(ui.offset(), GetParam().offset, 0.02f);
    EXPECT_NEAR(ui.scroll->verticalNormalizedPosition(), GetParam().value, 1e-4f);
    ui.Frame();
    // The setter itself reports nothing; the frame that follows notices the move and reports it
    // once.
    ASSERT_EQ(ui.changes.size(), 1u);
    EXPECT_NEAR(ui.changes[0].y, GetParam().value, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(ScrollRect, NormalizedPosition,
                         ::testing::Values(NormalizedCase{0.75f, 300.0f}, NormalizedCase{0.5f, 600.0f},
                                           NormalizedCase{0.0f, 1200.0f}, NormalizedCase{0.25f, 900.0f}));

// Content 500 high counts as filling the 800 view, so whatever the drag stretches has to spring
// back to 0.
TEST(ScrollRect, ShortContentDoesNotScroll) {
    ListRig ui;
    ui.content->SetSizeDelta({0, 500});
    ui.Frame();
    ui.Drag({400, 200}, {400, 500}, 10);
    ui.Frame(120);
    EXPECT_NEAR(ui.offset(), 0.0f, 0.01f);
}

TEST(ScrollRect, AButtonInTheListClicksOnATapButNotOnADrag) {
    ListRig ui;
    Button* row = ui.ButtonAt("Row", Rect(0, 0, 600, 100), ui.content);
    row->rectTransform()->SetAnchors({0, 1}, {0, 1});
    row->rectTransform()->SetPivot({0, 1});
    row->rectTransform()->SetAnchoredPosition({0, 0}); // the first row: screen y 800..900
    int clicks = 0;
    UiRig::CountClicks(row, clicks);
    ui.TapAt({400, 850});
    EXPECT_EQ(clicks, 1);
    // The drag starts on the button itself, so an unchanged count shows that the list took over
    // the gesture.
    ui.Drag({400, 850}, {400, 650}, 5);
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(ui.offset(), 0.0f) << "pulled down past the top while dragged";
}

} // namespace
} // namespace engine::ScrollRect_test
