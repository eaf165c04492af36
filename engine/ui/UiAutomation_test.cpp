/*
 * Runs UiAutomation against a small scene with a menu and a popup, and compares statuses, exact
 * reasons and click counts. MenuRig builds the scene, the tests act on it mostly by path, and
 * Frame advances the engine so that queued touches land. Refused taps are table-driven: a case
 * prepares a fresh rig and returns the path to tap. The last tests follow held fingers through
 * press, release, a tap alongside and the loss of the element. Click counts mean something only
 * once enough frames have run.
 */
#include "engine/ui/UiAutomation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/testing/UiRig.h"

namespace engine::UiAutomation_test {
namespace {

using testing::UiRig;

// A menu under a popup layer, named as the screen framework names things.
struct MenuRig : UiRig {
    // Members are initialised in the order they are declared, so each parent has to stand above
    // its children: panels before menu, popups before shop, menu before play.
    RectTransform* panels = UiFactory::CreateStretched("PanelLayer", root());
    RectTransform* menu = UiFactory::CreateStretched("MainMenu(Clone)", panels);
    // Created after PanelLayer and therefore the later sibling, which draws on top. The Covered
    // test depends on this order.
    RectTransform* popups = UiFactory::CreateStretched("PopupLayer", root());
    RectTransform* shop = UiFactory::CreateStretched("ShopPopup(Clone)", popups);
    // Spans x 390 to 690 and y 200 to 300, so its centre is the (540, 250) that the tests expect.
    Button* play = ButtonAt("PlayButton", Rect(390, 200, 300, 100), menu);
    // Created in the constructor body because it has to come after Blocker to lie above it.
    Button* buy = nullptr;
    int playClicks = 0;
    int buyClicks = 0;

    MenuRig() {
        // The brackets, like the "(Clone)" suffixes above, let short paths such as
        // "UIFrame/PanelLayer/MainMenu" exercise the loose name matching.
        canvas->gameObject()->SetName("[UIFrame]");
        Text* label = UiFactory::CreateText("Label", play->transform(), "PLAY");
        (void)label;
        CountClicks(play, playClicks);
        // Large enough to lie over PlayButton, so an open shop catches any pointer meant for the
        // menu.
        Panel("Blocker", Rect(0, 0, 1080, 1920), shop);
        buy = ButtonAt("BuyButton", Rect(390, 900, 300, 100), shop);
        CountClicks(buy, buyClicks);
        // With the shop closed, PlayButton is uncovered and paths into the shop lead to inactive
        // objects.
        shop->gameObject()->SetActive(false);
    }
    // An element of the menu at a spot nothing else covers.
    Button* Extra(const std::string& name, Rect area = Rect(100, 1500, 200, 100), Transform* parent = nullptr) {
        // By default the button spans x 100 to 300 and y 1500 to 1600, with its centre at (200,
        // 1550), well away from PlayButton.
        return ButtonAt(name, area, parent ? parent : menu);
    }
};

TEST(UiAutomation, TapsAnElementByItsPathLikeAFinger) {
    MenuRig ui;
    const UiTapResult result = UiAutomation::Tap("UIFrame/PanelLayer/MainMenu/PlayButton");
    ASSERT_TRUE(result) << result.reason;
    EXPECT_EQ(result.target, ui.play->gameObject());
    EXPECT_EQ(result.position, Vector2(540, 250));
    EXPECT_EQ(ui.playClicks, 0) << "the finger lands on the next frame";
    // The finger goes down on the first frame and up on the second, and the click comes with the
    // lift.
    ui.Frame(2);
    EXPECT_EQ(ui.playClicks, 1);
    // A label inside the button is tapped through the button.
    ASSERT_TRUE(UiAutomation::Tap("PlayButton/Label"));
    // The label handles no clicks itself, so the handler found above it is PlayButton and the
    // count goes from 1 to 2.
    ui.Frame(2);
    EXPECT_EQ(ui.playClicks, 2);
}

TEST(UiAutomation, SomethingDrawnAboveIsReported) {
    MenuRig ui;
    ui.shop->gameObject()->SetActive(true);
    // Spells every name exactly, whereas the tap on BuyButton below uses the loose forms.
    const UiTapResult covered = UiAutomation::Tap("[UIFrame]/PanelLayer/MainMenu(Clone)/PlayButton");
    EXPECT_EQ(covered.status, UiTapStatus::Covered);
    EXPECT_EQ(covered.reason, "'[UIFrame]/PanelLayer/MainMenu(Clone)/PlayButton' is covered at (540, 250) by "
                              "'[UIFrame]/PopupLayer/ShopPopup(Clone)/Blocker', drawn above it");
    ASSERT_TRUE(UiAutomation::Tap("UIFrame/PopupLayer/ShopPopup/BuyButton"));
    ui.Frame(2);
    EXPECT_EQ(ui.buyClicks, 1);
    // Still zero, because the covered tap was refused before any touch was queued.
    EXPECT_EQ(ui.playClicks, 0);
}

// `name` becomes the suffix of the generated test name, so GoogleTest needs it to be unique and
// made of letters, digits or underscores.
struct RefusalCase {
    const char* name;
    std::function<std::string(MenuRig&)> setup; // returns the path to tap
    UiTapStatus status;
    const char* reason;
};

class TapRefused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(TapRefused, SaysWhy) {
    // Each case gets its own rig, so what one setup changes cannot reach the next.
    MenuRig ui;
    const std::string path = GetParam().setup(ui);
    const UiTapResult result = UiAutomation::Tap(path);
    EXPECT_EQ(result.status, GetParam().status);
    EXPECT_EQ(result.reason, GetParam().reason);
    // Two frames would complete a tap, so a count of zero afterwards shows that none was queued.
    ui.Frame(2);
    EXPECT_EQ(ui.playClicks, 0) << "a refused tap puts no finger down";
}

// Check reports the first test that fails, so a setup must leave all the earlier ones passing to
// reach its own status. Reordering the tests in Check, or rewording a reason, shows up here.
INSTANTIATE_TEST_SUITE_P(
    UiAutomation, TapRefused,
    ::testing::Values(
        RefusalCase{"NoSuchChild", [](MenuRig&) { return "UIFrame/PanelLayer/MainMenu/SettingsButton"; },
                    UiTapStatus::NotFound,
                    "no 'SettingsButton' under '[UIFrame]/PanelLayer/MainMenu(Clone)' (children: PlayButton)"},
        RefusalCase{"NoSuchRoot", [](MenuRig&) { return "Frame/PlayButton"; }, UiTapStatus::NotFound,
                    "nothing is named 'Frame'"},
        RefusalCase{"ScreenClosed", [](MenuRig&) { return "ShopPopup/BuyButton"; }, UiTapStatus::Inactive,
                    "'[UIFrame]/PopupLayer/ShopPopup(Clone)/BuyButton' is inactive "
                    "('[UIFrame]/PopupLayer/ShopPopup(Clone)' is switched off)"},
        RefusalCase{"InputSwitchedOff",
                    [](MenuRig& u) {
                        // The canvas itself stays enabled, so Check gets past NotOnCanvas and
                        // stops at the ray caster.
                        u.canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false);
                        return "PlayButton";
                    },
                    UiTapStatus::InputOff,
                    "input to canvas '[UIFrame]' is switched off (its ray caster is disabled)"},
        RefusalCase{"NotInteractable",
                    [](MenuRig& u) {
                        // This is the control's own flag, so the expected reason names no canvas
                        // group.
                        u.play->SetInteractable(false);
                        return "PlayButton";
                    },
                    UiTapStatus::NotInteractable, "'[UIFrame]/PanelLayer/MainMenu(Clone)/PlayButton' is not interactable"},
        RefusalCase{"GroupNotInteractable",
                    [](MenuRig& u) {
                        // The button's own flag stays on, so the group is blamed. The path ends at
                        // Label, yet the reason names PlayButton, the handler above it.
                        u.menu->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
                        return "PlayButton/Label";
                    },
                    UiTapStatus::NotInteractable,
                    "'[UIFrame]/PanelLayer/MainMenu(Clone)/PlayButton' is not interactable (canvas group "
                    "'[UIFrame]/PanelLayer/MainMenu(Clone)')"},
        RefusalCase{"FadedOut",
                    [](MenuRig& u) {
                        // The group sits on the menu, not on the button, so the reason has to name
                        // the ancestor that hides it.
                        u.menu->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0);
                        return "PlayButton";
                    },
                    UiTapStatus::Invisible,
                    "'[UIFrame]/PanelLayer/MainMenu(Clone)/PlayButton' is faded out (alpha 0 from canvas group "
                    "'[UIFrame]/PanelLayer/MainMenu(Clone)')"},
        RefusalCase{"PassesPointers",
                    [](MenuRig& u) {
                        // The group is still visible and interactable, which leaves pointer
                        // blocking as the one thing that fails.
                        u.menu->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
                        return "PlayButton";
                    },
                    UiTapStatus::PassesPointers,
                    "pointers pass through '[UIFrame]/PanelLayer/MainMenu(Clone)/PlayButton' (canvas group "
                    "'[UIFrame]/PanelLayer/MainMenu(Clone)' does not block raycasts)"},
        RefusalCase{"OffScreen",
                    [](MenuRig& u) {
                        // The centre is at x = 1100 + 200 / 2 = 1200 and y = 100 + 100 / 2 = 150,
                        // past the right edge.
                        u.Extra("Far", Rect(1100, 100, 200, 100));
                        return "Far";
                    },
                    UiTapStatus::OffScreen, "'[UIFrame]/PanelLayer/MainMenu(Clone)/Far' is off screen (centre (1200, 150))"},
        RefusalCase{"ScaledToNothing",
                    [](MenuRig& u) {
                        // Zero scale draws all corners into one point, so the area is 0 and falls
                        // below the 1e-3 limit.
                        u.play->transform()->SetLocalScale(Vector3(0.0f));
                        return "PlayButton";
                    },
                    UiTapStatus::Invisible, "'[UIFrame]/PanelLayer/MainMenu(Clone)/PlayButton' has no size on screen"},
        RefusalCase{"ClippedByAMask",
                    [](MenuRig& u) {
                        // The strip is only 50 high and the button starts at y 60, so the button's
                        // centre is outside the strip but still on screen. Otherwise the
                        // off-screen test would answer before the masks are asked.
                        RectTransform* strip = u.Panel("Strip", Rect(0, 1400, 1080, 50), u.menu);
                        strip->gameObject()->AddComponent<RectMask2D>();
                        u.Extra("Clipped", Rect(100, 60, 200, 100), strip);
                        return "Strip/Clipped";
                    },
                    UiTapStatus::Invisible,
                    "'[UIFrame]/PanelLayer/MainMenu(Clone)/Strip/Clipped' is clipped by the mask of "
                    "'[UIFrame]/PanelLayer/MainMenu(Clone)/Strip'"},
        RefusalCase{"NothingHandlesIt",
                    [](MenuRig& u) {
                        // A plain panel has no click or down handler, and neither have the objects
                        // above it.
                        u.Panel("Picture", Rect(100, 1500, 200, 100), u.menu);
                        return "MainMenu/Picture";
                    },
                    UiTapStatus::NothingHandlesIt,
                    "nothing on or above '[UIFrame]/PanelLayer/MainMenu(Clone)/Picture' reacts to a tap"},
        RefusalCase{"NoRaycastTarget",
                    [](MenuRig& u) {
                        // The button would still handle a tap, so the handler tests pass. The ray
                        // ignores its image, though, and nothing else at that spot catches it.
                        u.Extra("Flat")->GetComponent<Image>()->raycastTarget = false;
                        return "Flat";
                    },
                    UiTapStatus::NotHit,
                    "nothing catches a pointer at the centre (200, 1550) of "
                    "'[UIFrame]/PanelLayer/MainMenu(Clone)/Flat' (no raycast target there)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UiAutomation, FindPrefersAnActiveMatchAndPathOfNamesIt) {
    MenuRig ui;
    // Two menus now share one name under the same parent, so "MainMenu/PlayButton" matches two
    // buttons.
    RectTransform* second = UiFactory::CreateStretched("MainMenu(Clone)", ui.panels);
    Button* other = ui.ButtonAt("PlayButton", Rect(0, 0, 10, 10), second);
    // The menu created first is the one switched off, so taking simply the first match would
    // return the wrong button.
    ui.menu->gameObject()->SetActive(false);
    EXPECT_EQ(UiAutomation::Find("MainMenu/PlayButton"), other->gameObject());
    // The text is the same as for the button in the first menu: a path does not tell equally named
    // siblings apart.
    EXPECT_EQ(UiAutomation::PathOf(other->gameObject()), "[UIFrame]/PanelLayer/MainMenu(Clone)/PlayButton");
    EXPECT_EQ(UiAutomation::Find("ShopPopup/BuyButton"), nullptr);
    EXPECT_EQ(UiAutomation::Find("ShopPopup/BuyButton", true), ui.buy->gameObject());
}

TEST(UiAutomation, PressHoldsAFingerOnTheElementAndOnlyTheReleaseClicks) {
    MenuRig ui;
    ui.play->gameObject()->AddComponent<testing::EventLog>();
    const UiTapResult pressed = UiAutomation::Press("UIFrame/PanelLayer/MainMenu/PlayButton");
    ASSERT_TRUE(pressed) << pressed.reason;
    EXPECT_EQ(pressed.reason, "press '[UIFrame]/PanelLayer/MainMenu(Clone)/PlayButton' at (540, 250)");
    // Turns the hold time into frames. The cast drops the fraction, and the five extra frames make
    // up for it and for the frame on which the finger lands: a hold time of 0.5 at a Dt of 0.25
    // would give 2 + 5 = 7.
    const float holdFrames = ui.engine.Service<EventSystem>().holdTime / UiRig::Dt;
    ui.Frame(static_cast<int>(holdFrames) + 5);
    EXPECT_TRUE(ui.play->IsPressed());
    // Take also empties the log, so the later call lists just the events that follow the release.
    EXPECT_EQ(ui.Take(), (testing::Lines{"PlayButton.Down", "PlayButton.Hold"}));
    EXPECT_EQ(ui.playClicks, 0) << "no click while the finger stays down";

    // A shorter path to the same button. Holds are compared by object, so the different spelling
    // does not get past the refusal.
    const UiTapResult again = UiAutomation::Press("PlayButton");
    EXPECT_EQ(again.status, UiTapStatus::AlreadyHeld);
    EXPECT_EQ(again.reason, "'[UIFrame]/PanelLayer/MainMenu(Clone)/PlayButton' is held already");

    ASSERT_TRUE(UiAutomation::Release("UIFrame/PanelLayer/MainMenu/PlayButton"));
    ui.Frame(2); // up on the first, gone from the touches on the second
    EXPECT_EQ(ui.Take(), (testing::Lines{"PlayButton.Up", "PlayButton.Click"}));
    EXPECT_EQ(ui.playClicks, 1);
    EXPECT_EQ(ui.input.TouchCount(), 0);
}

TEST(UiAutomation, ATapWhileAFingerIsHeldTakesAFingerOfItsOwn) {
    MenuRig ui;
    // Lets the tap's finger act while the held one is still down.
    ui.input.SetMultiTouchEnabled(true);
    int otherClicks = 0;
    UiRig::CountClicks(ui.Extra("Other"), otherClicks);
    // On one frame, before the held finger has even landed.
    ASSERT_TRUE(UiAutomation::Press("PlayButton"));
    // No touch is on the screen yet, but Press has recorded finger 0, so the tap takes finger 1.
    ASSERT_TRUE(UiAutomation::Tap("Other"));
    ui.Frame(3);
    EXPECT_EQ(otherClicks, 1);
    // Still pressed, so lifting the tap's finger left the held one alone.
    EXPECT_TRUE(ui.play->IsPressed());
    EXPECT_EQ(ui.playClicks, 0);
}

TEST(UiAutomation, PressIsRefusedAsATapIsAndReleaseNeedsAPress) {
    MenuRig ui;
    ui.play->SetInteractable(false);
    const UiTapResult refused = UiAutomation::Press("PlayButton");
    EXPECT_EQ(refused.status, UiTapStatus::NotInteractable);
    // Press hands back the refusal of Check unchanged.
    EXPECT_EQ(refused.reason, UiAutomation::Check("PlayButton").reason);
    ui.Frame(2);
    EXPECT_EQ(ui.input.TouchCount(), 0) << "a refused press puts no finger down";

    const UiTapResult unheld = UiAutomation::Release("PlayButton");
    EXPECT_EQ(unheld.status, UiTapStatus::NotHeld);
    // The path appears as it was given, not as the full path, because no hold was found to take
    // one from.
    EXPECT_EQ(unheld.reason, "no finger of Press holds 'PlayButton'");

    // Turned off while held: the finger still comes up, without a click.
    ui.play->SetInteractable(true);
    ASSERT_TRUE(UiAutomation::Press("PlayButton"));
    ui.Frame();
    // Release does not run Check, so a control that has been turned off cannot keep the finger
    // down.
    ui.play->SetInteractable(false);
    ASSERT_TRUE(UiAutomation::Release("PlayButton"));
    ui.Frame(2);
    EXPECT_EQ(ui.input.TouchCount(), 0);
    EXPECT_EQ(ui.playClicks, 0);
    EXPECT_EQ(UiAutomation::Release("PlayButton").status, UiTapStatus::NotHeld) << "released once";
}

TEST(UiAutomation, AFingerOnADestroyedElementIsLiftedByThePathItWasPressedAt) {
    MenuRig ui;
    ASSERT_TRUE(UiAutomation::Press("MainMenu/PlayButton"));
    ui.Frame();
    GameObject::Destroy(ui.play->gameObject());
    // Gives the destruction a frame to take effect; the assertion below confirms that the path no
    // longer finds anything.
    ui.Frame();
    ASSERT_EQ(UiAutomation::Find("MainMenu/PlayButton", true), nullptr);
    // Matches on the text given to Press. The element's own recorded path starts at "[UIFrame]"
    // and would not equal this short form.
    EXPECT_TRUE(UiAutomation::Release("MainMenu/PlayButton"));
    ui.Frame(2);
    EXPECT_EQ(ui.input.TouchCount(), 0);
}

} // namespace
} // namespace engine::UiAutomation_test
