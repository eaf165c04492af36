/*
 * Checks that hit tests through the event system see UI changes at once, although the draw order
 * is kept between them, and that it is not rebuilt without need. The fixture puts two overlapping
 * buttons under one group. The parameterised test gives each case a fresh fixture, applies one
 * change and hits the shared point again; the other test compares the build counter across idle
 * frames and after a single move.
 */
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/testing/UiRig.h"

namespace engine::UiSystem_test {
namespace {

using testing::UiRig;

// Two buttons overlapping at (500, 500) in a plain full-screen group; "Top"
// is the later sibling.
struct Stack : UiRig {
    // Stays above the buttons: members are initialised in declaration order, and both buttons take
    // this group as parent.
    RectTransform* group = Place(UiFactory::CreateRect("Group", root()), Rect(0, 0, 1080, 1920));
    // Spans 300 to 700 on both axes and Top spans 400 to 800, so (500, 500) lies in both and (350,
    // 350) in this one alone.
    Button* bottom = ButtonAt("Bottom", Rect(300, 300, 400, 400), group);
    Button* top = ButtonAt("Top", Rect(400, 400, 400, 400), group);
    EventSystem& events = engine.Service<EventSystem>();
    UiSystem& ui = engine.Service<UiSystem>();

    std::string Hit(Vector2 at = {500, 500}) {
        const RaycastResult hit = events.RaycastTopmost(at);
        return hit.gameObject ? hit.gameObject->name() : "nothing";
    }
};

struct ChangeCase {
    const char* what;
    std::function<void(Stack&)> change;
    const char* hit; // at (500, 500), right after the change, no frame between
};

class UiChangesSeenByTheNextHit : public ::testing::TestWithParam<ChangeCase> {};

// The draw order is kept between hit tests; each kind of change must still
// reach the very next one.
TEST_P(UiChangesSeenByTheNextHit, WithoutAFrameBetween) {
    Stack s;
    // The frame and the first hit make sure a draw order already exists, so the change has
    // something stale to replace.
    s.Frame();
    ASSERT_EQ(s.Hit(), "Top");
    GetParam().change(s);
    EXPECT_EQ(s.Hit(), GetParam().hit) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UiChangesSeenByTheNextHit,
    ::testing::Values(
        ChangeCase{"the top one moved away through its local position",
                   [](Stack& s) { s.top->transform()->SetLocalPosition({1000, 1000, 0}); }, "Bottom"},
        ChangeCase{"the top one moved away through its anchored position",
                   [](Stack& s) { s.top->rectTransform()->SetAnchoredPosition({900, 900}); }, "Bottom"},
        ChangeCase{"the top one shrank", [](Stack& s) { s.top->rectTransform()->SetSizeDelta({10, 10}); }, "Bottom"},
        ChangeCase{"the bottom one became the last sibling",
                   [](Stack& s) { s.bottom->transform()->SetAsLastSibling(); }, "Bottom"},
        ChangeCase{"the group above both moved through its local position",
                   [](Stack& s) { s.group->transform()->SetLocalPosition({-2000, 0, 0}); }, "nothing"},
        ChangeCase{"the top one was switched off", [](Stack& s) { s.top->gameObject()->SetActive(false); }, "Bottom"},
        ChangeCase{"the bottom one got its own canvas sorted above",
                   [](Stack& s) {
                       // Override sorting lifts Bottom out of the sibling order, where Top would
                       // win. The ray caster goes onto the same object, so the new canvas takes
                       // part in hit tests itself.
                       auto* own = s.bottom->gameObject()->AddComponent<Canvas>();
                       own->SetOverrideSorting(true);
                       own->SetSortingOrder(5);
                       s.bottom->gameObject()->AddComponent<GraphicRaycaster>();
                   },
                   "Bottom"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(UiSystem, AFrameWithoutChangesBuildsNothingAgain) {
    Stack s;
    s.Frame();
    s.Hit();
    // Read after a frame and a hit, so the first build is already in the baseline.
    const int64_t builds = s.ui.DrawOrderBuildCount();
    for (int i = 0; i < 5; ++i) {
        s.Hit();
        // A second point, where only Bottom lies, must be answered from the same kept order.
        s.Hit({350, 350});
        s.Frame();
    }
    EXPECT_EQ(s.ui.DrawOrderBuildCount(), builds);

    // One change: one build, however many hits follow.
    s.top->rectTransform()->SetAnchoredPosition({410, 410});
    s.Hit();
    s.Hit();
    s.Frame();
    // Two hits and a frame after the move share one build; the frame must not add its own.
    EXPECT_EQ(s.ui.DrawOrderBuildCount(), builds + 1);
}

} // namespace
} // namespace engine::UiSystem_test
