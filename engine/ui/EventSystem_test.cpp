/*
 * Drives the event system through UiRig, which feeds in scripted touches or mouse input and steps
 * frames. Results are read either as click counts on buttons or as the "Object.Event" lines that
 * EventLog records; Take returns those lines and empties the log, so each check covers only what
 * happened since the last one. A table of cases settles which of two overlapping buttons gets a
 * tap, and the single tests cover the life of a pointer from press to release.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/testing/UiRig.h"
#include "kit/core/Log.h"

namespace engine::EventSystem_test {
namespace {

using testing::EventLog;
using testing::Lines;
using testing::UiRig;

// Two buttons overlapping around (500, 500); "Top" is the later sibling, so
// it is drawn above "Bottom".
struct Overlap : UiRig {
    // Spans 300 to 700 on both axes, and the top one 400 to 800, so they share the square from 400
    // to 700.
    Button* bottom = ButtonAt("Bottom", Rect(300, 300, 400, 400));
    Button* top = ButtonAt("Top", Rect(400, 400, 400, 400));
    int bottomClicks = 0;
    int topClicks = 0;
    Overlap() {
        CountClicks(bottom, bottomClicks);
        CountClicks(top, topClicks);
    }
    // Reports "both" when a tap went through to the lower button as well.
    std::string Clicked() const {
        return topClicks > 0 ? (bottomClicks > 0 ? "both" : "top") : (bottomClicks > 0 ? "bottom" : "none");
    }
};

// One way of changing the overlap before the tap; name also becomes the suffix of the generated
// test.
struct BlockCase {
    const char* name;
    std::function<void(Overlap&)> setup;
    const char* clicked; // at (500, 500), where both overlap
};

class TapThroughOverlap : public ::testing::TestWithParam<BlockCase> {};

TEST_P(TapThroughOverlap, ReachesOnlyWhatLiesOnTop) {
    Overlap ui;
    GetParam().setup(ui);
    ui.TapAt({500, 500});
    EXPECT_EQ(ui.Clicked(), std::string(GetParam().clicked));
    // Clicked() would still say "top" if that button were clicked twice, so the total is checked
    // too.
    EXPECT_LE(ui.topClicks + ui.bottomClicks, 1);
}

// "bottom" means the top button let the ray pass, while "none" means that the tap was blocked or
// that nothing was cast at all.
INSTANTIATE_TEST_SUITE_P(
    EventSystem, TapThroughOverlap,
    ::testing::Values(
        BlockCase{"TopmostTakesIt", [](Overlap&) {}, "top"},
        BlockCase{"LaterSiblingMovedBelow", [](Overlap& u) { u.top->transform()->SetAsFirstSibling(); }, "bottom"},
        // A control that is not interactable is still in the way.
        BlockCase{"TopNotInteractable", [](Overlap& u) { u.top->SetInteractable(false); }, "none"},
        BlockCase{"GroupNotInteractable",
                  [](Overlap& u) { u.top->gameObject()->AddComponent<CanvasGroup>()->interactable = false; }, "none"},
        BlockCase{"GroupPassesPointers",
                  [](Overlap& u) { u.top->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
                  "bottom"},
        BlockCase{"DisabledGroupHasNoEffect",
                  [](Overlap& u) {
                      auto* g = u.top->gameObject()->AddComponent<CanvasGroup>();
                      g->blocksRaycasts = false;
                      // While switched off the group's blocksRaycasts no longer applies, so the
                      // top button takes the tap again.
                      g->SetEnabled(false);
                  },
                  "top"},
        BlockCase{"TopNotARaycastTarget",
                  [](Overlap& u) { u.top->GetComponent<Image>()->raycastTarget = false; }, "bottom"},
        BlockCase{"TopInactive", [](Overlap& u) { u.top->gameObject()->SetActive(false); }, "bottom"},
        BlockCase{"RaycasterSwitchedOff",
                  [](Overlap& u) { u.canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false); }, "none"},
        BlockCase{"EventSystemSwitchedOff", [](Overlap&) { EventSystem::current()->SetEnabled(false); }, "none"},
        BlockCase{"TopOutsideItsMask",
                  [](Overlap& u) {
                      // The mask keeps only the top button's upper right part.
                      RectTransform* mask = u.Panel("Mask", Rect(600, 600, 400, 400));
                      // The mask covers 600 to 1000, which leaves the top button only its part
                      // from 600 to 800; the tap at 500 lies outside that.
                      mask->gameObject()->AddComponent<RectMask2D>();
                      mask->GetComponent<Image>()->raycastTarget = false;
                      u.top->transform()->SetParent(mask, true);
                  },
                  "bottom"},
        BlockCase{"BottomOnACanvasSortedAbove",
                  [](Overlap& u) {
                      // Sorting order is compared before depth, so the place among siblings no
                      // longer decides.
                      Canvas* front = UiFactory::CreateCanvas("Front", 5);
                      u.bottom->transform()->SetParent(front->transform(), true);
                  },
                  "bottom"},
        BlockCase{"NestedCanvasOverridingSortingBelow",
                  [](Overlap& u) {
                      // With its own caster the nested canvas can still be hit, so it is the
                      // sorting order that puts it beneath the bottom button.
                      u.top->gameObject()->AddComponent<GraphicRaycaster>();
                      auto* nested = u.top->gameObject()->AddComponent<Canvas>();
                      nested->SetOverrideSorting(true);
                      nested->SetSortingOrder(-1);
                  },
                  "bottom"},
        // Its graphics belong to the nested canvas, whose caster is missing.
        BlockCase{"NestedCanvasWithoutCaster",
                  [](Overlap& u) { u.top->gameObject()->AddComponent<Canvas>(); }, "bottom"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EventSystem, TapDeliversDownUpClickOnTheFramesTheFingerChanges) {
    UiRig ui;
    RectTransform* panel = ui.Panel("Panel", Rect(0, 0, 200, 200));
    panel->gameObject()->AddComponent<EventLog>();
    // The scripted tap takes two frames, one with the finger going down and one with it lifting.
    ui.input.Tap({100, 100});
    ui.Frame();
    EXPECT_EQ(ui.Take(), (Lines{"Panel.Down"}));
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
    ui.Frame();
    EXPECT_EQ(ui.Take(), (Lines{"Panel.Up", "Panel.Click"}));
    // The lifted finger still counts for the rest of the frame it left on.
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(0));
    // This frame empties the lifted fingers, and an idle mouse is not cast, so no pointer is left
    // over the UI.
    ui.Frame();
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
    EXPECT_EQ(ui.Take(), Lines{});
}

TEST(EventSystem, EventsBubbleToTheFirstParentThatHandlesThem) {
    UiRig ui;
    RectTransform* panel = ui.Panel("Panel", Rect(0, 0, 500, 500));
    panel->gameObject()->AddComponent<EventLog>();
    // The icon gets no event handlers of its own, so a press on it has to climb to the panel.
    RectTransform* icon = ui.Panel("Icon", Rect(100, 100, 100, 100), panel);
    Button* button = ui.ButtonAt("Button", Rect(300, 300, 100, 100), panel);
    int clicks = 0;
    UiRig::CountClicks(button, clicks);

    ui.TapAt({150, 150});
    EXPECT_EQ(ui.Take(), (Lines{"Panel.Down", "Panel.Up", "Panel.Click"})) << "an icon without handlers passes up";
    ui.TapAt({350, 350});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui.Take(), Lines{}) << "the button handles its tap; the panel does not hear it";
    (void)icon;
}

// The click needs the same handler at press and release. Here the press belongs to A while B lies
// under the finger at the end, so neither is clicked.
TEST(EventSystem, ReleasingAwayFromThePressIsNoClick) {
    UiRig ui;
    Button* a = ui.ButtonAt("A", Rect(0, 0, 200, 200));
    Button* b = ui.ButtonAt("B", Rect(400, 0, 200, 200));
    int aClicks = 0;
    int bClicks = 0;
    UiRig::CountClicks(a, aClicks);
    UiRig::CountClicks(b, bClicks);
    ui.Press({100, 100});
    EXPECT_TRUE(a->IsPressed());
    ui.MoveTo({500, 100});
    ui.Lift();
    EXPECT_FALSE(a->IsPressed()) << "the press ends wherever the finger lifts";
    EXPECT_EQ(aClicks + bClicks, 0);
}

TEST(EventSystem, DragStartsBeyondTheThresholdAndCancelsTheClick) {
    UiRig ui;
    RectTransform* list = ui.Panel("List", Rect(0, 0, 800, 800));
    list->gameObject()->AddComponent<EventLog>();
    Button* row = ui.ButtonAt("Row", Rect(100, 100, 400, 100), list);
    int clicks = 0;
    UiRig::CountClicks(row, clicks);
    auto* events = EventSystem::current();
    // The distances below are chosen around a threshold of 10, so a different default should stop
    // the test here.
    ASSERT_EQ(events->pixelDragThreshold, 10);

    // Within the threshold: a click on the row, no drag.
    ui.Drag({150, 150}, {156, 150}, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui.Take(), Lines{});

    // Beyond it: the list drags, the row's press ends without a click.
    ui.Press({150, 150});
    // Five pixels from the press, 25 against 100 when squared, so the list hears nothing yet.
    ui.MoveTo({150, 155});
    EXPECT_EQ(ui.Take(), Lines{});
    // Now 20 pixels away: the drag begins and its first Drag is sent in this same frame.
    ui.MoveTo({150, 170});
    EXPECT_TRUE(events->GetPointerData(0)->dragging);
    // The row held the press but the list handles the drag, so the row's press is dropped.
    EXPECT_EQ(events->GetPointerData(0)->pointerPress.Get(), nullptr);
    ui.MoveTo({150, 190});
    ui.Frame(); // a frame without movement sends no drag
    ui.Lift();
    // The list logs no Down or Up, because the row took the press. The second Drag comes from the
    // move to 190.
    EXPECT_EQ(ui.Take(), (Lines{"List.BeginDrag", "List.Drag", "List.Drag", "List.EndDrag"}));
    EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, ThresholdIsAdjustable) {
    UiRig ui;
    ui.Panel("Pad", Rect(0, 0, 800, 800))->gameObject()->AddComponent<EventLog>();
    EventSystem::current()->pixelDragThreshold = 50;
    // Forty pixels in all would be a drag at the default threshold, but at 50 it remains a tap.
    ui.Drag({100, 100}, {140, 100}, 4);
    EXPECT_EQ(ui.Take(), (Lines{"Pad.Down", "Pad.Up", "Pad.Click"}));
}

TEST(EventSystem, HoldIsSentOnceAfterHoldTimeUnlessDragging) {
    UiRig ui;
    ui.Panel("Pad", Rect(0, 0, 800, 800))->gameObject()->AddComponent<EventLog>();
    EventSystem::current()->holdTime = 0.5f;
    ui.Press({100, 100});
    ui.Frame(28); // 29 frames of 1/60 s held: not yet
    EXPECT_EQ(ui.Take(), (Lines{"Pad.Down"}));
    // Thirty frames after the press frame make 30/60 = 0.5 s, exactly holdTime, so this also
    // relies on the small rounding allowance in ProcessHold.
    ui.Frame(2);
    EXPECT_EQ(ui.Take(), (Lines{"Pad.Hold"}));
    // Another second on the same press must not bring a second Hold, and the click still follows
    // on lifting.
    ui.Frame(60);
    ui.Lift();
    EXPECT_EQ(ui.Take(), (Lines{"Pad.Up", "Pad.Click"}));

    ui.Press({100, 100});
    // A move of 100 pixels starts a drag, so the following second of staying down sends no Hold.
    ui.MoveTo({100, 200});
    ui.Frame(60);
    ui.Lift();
    // The pad handles its own drag, so the press (and its click) stays with it.
    EXPECT_EQ(ui.Take(), (Lines{"Pad.Down", "Pad.BeginDrag", "Pad.Drag", "Pad.Up", "Pad.Click", "Pad.EndDrag"}));
}

TEST(EventSystem, ACancelledTouchEndsThePressWithoutAClick) {
    UiRig ui;
    ui.Panel("Pad", Rect(0, 0, 200, 200))->gameObject()->AddComponent<EventLog>();
    ui.Press({100, 100});
    // The finger is still over the pad, so an ordinary lift would have clicked it; a cancel gives
    // only the Up.
    ui.input.TouchCancel(0);
    ui.Frame();
    EXPECT_EQ(ui.Take(), (Lines{"Pad.Down", "Pad.Up"}));
}

TEST(EventSystem, TwoFingersAreTwoPointers) {
    UiRig ui;
    ui.input.SetMultiTouchEnabled(true);
    ui.Panel("Left", Rect(0, 0, 200, 200))->gameObject()->AddComponent<EventLog>();
    ui.Panel("Right", Rect(400, 0, 200, 200))->gameObject()->AddComponent<EventLog>();
    // Both fingers go down before a single frame runs, so one pass has to handle two pointers.
    ui.input.TouchDown(0, {100, 100});
    ui.input.TouchDown(1, {500, 100});
    ui.Frame();
    // Lifted in the opposite order, to show that each release finds its own press.
    ui.Lift(1);
    ui.Lift(0);
    EXPECT_EQ(ui.Take(), (Lines{"Left.Down", "Right.Down", "Right.Up", "Right.Click", "Left.Up", "Left.Click"}));
}

TEST(EventSystem, MouseWorksWhenNoFingerIsDown) {
    UiRig ui;
    ui.Panel("Pad", Rect(0, 0, 200, 200))->gameObject()->AddComponent<EventLog>();
    ui.input.MoveMouse({50, 50});
    ui.input.MouseDown(0);
    ui.Frame();
    // The button is released on a later frame than it was pressed, with no touch reported on
    // either, so the mouse path handles both.
    ui.input.MouseUp(0);
    ui.Frame();
    EXPECT_EQ(ui.Take(), (Lines{"Pad.Down", "Pad.Up", "Pad.Click"}));
}

TEST(EventSystem, SwitchingOffReleasesHeldPointersWithoutAClick) {
    UiRig ui;
    ui.Panel("Pad", Rect(0, 0, 800, 800))->gameObject()->AddComponent<EventLog>();
    ui.Press({100, 100});
    ui.MoveTo({100, 300});
    // Throws away the lines from the press and the drag, so the next check sees only what
    // switching off sends.
    ui.Take();
    EventSystem::current()->SetEnabled(false);
    // The release happens inside SetEnabled, without waiting for a frame. Up comes before EndDrag,
    // and there is no Click although the finger is still over the pad.
    EXPECT_EQ(ui.Take(), (Lines{"Pad.Up", "Pad.EndDrag"}));
    // The pointer is already gone and Process does nothing while off, so the real lift must not
    // send a second Up.
    ui.Lift();
    EXPECT_EQ(ui.Take(), Lines{});
}

// Throws from its click handler.
class Faulty : public MonoBehaviour, public IPointerClickHandler {
public:
    // Derived from std::exception, so Dispatch logs this text, which the test then looks for.
    void OnPointerClick(PointerEventData&) override { throw std::runtime_error("click handler failed"); }
};

TEST(EventSystem, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    UiRig ui;
    RectTransform* pad = ui.Panel("Pad", Rect(0, 0, 200, 200));
    // Added before the EventLog so that the throw is meant to come first and the log's Click shows
    // that dispatch went on.
    pad->gameObject()->AddComponent<Faulty>();
    pad->gameObject()->AddComponent<EventLog>();
    kit::LogCapture log;
    ui.TapAt({100, 100});
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "click handler failed"));
    EXPECT_EQ(ui.Take(), (Lines{"Pad.Down", "Pad.Up", "Pad.Click"}));
}

TEST(EventSystem, RaycastAllListsEveryHitTopmostFirst) {
    Overlap ui;
    std::vector<RaycastResult> hits;
    PointerEventData data;
    // The query needs only a position; no finger has to be down.
    data.position = {500, 500};
    EventSystem::current()->RaycastAll(data, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name(), "Top");
    EXPECT_EQ(hits[1].gameObject->name(), "Bottom");
    EXPECT_EQ(hits[0].index, 0);
    EXPECT_NE(dynamic_cast<GraphicRaycaster*>(hits[0].module), nullptr);
    // Both buttons end at 800 or before, so this point hits nothing and the result is invalid.
    EXPECT_FALSE(EventSystem::current()->RaycastTopmost({1000, 1800}).isValid());
}

} // namespace
} // namespace engine::EventSystem_test
