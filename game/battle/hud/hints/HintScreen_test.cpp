/*
 * Opens the hint screen through the UI manager, steps time and reads the colours, texts and letter
 * fades due at each moment. The fixture's Open hooks the props' OnClosed and OnContinue to two
 * counters, which lets a test tell a tap that only continued from one that also closed the screen.
 * The step lengths are chosen against the screen's own timing: the intro ends at 0.85 s, the
 * letters follow one by one, and a tap counts from 1.8 s on. The last test checks the letter count
 * by itself, with no screen.
 */
#include "game/battle/hud/hints/HintScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/battle/hud/hints/TextLetterAnimator.h"
#include "game/battle/hud/testing/HudScreensRig.h"
#include "game/battle/hud/types/IHintScreen.h"
#include "kit/core/Log.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Core::UI::HintScreen_test {
namespace {

using ::Game::CharacterType;
using Testing::HudScreensRig;

// The hint screen in the battle's panel layer, opened through the UI
// manager as its owners open it; 50 frames a second.
class HintScreenTest : public ::testing::Test {
protected:
    void SetUp() override { rig.Start(); }

    // The defaults give a dimmed, tappable background, a middle box and no override, so the
    // speaker is drawn at random.
    std::shared_ptr<HintScreenProps> Props(bool showBg = true,
                                           HintBoxVerticalAlignment box = HintBoxVerticalAlignment::Middle,
                                           bool hasOverride = false, CharacterType character = CharacterType::None,
                                           std::string text = "Dive, dive!") {
        return std::make_shared<HintScreenProps>(std::move(text), showBg, box, hasOverride, character);
    }
    HintScreen& Open(const std::shared_ptr<HintScreenProps>& props) {
        props->OnClosed = [this] { ++closes; };
        // The handle goes into a member because a local one would end with this call, before the
        // test has tapped anything.
        continues = props->OnContinue.AsObservable().Subscribe([this](kit::Unit) { ++continued; });
        // The manager hands back the interface; the tests need the concrete class to reach its
        // public fields.
        auto* screen = dynamic_cast<HintScreen*>(rig.ui->Open<IHintScreen>(props));
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    void StepSeconds(float seconds) { rig.hud.StepSeconds(seconds); }
    bool IsOpen() { return rig.ui->IsOpen<IHintScreen>(); }
    // A player's tap on the background, with the frames it takes to land.
    engine::UiTapResult TapBackground(HintScreen& screen) {
        // The result is taken before the frames are stepped and says whether the tap could be made
        // at all; what it caused is read from the counters afterwards.
        engine::UiTapResult tap = engine::UiAutomation::Tap(screen._bgButton->gameObject());
        rig.Step(3);
        return tap;
    }

    HudScreensRig rig{[](engine::Engine& engine) {
        return std::vector<Lumarth::UIFramework::ScreenInfo>{HintScreen::RegisterTemplate(engine)};
    }};
    // Both counters run on over all openings of one test; nothing resets them between two calls of
    // Open.
    int closes = 0;
    int continued = 0;
    kit::Disposable continues;
};

TEST_F(HintScreenTest, TheBackgroundContinuesOnlyOnceTheContinueLabelHasFadedIn) {
    HintScreen& screen = Open(Props());
    EXPECT_TRUE(screen._bgButton->gameObject()->activeSelf());
    EXPECT_EQ(screen._hintText->text(), "Dive, dive!");
    EXPECT_FALSE(screen._bgButton->interactable());

    // The intro: background, box and portrait fade in, the portrait rises.
    StepSeconds(1.0f);
    // At 1.0 s the intro, which ends at 0.85 s, is over: 0.3 is the background's final dimming,
    // not a fade caught halfway.
    EXPECT_NEAR(screen._bgButton->gameObject()->GetComponent<engine::Image>()->color().a, 0.3f, 1e-4f);
    EXPECT_NEAR(screen._hintBgImage->color().a, 1.0f, 1e-4f);
    EXPECT_NEAR(screen._portrait->color().a, 1.0f, 1e-4f);
    EXPECT_NEAR(screen._portraitTransform->anchoredPosition().y, 10.0f, 1e-3f);
    EXPECT_LT(screen._continueText->color().a, 0.01f);

    // A tap within the first 1.8 s does nothing.
    StepSeconds(0.6f);
    // 1.0 + 0.6 s makes 1.6 s, and the three frames of the tap add 0.06 s, so even the last of
    // them lies before 1.8 s.
    EXPECT_FALSE(TapBackground(screen).ok());
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(continued, 0);

    // Together with the frames of the refused tap this reaches 1.96 s, past the 1.8 s at which the
    // label is in.
    StepSeconds(0.3f);
    EXPECT_NEAR(screen._continueText->color().a, 1.0f, 1e-4f);
    ASSERT_TRUE(TapBackground(screen).ok()) << engine::UiAutomation::Check(screen._bgButton->gameObject()).reason;
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(IsOpen()) << "AutoClose closes it";
    EXPECT_EQ(closes, 1);
}

TEST_F(HintScreenTest, WithoutTheBackgroundNothingContinuesItUntilItsOwnerClosesIt) {
    HintScreen& screen = Open(Props(false));
    EXPECT_FALSE(screen._bgButton->gameObject()->activeSelf());
    // More than twice the 1.8 s after which the label would have shown, so a late fade cannot hide
    // behind the wait.
    StepSeconds(4.0f);
    EXPECT_FALSE(engine::UiAutomation::Check(screen._bgButton->gameObject()).ok());
    EXPECT_LT(screen._continueText->color().a, 0.01f) << "no continue label fades in";
    EXPECT_NEAR(screen._hintBgImage->color().a, 1.0f, 1e-4f) << "the box shows all the same";
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(continued, 0);
    // A close by the owner also raises OnClosed, though OnContinue never fired.
    rig.ui->Close<IHintScreen>();
    EXPECT_EQ(closes, 1);
}

TEST_F(HintScreenTest, LettersFadeInOneByOneAfterTheIntro) {
    HintScreen& screen = Open(Props(true, HintBoxVerticalAlignment::Middle, false, CharacterType::None, "Go on"));
    TextLetterAnimator* letters = screen.LetterAnimator();
    ASSERT_NE(letters, nullptr);
    StepSeconds(0.8f);
    EXPECT_EQ(screen._hintText->color().a, 0.0f) << "the text stays hidden through the intro";
    // The intro ends at 0.85 s; letter k is in at 0.85 + 0.15 + 0.035 k + 0.15.
    StepSeconds(0.22f);
    ASSERT_EQ(letters->VisibleLetterCount(), 4) << "the space gets no slot";
    EXPECT_GT(letters->LetterAlpha(0), 0.0f);
    EXPECT_LT(letters->LetterAlpha(3), letters->LetterAlpha(0));
    // At 1.42 s the last letter, k = 3, has been in since 0.85 + 0.15 + 0.105 + 0.15 = 1.255 s.
    StepSeconds(0.4f);
    EXPECT_EQ(letters->ShownLetterCount(), 4);
}

TEST_F(HintScreenTest, UpdateTextAnimatedHidesTheOldTextAndFadesTheNewOneInAfterAFifteenthOfASecond) {
    std::shared_ptr<HintScreenProps> props = Props();
    // Without this the tap below would close the screen, and there would be no open text left to
    // replace.
    props->AutoClose = false;
    HintScreen& screen = Open(props);
    // Ten letters need 0.85 + 0.15 + 9 x 0.035 + 0.15 = 1.465 s, and the tap needs 1.8 s; 2.0 s
    // covers both.
    StepSeconds(2.0f);
    TextLetterAnimator* letters = screen.LetterAnimator();
    ASSERT_EQ(letters->ShownLetterCount(), 10) << "punctuation shows, the space does not";
    ASSERT_TRUE(TapBackground(screen).ok());
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(IsOpen()) << "without AutoClose the owner decides";

    screen.UpdateTextAnimated("Fire");
    EXPECT_EQ(screen._hintText->text(), "Fire");
    EXPECT_EQ(letters->VisibleLetterCount(), 4);
    EXPECT_EQ(letters->ShownLetterCount(), 0) << "the old text is gone at once";
    // The new letters start after 0.15 s, so at 0.1 s the first one is still at exactly zero.
    StepSeconds(0.1f);
    EXPECT_EQ(letters->LetterAlpha(0), 0.0f);
    // The last of the four is in at 0.15 + 3 x 0.035 + 0.15 s.
    StepSeconds(0.36f);
    EXPECT_EQ(letters->ShownLetterCount(), 4);
}

TEST_F(HintScreenTest, TheBoxSitsAtItsAnchor) {
    struct Case {
        HintBoxVerticalAlignment box;
        engine::Vector2 anchor;
    };
    for (const Case& c : {Case{HintBoxVerticalAlignment::Top, {0.5f, 0.75f}},
                          Case{HintBoxVerticalAlignment::Middle, {0.5f, 0.5f}},
                          Case{HintBoxVerticalAlignment::Bottom, {0.5f, 0.2f}}}) {
        HintScreen& screen = Open(Props(true, c.box));
        // With both anchors on one point and no offset from it, the box sits exactly at that point
        // whatever the screen's size.
        EXPECT_EQ(screen._hintBg->anchorMin(), c.anchor);
        EXPECT_EQ(screen._hintBg->anchorMax(), c.anchor);
        EXPECT_EQ(screen._hintBg->anchoredPosition(), engine::Vector2(0.0f));
        // Closed before the next case, so that each alignment goes through an opening of its own.
        rig.ui->Close<IHintScreen>();
    }
}

TEST_F(HintScreenTest, AnAlignmentOutsideTheThreeFailsTheOpeningAndBlocksNothing) {
    kit::LogCapture log;
    std::shared_ptr<HintScreenProps> bad = Props(true, static_cast<HintBoxVerticalAlignment>(3));
    bad->OnClosed = [this] { ++closes; };
    // Goes straight to the manager, since the fixture's Open expects a screen back and this
    // opening is refused.
    rig.ui->Open<IHintScreen>(bad);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error,
                             "HintScreen: the hint box alignment 3 is none of Top, Middle and Bottom"));
    // The screens still take a finger.
    HintScreen& screen = Open(Props());
    // Past the 1.8 s again: a tap that lands now shows that the refused opening left no input
    // block behind.
    StepSeconds(1.9f);
    EXPECT_TRUE(TapBackground(screen).ok());
    EXPECT_EQ(continued, 1);
}

TEST_F(HintScreenTest, ARandomSpeakerIsNeverTheOneWhoSpeaksOnlyByOverride) {
    // A fixed seed makes the sixty draws the same in every run.
    kit::EngineRandom::Shared().InitState(11);
    std::set<CharacterType> drawn;
    for (int i = 0; i < 60; ++i) {
        HintScreen& screen = Open(Props());
        drawn.insert(screen.ShownCharacter());
        rig.ui->Close<IHintScreen>();
    }
    // Comparing whole sets asks for two things: the soldier is absent, and each of the other three
    // was drawn at least once.
    EXPECT_EQ(drawn, (std::set<CharacterType>{CharacterType::YoungWomanCaptain1, CharacterType::Radio1,
                                              CharacterType::OldMaleCaptain1}));

    HintScreen& soldier =
        Open(Props(true, HintBoxVerticalAlignment::Top, true, CharacterType::YoungMaleSoldier1));
    EXPECT_EQ(soldier.ShownCharacter(), CharacterType::YoungMaleSoldier1);
    EXPECT_TRUE(soldier._portrait->gameObject()->activeSelf());
    EXPECT_EQ(soldier._portrait->sprite(), soldier._characterSprites[CharacterType::YoungMaleSoldier1].Get());
}

TEST_F(HintScreenTest, ASpeakerWithoutASpriteHidesThePortraitAndKeepsTheText) {
    HintScreen& first = Open(Props());
    rig.ui->Close<IHintScreen>();
    // Erased on the closed screen: the test counts on the next Open bringing back the same
    // instance, with its sprite map still lacking this character.
    first._characterSprites.erase(CharacterType::Radio1);
    HintScreen& screen = Open(Props(true, HintBoxVerticalAlignment::Top, true, CharacterType::Radio1));
    EXPECT_FALSE(screen._portrait->gameObject()->activeSelf());
    StepSeconds(2.0f);
    EXPECT_EQ(screen._hintText->text(), "Dive, dive!");
    EXPECT_EQ(screen.LetterAnimator()->ShownLetterCount(), 10);
}

TEST(TextLetterAnimator, CountsVisibleLettersOncePerCodePoint) {
    struct Case {
        const char* text;
        int letters;
    };
    // Whitespace of any kind here counts nothing, the two-byte no-break space included, while
    // punctuation counts: six letters, a comma and three letters make 10. In the last case the
    // lone lead byte counts as one and does not swallow the space after it, so with the x the
    // result is 2.
    for (const Case& c : {Case{"", 0}, Case{"Tap", 3}, Case{"a b\tc\nd", 4}, Case{"   ", 0},
                          Case{"Привет, мир", 10}, Case{"日本 海", 3}, Case{"a\xC2\xA0" "b", 2},
                          // A broken sequence counts byte by byte.
                          Case{"\xC3 x", 2}}) {
        EXPECT_EQ(TextLetterAnimator::CountVisibleLetters(c.text), c.letters) << c.text;
    }
}

} // namespace
} // namespace Game::Core::UI::HintScreen_test
