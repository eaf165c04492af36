/*
 * Drives the top pane through a running menu: MenuRig opens the menu, the pane is found by its
 * interface, and stack changes, bus signals or direct clicks act on it while simulated frames
 * pass. The checks read what a player would notice, such as whether a button is shown, whether it
 * can be pressed and where the profile sits. The slide test instead builds its panel by hand and
 * uses the rig only to step time. Each test makes its own rig, so no screen or signal state
 * carries over between them.
 */
#include "game/menus/main/TopPaneHUD.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "game/core/flow/ActionPair.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/ITopPanelHUD.h"
#include "game/core/ui/UITransition.h"
#include "game/core/util/StandInLog.h"
#include "game/menus/main/RankViewController.h"
#include "game/menus/main/testing/MenuRig.h"
#include "kit/core/Log.h"

namespace Game::Menus::TopPaneHUD_test {
namespace {

using Testing::ISecondSection;
using Testing::MenuRig;

// Returns null when no top panel is open or it is of another type, so callers must assert before
// using it. The check in here is an EXPECT because gtest's fatal ASSERT macros work only in
// functions returning void.
TopPaneHUD* OpenPane(MenuRig& rig) {
    rig.OpenMenu();
    Core::ITopPanelHUD* hud = nullptr;
    EXPECT_TRUE(rig.ui->TryGetScreen<Core::ITopPanelHUD>(hud));
    return dynamic_cast<TopPaneHUD*>(hud);
}

// Finishes at once and remembers what it played.
class RecordingTransition final : public Lumarth::UIFramework::UITransition {
public:
    // Kept in call order, so comparing the whole list also catches a transition played twice.
    std::vector<std::string> played;
    void AnimateOpen(engine::Transform*, std::function<void()> done) override {
        played.push_back("open");
        // Calling back before returning means that whatever the pane does after an animation has
        // already happened when its own call returns.
        done();
    }
    void AnimateClose(engine::Transform*, std::function<void()> done) override {
        played.push_back("close");
        done();
    }
    void Abort() override {}
};

TEST(TopPaneHUD, WithATransitionTheBackButtonAnimatesInOnlyOverTwoScreensAndOutAlways) {
    MenuRig rig;
    TopPaneHUD* pane = OpenPane(rig);
    ASSERT_NE(pane, nullptr);
    auto* transition = pane->gameObject()->AddComponent<RecordingTransition>();
    // Set only after the pane has opened, so the record holds nothing from the opening itself.
    pane->_backButtonTransition = transition;
    engine::GameObject* back = pane->_backButton->gameObject();
    pane->SetBackButtonState(true);
    EXPECT_TRUE(transition->played.empty()) << "only the menu on the stack: nothing plays";
    EXPECT_FALSE(back->activeSelf());

    // The test does not call SetBackButtonState here: the change of the stack alone must bring the
    // button in, and closing the section must take it out.
    rig.ui->Open<ISecondSection>();
    rig.Step(30);
    EXPECT_EQ(transition->played, (std::vector<std::string>{"open"}));
    EXPECT_TRUE(back->activeSelf());
    rig.ui->Close<ISecondSection>();
    rig.Step(30);
    EXPECT_EQ(transition->played, (std::vector<std::string>{"open", "close"}));
    EXPECT_FALSE(back->activeSelf()) << "switched off once the close has played";
}

TEST(TopPaneHUD, TheBackButtonShowsOnlyWhileASecondScreenIsOnTheStack) {
    MenuRig rig;
    // Starts before the pane opens, so the error check at the end covers the opening as well as
    // the steps below.
    kit::LogCapture log;
    TopPaneHUD* pane = OpenPane(rig);
    ASSERT_NE(pane, nullptr);
    EXPECT_NE(dynamic_cast<MenuTopPane*>(pane), nullptr) << "leagues fused by default: the pane with their place";
    EXPECT_TRUE(rig.ui->IsOpen<Core::ITopPanelHUD>());
    engine::GameObject* back = pane->_backButton->gameObject();
    EXPECT_FALSE(back->activeSelf());
    // The overload taking a state must obey the same two-screen rule as the one taking a bool.
    pane->SetBackButtonState(TopPanelButtonState::Active);
    EXPECT_FALSE(back->activeSelf()) << "only the menu on the stack";

    rig.ui->Open<ISecondSection>();
    rig.Step(30);
    EXPECT_TRUE(back->activeSelf());
    EXPECT_TRUE(pane->_backButton->interactable());

    Core::TopPanelInteractionStateSignal blocked;
    blocked.ButtonState = TopPanelButtonState::Blocked;
    // The back button follows the signal only when it is included; the pane's other buttons are
    // covered by the next test.
    blocked.IncludeBackButton = true;
    rig.bus->Fire(blocked);
    EXPECT_TRUE(back->activeSelf()) << "blocked still shows";
    EXPECT_FALSE(pane->_backButton->interactable());

    rig.ui->Close<ISecondSection>();
    rig.Step(30);
    EXPECT_FALSE(back->activeSelf());
    for (const kit::LogEntry& entry : log.Entries()) {
        EXPECT_NE(entry.level, kit::LogLevel::Error) << entry.message;
    }
}

TEST(TopPaneHUD, TheInteractionStateSwitchesThePanesButtonsTogether) {
    MenuRig rig;
    TopPaneHUD* pane = OpenPane(rig);
    ASSERT_NE(pane, nullptr);
    engine::Button* shop = engine::UiFactory::CreateButton("Shop", pane->transform());
    // The null entry checks that an unset reference in the list is passed over rather than
    // dereferenced.
    pane->interactableButtons = {shop, nullptr};
    struct Case {
        TopPanelButtonState state;
        bool shown;
        bool interactable;
    };
    // Active comes last so that it has to undo both earlier states: shown again after Hidden,
    // pressable again after Blocked. The Hidden row's interactable value is not compared.
    const Case cases[] = {{TopPanelButtonState::Hidden, false, true},
                          {TopPanelButtonState::Blocked, true, false},
                          {TopPanelButtonState::Active, true, true}};
    for (const Case& c : cases) {
        Core::TopPanelInteractionStateSignal signal;
        signal.ButtonState = c.state;
        rig.bus->Fire(signal);
        EXPECT_EQ(shop->gameObject()->activeSelf(), c.shown) << static_cast<int>(c.state);
        if (c.shown) {
            EXPECT_EQ(shop->interactable(), c.interactable) << static_cast<int>(c.state);
        }
    }
}

TEST(TopPaneHUD, EachOpeningQueuesTheRankUpdateAndTheBackButtonAnnouncesItself) {
    MenuRig rig;
    std::vector<std::shared_ptr<Core::ActionPair>> queued;
    // Subscribed before the pane opens, because the rank update is queued during the opening. The
    // vector is declared first and so outlives the subscription that writes to it.
    kit::Disposable queue = rig.bus->Subscribe<Core::EnqueueActionRequestSignal>(
        [&queued](const Core::EnqueueActionRequestSignal& signal) { queued.push_back(signal.ActionPair); });
    int backs = 0;
    kit::Disposable backListener = rig.bus->Subscribe<Core::TopHudBackButtonPressedSignal>([&backs] { ++backs; });
    TopPaneHUD* pane = OpenPane(rig);
    ASSERT_NE(pane, nullptr);
    // Fatal, because calling back() on an empty vector is undefined.
    ASSERT_FALSE(queued.empty());
    EXPECT_EQ(queued.back()->Priority(), TopPaneHUD::OpeningActionPriority);
    EXPECT_EQ(queued.back()->BlockType(), Core::InteractionBlockType::UiInteraction);
    // Invoke runs the click handlers directly, so the announcement can be tested although the
    // button is switched off with only the menu on the stack.
    pane->_backButton->onClick.Invoke();
    EXPECT_EQ(backs, 1);
}

// The redesigned pane's profile slides away while the back button shows and
// back while it hides: 150 down with an in-quad ease and then switched off,
// 0 with an out-quad ease, both over 0.5 s; a new slide first jumps the
// running one to its end.
TEST(MenuTopPanel, TheProfileSlidesAwayWhileTheBackButtonShowsAndBackWhenItHides) {
    MenuRig rig;
    engine::GameObject* root = engine::GameObject::Create("MenuTopPanel");
    root->AddComponent<engine::RectTransform>();
    // The root stays inactive while the component's references are filled in, and is switched on
    // once they are all set.
    root->SetActive(false);
    auto* pane = root->AddComponent<MenuTopPanel>();
    pane->_backButton = engine::UiFactory::CreateButton("_backButton", root->transform(), "Back");
    engine::RectTransform* profile = engine::UiFactory::CreateRect("_profile", root->transform());
    // The same container whether or not the leagues are fused.
    pane->_profileDefaultContainer = profile->gameObject();
    pane->_profileFusedContainer = profile->gameObject();
    root->SetActive(true);
    auto y = [profile] { return profile->anchoredPosition().y; };
    const float frame = MenuRig::Dt;
    // Adding 0.5 rounds to the nearest frame: 0.2 s at 0.02 s a frame is 10 frames, even if the
    // float division gives slightly less.
    auto stepSeconds = [&rig, frame](float seconds) { rig.Step(static_cast<int>(seconds / frame + 0.5f)); };

    // No second screen is open here, so the profile's slide must follow the argument and not the
    // stack.
    pane->SetBackButtonState(true);
    stepSeconds(0.2f);
    EXPECT_NEAR(y(), 150.0f * 0.4f * 0.4f, 0.5f) << "0.4 of the time, 0.16 of the way with an in-quad ease";
    EXPECT_TRUE(profile->gameObject()->activeSelf());
    // 10 + 16 frames make 0.52 s, one frame more than the 25 the slide needs, which absorbs
    // rounding in the summed time.
    stepSeconds(0.32f);
    EXPECT_FLOAT_EQ(y(), MenuTopPanel::HiddenProfileY);
    EXPECT_FALSE(profile->gameObject()->activeSelf()) << "switched off once away";

    pane->SetBackButtonState(false);
    EXPECT_TRUE(profile->gameObject()->activeSelf()) << "back on at once";
    stepSeconds(0.2f);
    EXPECT_NEAR(y(), 150.0f * 0.6f * 0.6f, 0.5f) << "0.4 of the time, 0.64 of the way back with an out-quad ease";
    stepSeconds(0.32f);
    EXPECT_FLOAT_EQ(y(), 0.0f);

    pane->SetBackButtonState(true);
    stepSeconds(0.1f);
    // After 5 frames the hide is at 0.2 of its time, about y = 6. Ending it jumps to 150 and
    // switches the profile off, so the show must switch it on after that, not before.
    pane->SetBackButtonState(false);
    EXPECT_TRUE(profile->gameObject()->activeSelf()) << "the cut-short hide ended, and the show switched it on again";
    EXPECT_FLOAT_EQ(y(), MenuTopPanel::HiddenProfileY) << "the show starts from where the hide ends";
    stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(y(), 0.0f);
    EXPECT_TRUE(profile->gameObject()->activeSelf());
}

// The menus' own rig registers no profile screen: the avatar's tap must then
// open nothing and say why at every tap, never throw out of the button.
TEST(TopPaneHUD, TheProfileButtonWithoutAProfileScreenLogsAndOpensNothing) {
    MenuRig rig;
    TopPaneHUD* pane = OpenPane(rig);
    ASSERT_NE(pane, nullptr);
    RankViewController* view = pane->ActiveRankView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->_profileButton);
    ASSERT_TRUE(view->_avatarView);
    // Capturing starts after the menu is up, so the count below holds only what the two taps log.
    kit::LogCapture log;
    EXPECT_NO_THROW(view->_profileButton->onClick.Invoke());
    EXPECT_NO_THROW(view->_profileButton->onClick.Invoke());
    EXPECT_EQ(log.CountContaining("no profile screen is registered"), 2u);
    EXPECT_FALSE(rig.engine.Service<Core::StandInLog>().WasSaid("IProfileScreen"));
}

} // namespace
} // namespace Game::Menus::TopPaneHUD_test
