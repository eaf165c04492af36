#include "game/core/ui/scroll/UIScrollSnap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/testing/UiRig.h"
#include "kit/core/Log.h"

namespace Lumarth::UIFramework::UIScrollSnap_test {
namespace {

using engine::Vector2;

// A pager the size of one panel (400×250 at (100, 500) on screen), so a
// centred strip never leaves the scroll view's bounds; with five panels
// named Panel0..Panel4 and counters on its events.
struct PagerRig : engine::testing::UiRig {
    engine::ScrollRect* scroll = engine::UiFactory::CreateScrollView("Pager", root(), false);
    engine::RectTransform* content = scroll->content.Get();
    UIScrollSnap* snap = nullptr;
    int changed = 0;
    int changing = 0;
    int selected = 0;
    int selecting = 0;

    explicit PagerRig(int panels = 5, bool wrap = false) {
        Place(scroll->rectTransform(), engine::Rect(100, 500, 400, 250));
        for (int i = 0; i < panels; ++i) {
            engine::UiFactory::CreateImage("Panel" + std::to_string(i), content);
        }
        snap = scroll->gameObject()->AddComponent<UIScrollSnap>();
        snap->infinitelyScroll = wrap;
        snap->OnPanelChanged.AddListener([this] { ++changed; });
        snap->OnPanelChanging.AddListener([this] { ++changing; });
        snap->OnPanelSelected.AddListener([this] { ++selected; });
        snap->OnPanelSelecting.AddListener([this] { ++selecting; });
        Frame(); // the canvas lays the view out before the owner fills the pager
    }

    float ContentX() const { return content->anchoredPosition().x; }
    engine::RectTransform* PanelRect(int i) const { return engine::RectTransform::Of(content->GetChild(i)); }
    // The panel's centre from the view's centre, on screen.
    float Offset(int i) const { return PanelRect(i)->WorldCenter().x - 300.0f; }
    void ResetCounts() { changed = changing = selected = selecting = 0; }
};

TEST(UIScrollSnap, InitializeLaysThePanelsOutInARowAndCentresTheStart) {
    PagerRig rig;
    rig.snap->Initialize(2);
    for (int i = 0; i < 5; ++i) {
        engine::RectTransform* panel = rig.PanelRect(i);
        EXPECT_EQ(panel->sizeDelta(), Vector2(400.0f, 250.0f));
        EXPECT_EQ(panel->anchoredPosition(), Vector2(400.0f * static_cast<float>(i) + 200.0f, 0.0f));
        EXPECT_FLOAT_EQ(rig.Offset(i), 400.0f * static_cast<float>(i - 2));
    }
    EXPECT_EQ(rig.content->sizeDelta(), Vector2(2000.0f, 250.0f));
    EXPECT_EQ(rig.snap->CurrentPanel(), 2);
    EXPECT_EQ(rig.snap->TargetPanel(), 2);
    EXPECT_EQ(rig.snap->NearestPanel(), 2);
    ASSERT_EQ(rig.snap->Panels().size(), 5u);
    EXPECT_EQ(rig.snap->Panels()[4]->name(), "Panel4");

    // Settled: frames change nothing and raise nothing.
    rig.Frame(10);
    EXPECT_FLOAT_EQ(rig.ContentX(), 200.0f - 1000.0f);
    EXPECT_EQ(rig.changed + rig.changing + rig.selected, 0);
}

// Next from the last panel: it stays there without wrapping; with wrapping
// it goes on to panel 0, and the panels that drift more than half the strip
// from the centre move to the other end, so panel 0 ends up with 3 and 4 on
// its left and 1 and 2 on its right.
TEST(UIScrollSnap, NextOnTheLastPanelStaysOrWrapsAround) {
    for (const bool wrap : {false, true}) {
        SCOPED_TRACE(wrap ? "wrapping" : "not wrapping");
        PagerRig rig(5, wrap);
        rig.snap->Initialize(4);
        EXPECT_FLOAT_EQ(rig.Offset(4), 0.0f);
        rig.snap->GoToNextPanel();
        EXPECT_EQ(rig.selected, 1);
        rig.Frame(120);
        if (!wrap) {
            EXPECT_EQ(rig.snap->TargetPanel(), 4);
            EXPECT_EQ(rig.snap->CurrentPanel(), 4);
            EXPECT_NEAR(rig.Offset(4), 0.0f, 0.01f);
            EXPECT_EQ(rig.changed, 0);
            continue;
        }
        EXPECT_EQ(rig.scroll->movementType, engine::ScrollRect::MovementType::Unrestricted);
        EXPECT_EQ(rig.snap->TargetPanel(), 0);
        EXPECT_EQ(rig.snap->CurrentPanel(), 0);
        EXPECT_EQ(rig.changed, 1);
        const float expected[] = {0.0f, 400.0f, 800.0f, -800.0f, -400.0f};
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(rig.Offset(i), expected[i], 0.5f) << "panel " << i;
        }
        // And back from panel 0 to the last one.
        rig.snap->GoToPreviousPanel();
        rig.Frame(120);
        EXPECT_EQ(rig.snap->CurrentPanel(), 4);
        EXPECT_NEAR(rig.Offset(4), 0.0f, 0.5f);
    }
}

TEST(UIScrollSnap, PreviousOnTheFirstPanelStaysWithoutWrapping) {
    PagerRig rig;
    rig.snap->Initialize(0);
    rig.snap->GoToPreviousPanel();
    rig.Frame(30);
    EXPECT_EQ(rig.snap->TargetPanel(), 0);
    EXPECT_NEAR(rig.Offset(0), 0.0f, 0.01f);
}

// The panel changes once, in the first frame the target is within a tenth
// of the view's width (40) of the centre; every snapping frame before that
// raises OnPanelChanging. From 800 away, each frame covers a sixth of what
// is left: 800 × (5/6)^k < 40 first at k = 17.
TEST(UIScrollSnap, ThePanelChangesOnceNearTheCentreAndIsChangingUntilThen) {
    PagerRig rig;
    rig.snap->Initialize(0);
    rig.snap->GoToPanel(2);
    int changedAt = 0;
    for (int frame = 1; frame <= 40; ++frame) {
        const int before = rig.changing;
        rig.Frame();
        if (rig.changed == 1 && changedAt == 0) {
            changedAt = frame;
            EXPECT_LT(std::fabs(rig.Offset(2)), 40.0f);
            EXPECT_EQ(rig.changing, before) << "the changing frame is not also a change";
        } else if (changedAt == 0) {
            EXPECT_EQ(rig.changing, before + 1) << "frame " << frame;
            EXPECT_EQ(rig.snap->CurrentPanel(), 0) << "frame " << frame;
            EXPECT_GE(std::fabs(rig.Offset(2)), 40.0f);
        }
    }
    EXPECT_EQ(changedAt, 17);
    EXPECT_EQ(rig.changing, 16);
    EXPECT_EQ(rig.changed, 1);
    EXPECT_EQ(rig.snap->CurrentPanel(), 2);
    rig.Frame(60);
    EXPECT_NEAR(rig.Offset(2), 0.0f, 0.01f);
    EXPECT_EQ(rig.changing, 16);
}

// A drag of the strip to the left from panel 1, let go with speed or after
// the finger came to rest. Without speed every snap target settles on the
// nearest panel; a flick to the left with Next goes on to panel 2.
struct ReleaseCase {
    const char* name;
    UIScrollSnap::SnapTarget target;
    bool flick;
    int settlesOn;
};

class UIScrollSnapRelease : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(UIScrollSnapRelease, SettlesByTheSnapTarget) {
    const ReleaseCase& c = GetParam();
    PagerRig rig;
    rig.snap->snapTarget = c.target;
    rig.snap->Initialize(1);
    rig.scroll->inertia = false;
    rig.Press({300, 625});
    for (int x = 270; x >= 150; x -= 30) {
        rig.MoveTo({static_cast<float>(x), 625});
    }
    EXPECT_GT(rig.selecting, 0) << "drag steps raise OnPanelSelecting";
    EXPECT_TRUE(rig.scroll->inertia) << "a drag gives the view its inertia back";
    EXPECT_LT(rig.Offset(1), -100.0f);
    if (!c.flick) {
        rig.scroll->StopMovement(); // the finger rested before it lifted
    }
    rig.ResetCounts();
    rig.Lift();
    rig.Frame(120);
    EXPECT_EQ(rig.snap->TargetPanel(), c.settlesOn);
    EXPECT_EQ(rig.snap->CurrentPanel(), c.settlesOn);
    EXPECT_NEAR(rig.Offset(c.settlesOn), 0.0f, 0.01f);
    EXPECT_EQ(rig.selected, 1);
    EXPECT_FALSE(rig.scroll->inertia) << "snapping owns the movement";
}

INSTANTIATE_TEST_SUITE_P(
    UIScrollSnap, UIScrollSnapRelease,
    ::testing::Values(ReleaseCase{"NextAtRest", UIScrollSnap::SnapTarget::Next, false, 1},
                      ReleaseCase{"PreviousAtRest", UIScrollSnap::SnapTarget::Previous, false, 1},
                      ReleaseCase{"NearestAtRest", UIScrollSnap::SnapTarget::Nearest, false, 1},
                      ReleaseCase{"NextFlicked", UIScrollSnap::SnapTarget::Next, true, 2},
                      ReleaseCase{"PreviousFlicked", UIScrollSnap::SnapTarget::Previous, true, 1},
                      ReleaseCase{"NearestFlicked", UIScrollSnap::SnapTarget::Nearest, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UIScrollSnap, APointerHeldDownStopsTheSnap) {
    PagerRig rig;
    rig.snap->Initialize(0);
    rig.snap->GoToPanel(1);
    rig.Frame(2);
    const float moving = rig.ContentX();
    rig.Press({300, 625});
    rig.Frame(5);
    EXPECT_FLOAT_EQ(rig.ContentX(), moving);
    rig.Lift();
    rig.Frame(60);
    EXPECT_EQ(rig.snap->CurrentPanel(), 1);
}

// A paused game has frames of no scaled time: a pager in scaled time stands
// still and measures no speed (rather than dividing by zero), so nothing
// wraps; one in unscaled time goes on. After Initialize(2) panel 3 sits more
// than half the strip left of the centre, which only a movement would wrap.
TEST(UIScrollSnap, APausedGameHoldsAScaledPagerOnly) {
    for (const bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled ? "unscaled" : "scaled");
        PagerRig rig(5, true);
        rig.snap->useUnscaledTime = unscaled;
        rig.snap->Initialize(2);
        ASSERT_LT(rig.Offset(3), -1000.0f);
        std::vector<float> laidOut;
        for (int i = 0; i < 5; ++i) {
            laidOut.push_back(rig.PanelRect(i)->anchoredPosition().x);
        }
        engine::Time::SetTimeScale(0.0f);
        rig.Frame(5);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(rig.PanelRect(i)->anchoredPosition().x, laidOut[static_cast<size_t>(i)]) << "panel " << i;
        }

        rig.snap->GoToPanel(1);
        const float before = rig.ContentX();
        rig.Frame(60);
        EXPECT_TRUE(std::isfinite(rig.ContentX()));
        if (unscaled) {
            EXPECT_EQ(rig.snap->CurrentPanel(), 1);
        } else {
            EXPECT_FLOAT_EQ(rig.ContentX(), before);
            EXPECT_EQ(rig.snap->CurrentPanel(), 2);
            engine::Time::SetTimeScale(1.0f);
            rig.Frame(60);
            EXPECT_EQ(rig.snap->CurrentPanel(), 1);
        }
        EXPECT_NEAR(rig.Offset(1), 0.0f, 0.5f);
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST(UIScrollSnap, TheStepButtonsAreWiredOnceHoweverOftenItIsInitialised) {
    PagerRig rig;
    engine::Button* previous = rig.ButtonAt("Previous", engine::Rect(100, 300, 100, 100));
    engine::Button* next = rig.ButtonAt("Next", engine::Rect(400, 300, 100, 100));
    int otherClicks = 0;
    next->onClick.AddListener([&otherClicks] { ++otherClicks; });
    rig.snap->previousButton = previous;
    rig.snap->nextButton = next;
    rig.snap->Initialize(0);
    rig.snap->Initialize(0);
    rig.TapAt({450, 350});
    EXPECT_EQ(rig.selected, 1);
    EXPECT_EQ(rig.snap->TargetPanel(), 1);
    EXPECT_EQ(otherClicks, 0) << "the button's listeners are replaced";
    rig.Frame(60);
    rig.TapAt({450, 350});
    rig.Frame(60);
    EXPECT_EQ(rig.snap->CurrentPanel(), 2);
    rig.TapAt({150, 350});
    rig.Frame(60);
    EXPECT_EQ(rig.snap->CurrentPanel(), 1);
}

// Indices the panels do not hold are refused with an error and change
// nothing: a starting panel outside them, a target outside them, and a
// removal of a panel the arrays have not laid out (an Add or Remove since
// the last Initialize).
TEST(UIScrollSnap, BadIndicesAreRefusedAndChangeNothing) {
    PagerRig rig;
    kit::LogCapture log;
    rig.snap->Initialize(5);
    rig.snap->Initialize(-1);
    EXPECT_EQ(log.CountContaining("[SimpleScrollSnap] Index must be an integer from 0 to 4."), 2u);
    EXPECT_TRUE(rig.snap->Panels().empty());
    EXPECT_EQ(rig.content->sizeDelta().x, 600.0f) << "the content as the view made it";

    rig.snap->Initialize(1);
    const float centred = rig.ContentX();
    log.Clear();
    rig.snap->GoToPanel(5);
    rig.Frame(10);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "[SimpleScrollSnap] Index must be an integer from 0 to 4."));
    EXPECT_EQ(rig.snap->TargetPanel(), 1);
    EXPECT_EQ(rig.selected, 0);
    EXPECT_FLOAT_EQ(rig.ContentX(), centred);

    // Add: positions 0 to NumberOfPanels.
    engine::GameObject* panelTemplate = engine::UiFactory::CreateImage("Extra", rig.root())->gameObject();
    log.Clear();
    EXPECT_EQ(rig.snap->Add(panelTemplate, 6), nullptr);
    EXPECT_EQ(rig.snap->Add(panelTemplate, -1), nullptr);
    EXPECT_EQ(log.CountContaining("[SimpleScrollSnap] Index must be an integer from 0 to 5."), 2u);
    EXPECT_EQ(rig.snap->NumberOfPanels(), 5);
    engine::GameObject* added = rig.snap->AddToBack(panelTemplate);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->name(), "Extra(Clone)");
    EXPECT_EQ(added->transform()->GetSiblingIndex(), 5);
    EXPECT_EQ(rig.snap->AddToFront(panelTemplate)->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(rig.snap->NumberOfPanels(), 7);

    // Not laid out yet: the last child has no slot in the arrays.
    log.Clear();
    rig.snap->RemoveFromBack();
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "[SimpleScrollSnap] Panel 6 is not laid out"));
    EXPECT_EQ(rig.snap->NumberOfPanels(), 7);
    rig.snap->Remove(7);
    EXPECT_TRUE(log.Contains("[SimpleScrollSnap] Index must be an integer from 0 to 6."));

    // Laid out again, removals work; a second removal of the same slot
    // before the next Initialize is refused.
    rig.snap->Initialize(0);
    log.Clear();
    rig.snap->Remove(2);
    EXPECT_EQ(rig.snap->NumberOfPanels(), 6);
    rig.snap->Remove(2);
    EXPECT_EQ(rig.snap->NumberOfPanels(), 6);
    EXPECT_EQ(log.CountContaining("[SimpleScrollSnap] Panel 2 is not laid out"), 1u);
    rig.Frame(5); // the gone panel is skipped while snapping and wrapping
    rig.snap->Initialize(0);
    EXPECT_EQ(rig.snap->Panels().size(), 6u);
}

TEST(UIScrollSnap, RemovingFromAnEmptyStripIsAnError) {
    PagerRig rig(0);
    kit::LogCapture log;
    rig.snap->Initialize(3); // no panels: nothing to lay out, no error
    rig.snap->RemoveFromFront();
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "[SimpleScrollSnap] There are no panels to remove."));
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    // The first panel of an empty strip goes in whatever the index.
    engine::GameObject* panelTemplate = engine::UiFactory::CreateImage("Only", rig.root())->gameObject();
    EXPECT_NE(rig.snap->Add(panelTemplate, 4), nullptr);
    EXPECT_EQ(rig.snap->NumberOfPanels(), 1);
    rig.Frame(3); // children but nothing laid out: the pager waits
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
}

TEST(UIScrollSnap, AVerticalStripStacksThePanelsUpwards) {
    engine::testing::UiRig rig;
    engine::ScrollRect* scroll = engine::UiFactory::CreateScrollView("Pager", rig.root(), true);
    rig.Place(scroll->rectTransform(), engine::Rect(100, 500, 400, 250));
    engine::RectTransform* content = scroll->content.Get();
    for (int i = 0; i < 3; ++i) {
        engine::UiFactory::CreateImage("Panel" + std::to_string(i), content);
    }
    auto* snap = scroll->gameObject()->AddComponent<UIScrollSnap>();
    EXPECT_EQ(snap->Axis(), UIScrollSnap::MovementAxis::Vertical);
    snap->Initialize(0);
    EXPECT_EQ(content->sizeDelta(), Vector2(400.0f, 750.0f));
    EXPECT_EQ(engine::RectTransform::Of(content->GetChild(2))->anchoredPosition(), Vector2(0.0f, 625.0f));
    snap->GoToNextPanel();
    rig.Frame(60);
    EXPECT_EQ(snap->CurrentPanel(), 1);
    EXPECT_NEAR(engine::RectTransform::Of(content->GetChild(1))->WorldCenter().y, 625.0f, 0.01f);
}

} // namespace
} // namespace Lumarth::UIFramework::UIScrollSnap_test
