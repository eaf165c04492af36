/*
 * Checks where the vertical, horizontal and grid groups put their children, and how tall a
 * ContentSizeFitter makes the list around them. Fixture holds an engine, a canvas and a content
 * rectangle; a test adds a group and children to the content, then lets a frame or a forced
 * rebuild lay them out. Measure turns a child's world corners into a Box that is compared with
 * fixed numbers. The vertical and grid cases are tables, each run through one parameterised body,
 * while the tests on ListFixture change a settled list and look again. A group's effect can be
 * measured only after the layout has run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::Layout_test {
namespace {

// A child's place measured from its parent's top-left corner: x to the
// right, y down.
struct Box {
    float x, y, width, height;
    // Compares the floats exactly, which works because Measure rounds to hundredths before a Box
    // is built.
    bool operator==(const Box&) const = default;
};

// GoogleTest finds this operator through the namespace of Box and prints readable boxes when an
// expectation fails; without it a mismatch would show as raw bytes.
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "{" << b.x << ", " << b.y << ", " << b.width << "x" << b.height << "}";
}

// The child must sit directly under a RectTransform, since the cast is not checked. Positions come
// from world corners and the size from the local rectangle, so the two share a unit only while
// nothing above is scaled.
Box Measure(const RectTransform* child) {
    const auto* parent = static_cast<const RectTransform*>(child->parent());
    // Corner 1 is the top left. World y grows upwards, so y is subtracted the other way round from
    // x to make it count down from the parent's top.
    const Vector3 origin = parent->GetWorldCorners()[1];
    const Vector3 topLeft = child->GetWorldCorners()[1];
    const Vector2 size = child->rect().size();
    // Rounding to two decimals removes the float noise that the trip through world space can add,
    // while a value such as 87.5 survives unchanged.
    auto round = [](float v) { return std::round(v * 100.0f) / 100.0f; };
    return {round(topLeft.x - origin.x), round(origin.y - topLeft.y), round(size.x), round(size.y)};
}

// Members are built in the order they are declared: the engine exists before the factory is
// called, and the canvas before the content that hangs under it. Keep that order when adding
// members.
struct Fixture {
    Engine engine;
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    RectTransform* content = UiFactory::CreateRect("Content", canvas->transform());

    Fixture() {
        // Both anchors and the pivot sit at the middle of the top edge, so a fitter that changes
        // the height moves only the bottom edge. With the anchors together the size delta is the
        // whole size, 400 by 500.
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({400, 500});
    }
    // A negative preferredHeight leaves the row without a LayoutElement. ownSize is what remains
    // visible wherever the group does not control an axis or the row is ignored by the layout.
    RectTransform* Row(const std::string& name, float preferredHeight, Vector2 ownSize = {100, 60}) {
        RectTransform* row = UiFactory::CreateRect(name, content);
        row->SetSizeDelta(ownSize);
        if (preferredHeight >= 0) {
            row->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(preferredHeight);
        }
        return row;
    }
    void Frame() { engine.Tick(0.02f); }
};

struct VerticalCase {
    // Becomes the suffix of the test's name, so it has to be unique within the suite and made of
    // characters GoogleTest accepts there, such as letters and digits.
    const char* name;
    // Runs once the group, the fitter and the rows exist but before the first frame, so a case can
    // look rows up by name and the layout sees only the final settings.
    std::function<void(VerticalLayoutGroup&, ContentSizeFitter&, Fixture&)> setup;
    // Expected boxes in the order A, B, C, without the rows that the case deactivates.
    std::vector<Box> rows;
    float contentHeight;
};

class VerticalWithFitter : public ::testing::TestWithParam<VerticalCase> {};

// Three rows asking for 100, 50 and 80 of height; padding left 10, right 10,
// top 20, bottom 30; 5 apart; the list is 400 wide.
TEST_P(VerticalWithFitter, StacksRowsAndFitsTheList) {
    Fixture f;
    auto* group = f.content->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({10, 10, 20, 30});
    group->SetSpacing(5);
    // Keeps spare height away from the rows. This shows once the fitter is off: the spare is then
    // left for the alignment to place, unless a case turns the expansion on again.
    group->SetChildForceExpandHeight(false);
    auto* fitter = f.content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<RectTransform*> rows{f.Row("A", 100), f.Row("B", 50), f.Row("C", 80)};
    GetParam().setup(*group, *fitter, f);
    f.Frame();

    std::vector<Box> placed;
    for (RectTransform* row : rows) {
        // An inactive row gets no place from the group, so it is dropped here and the expected
        // list is one box shorter. An ignored row is still active and is measured.
        if (row->gameObject()->activeSelf()) {
            placed.push_back(Measure(row));
        }
    }
    EXPECT_EQ(placed, GetParam().rows);
    EXPECT_FLOAT_EQ(f.content->rect().height, GetParam().contentHeight);
}

// The first case shows the sums. The width is 400 - 10 - 10 = 380; A starts at the top padding,
// 20, B at 20 + 100 + 5 = 125 and C at 125 + 50 + 5 = 180; the bottom padding ends the list at 180
// + 80 + 30 = 290. Leaving out B also saves one gap: 290 - 50 - 5 = 235.
INSTANTIATE_TEST_SUITE_P(
    Layout, VerticalWithFitter,
    ::testing::Values(
        VerticalCase{"PreferredHeights", [](auto&, auto&, auto&) {},
                     {{10, 20, 380, 100}, {10, 125, 380, 50}, {10, 180, 380, 80}}, 290},
        VerticalCase{"ChildrenKeepTheirOwnHeight",
                     [](VerticalLayoutGroup& g, auto&, auto&) { g.SetChildControlHeight(false); },
                     {{10, 20, 380, 60}, {10, 85, 380, 60}, {10, 150, 380, 60}}, 240},
        VerticalCase{"CentredAtOwnWidth",
                     [](VerticalLayoutGroup& g, auto&, auto&) {
                         // The rows keep their own 100 of width, and the other 280 of the padded
                         // 380 is split evenly: x = 10 + 140 = 150. The heights are still
                         // controlled.
                         g.SetChildControlWidth(false);
                         g.SetChildForceExpandWidth(false);
                         g.SetChildAlignment(TextAnchor::UpperCenter);
                     },
                     {{150, 20, 100, 100}, {150, 125, 100, 50}, {150, 180, 100, 80}}, 290},
        VerticalCase{"InactiveRowIsLeftOut",
                     [](auto&, auto&, Fixture& f) { f.content->Find("B")->gameObject()->SetActive(false); },
                     {{10, 20, 380, 100}, {10, 125, 380, 80}}, 235},
        VerticalCase{"IgnoredRowIsLeftOut",
                     [](auto&, auto&, Fixture& f) {
                         // B takes no slot but stays at its own anchors, in the middle of the
                         // list: (400 - 100) / 2 = 150 across and 235 / 2 - 30 = 87.5 down,
                         // overlapping the other rows.
                         f.content->Find("B")->gameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
                     },
                     {{10, 20, 380, 100}, {150, 87.5f, 100, 60}, {10, 125, 380, 80}}, 235},
        // Without the fitter the list keeps its 500 and the rows share the
        // spare 210 equally.
        VerticalCase{"FixedHeightSharedOut",
                     [](VerticalLayoutGroup& g, ContentSizeFitter& fit, auto&) {
                         fit.SetEnabled(false);
                         // Each row gains 210 / 3 = 70, so 100, 50 and 80 become 170, 120 and 150,
                         // and C ends at 470, just above the bottom padding.
                         g.SetChildForceExpandHeight(true);
                     },
                     {{10, 20, 380, 170}, {10, 195, 380, 120}, {10, 320, 380, 150}}, 500},
        VerticalCase{"FixedHeightBottomAligned",
                     [](VerticalLayoutGroup& g, ContentSizeFitter& fit, auto&) {
                         fit.SetEnabled(false);
                         // The spare 210 now lies above the rows: A starts at 20 + 210 = 230 and C
                         // ends at 390 + 80 = 470.
                         g.SetChildAlignment(TextAnchor::LowerLeft);
                     },
                     {{10, 230, 380, 100}, {10, 335, 380, 50}, {10, 390, 380, 80}}, 500}),
    [](const auto& info) { return std::string(info.param.name); });

// A list of two rows, 100 high each, with the spacing and padding left at their defaults. The base
// is built first, so content is ready when the group is added to it.
struct ListFixture : Fixture {
    VerticalLayoutGroup* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    ListFixture() {
        group->SetChildForceExpandHeight(false);
        content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        Row("A", 100);
        Row("B", 100);
        // Settles the layout at a height of 200, so that each test starts from a finished list and
        // sees only the effects of its own changes.
        Frame();
    }
};

TEST(Layout, RunsLateInTheFrameAndOnlyWhenSomethingChanged) {
    ListFixture f;
    auto& ui = f.engine.Service<UiSystem>();
    EXPECT_FLOAT_EQ(f.content->rect().height, 200);
    // Taken after the fixture's frame, so the rebuild that first placed the rows is not counted
    // against the idle frames.
    const auto rebuilds = ui.LayoutRebuildCount();
    f.Frame();
    f.Frame();
    EXPECT_EQ(ui.LayoutRebuildCount(), rebuilds) << "an idle list is not laid out again";

    // A row moved by hand (a tween) stays where it was put until the list changes.
    auto* a = static_cast<RectTransform*>(f.content->Find("A"));
    // Setting an anchored position does not report a changed rectangle to the layout, as a new
    // size would, so the next frame leaves the row 30 to the right.
    a->SetAnchoredPosition(a->anchoredPosition() + Vector2(30, 0));
    f.Frame();
    EXPECT_FLOAT_EQ(Measure(a).x, 30);

    // A new child makes the whole list be laid out again, which also puts A back at x 0.
    f.Row("C", 100);
    EXPECT_FLOAT_EQ(f.content->rect().height, 200) << "not before the frame ends";
    f.Frame();
    EXPECT_FLOAT_EQ(f.content->rect().height, 300);
    EXPECT_FLOAT_EQ(Measure(a).x, 0);
}

TEST(Layout, ForcedRebuildGivesSizesAtOnce) {
    ListFixture f;
    f.Row("C", 50);
    f.content->Find("A")->gameObject()->SetActive(false);
    // No frame runs after the two changes, so the new sizes can come only from this call. With A
    // inactive, B fills 0 to 100 and C follows at 100, giving 150 in all.
    LayoutRebuilder::ForceRebuildLayoutImmediate(f.content);
    EXPECT_FLOAT_EQ(f.content->rect().height, 150);
    EXPECT_EQ(Measure(static_cast<RectTransform*>(f.content->Find("C"))).y, 100);
}

TEST(Layout, ChangedSettingsAndChildrenAreNoticed) {
    ListFixture f;
    // One gap between two rows: 100 + 10 + 100 = 210. With B at 40 the list then shrinks to 100 +
    // 10 + 40 = 150.
    f.group->SetSpacing(10);
    f.Frame();
    EXPECT_FLOAT_EQ(f.content->rect().height, 210);
    f.content->Find("B")->gameObject()->GetComponent<LayoutElement>()->SetPreferredHeight(40);
    f.Frame();
    EXPECT_FLOAT_EQ(f.content->rect().height, 150);
    // Reordering alone has to trigger a layout: B now comes first with its 40, and A starts after
    // the gap at 50.
    f.content->Find("A")->SetAsLastSibling();
    f.Frame();
    EXPECT_EQ(Measure(static_cast<RectTransform*>(f.content->Find("A"))).y, 50);
}

// The label has no LayoutElement; its height comes from the text itself. One line adds 24 to the
// 200 of the rows, and two lines add 48.
TEST(Layout, TextGrowsItsLabelAndTheList) {
    ListFixture f;
    Text* label = UiFactory::CreateText("Label", f.content, "one line");
    label->SetFontSize(20); // 24 high a line, 10 wide a character
    f.Frame();
    EXPECT_FLOAT_EQ(f.content->rect().height, 224);
    // 60 characters in a 400 wide list wrap onto two lines.
    label->SetText(std::string(60, 'x'));
    f.Frame();
    EXPECT_FLOAT_EQ(label->rectTransform()->rect().height, 48);
    EXPECT_FLOAT_EQ(f.content->rect().height, 248);
}

// Neither child asks for a width of its own, so the whole 600 is spare and is split 1 to 2 into
// 200 and 400. Both fill the height of 100.
TEST(Layout, HorizontalGroupSharesSpareWidthByFlexibility) {
    Fixture f;
    f.content->SetSizeDelta({600, 100});
    auto* group = f.content->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetChildForceExpandWidth(false);
    group->SetSpacing(0);
    RectTransform* narrow = UiFactory::CreateRect("Narrow", f.content);
    narrow->gameObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(1);
    RectTransform* wide = UiFactory::CreateRect("Wide", f.content);
    wide->gameObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(2);
    f.Frame();
    EXPECT_EQ(Measure(narrow), (Box{0, 0, 200, 100}));
    EXPECT_EQ(Measure(wide), (Box{200, 0, 400, 100}));
}

struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    GridLayoutGroup::Corner corner;
    std::vector<Box> cells;
    float height;
};

class GridPlacement : public ::testing::TestWithParam<GridCase> {};

// Five 100×100 cells, 10 apart, in a 340 wide grid (three fit a row).
TEST_P(GridPlacement, FillsRowsFromTheStartCorner) {
    Fixture f;
    // The height starts at 0, so the height expected at the end can come only from the fitter.
    f.content->SetSizeDelta({340, 0});
    auto* grid = f.content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 100});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(GetParam().constraint);
    // Set in every case, but it counts only for FixedColumnCount; the Flexible cases still put
    // three cells in a row.
    grid->SetConstraintCount(2);
    grid->SetStartCorner(GetParam().corner);
    f.content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) {
        cells.push_back(UiFactory::CreateRect("Cell" + std::to_string(i), f.content));
    }
    f.Frame();
    std::vector<Box> placed;
    for (RectTransform* c : cells) {
        placed.push_back(Measure(c));
    }
    EXPECT_EQ(placed, GetParam().cells);
    EXPECT_FLOAT_EQ(f.content->rect().height, GetParam().height);
}

// Three cells and two gaps take 320 of the 340, and a fourth would need 430. Two rows are 100 + 10
// + 100 = 210 high and three are 320. Starting at the upper right reverses the order within the
// 320 wide block, which itself stays at the left, so the first cell is at x 220 and not at 240.
INSTANTIATE_TEST_SUITE_P(
    Layout, GridPlacement,
    ::testing::Values(GridCase{"Flexible",
                               GridLayoutGroup::Constraint::Flexible,
                               GridLayoutGroup::Corner::UpperLeft,
                               {{0, 0, 100, 100},
                                {110, 0, 100, 100},
                                {220, 0, 100, 100},
                                {0, 110, 100, 100},
                                {110, 110, 100, 100}},
                               210},
                      GridCase{"TwoColumns",
                               GridLayoutGroup::Constraint::FixedColumnCount,
                               GridLayoutGroup::Corner::UpperLeft,
                               {{0, 0, 100, 100},
                                {110, 0, 100, 100},
                                {0, 110, 100, 100},
                                {110, 110, 100, 100},
                                {0, 220, 100, 100}},
                               320},
                      GridCase{"FromTheUpperRight",
                               GridLayoutGroup::Constraint::Flexible,
                               GridLayoutGroup::Corner::UpperRight,
                               {{220, 0, 100, 100},
                                {110, 0, 100, 100},
                                {0, 0, 100, 100},
                                {220, 110, 100, 100},
                                {110, 110, 100, 100}},
                               210}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine::Layout_test
