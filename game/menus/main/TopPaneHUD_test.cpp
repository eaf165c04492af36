#include "game/menus/main/TopPaneHUD.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "game/core/flow/ActionPair.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/ITopPanelHUD.h"
#include "game/core/ui/UITransition.h"
#include "game/menus/main/testing/MenuRig.h"
#include "kit/core/Log.h"

namespace Game::Menus::TopPaneHUD_test {
namespace {

using Testing::ISecondSection;
using Testing::MenuRig;

TopPaneHUD* OpenPane(MenuRig& rig) {
    rig.OpenMenu();
    Core::ITopPanelHUD* hud = nullptr;
    EXPECT_TRUE(rig.ui->TryGetScreen<Core::ITopPanelHUD>(hud));
    return dynamic_cast<TopPaneHUD*>(hud);
}

// Finishes at once and remembers what it played.
class RecordingTransition final : public Lumarth::UIFramework::UITransition {
public:
    std::vector<std::string> played;
    void AnimateOpen(engine::Transform*, std::function<void()> done) override {
        played.push_back("open");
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
    pane->_backButtonTransition = transition;
    engine::GameObject* back = pane->_backButton->gameObject();
    pane->SetBackButtonState(true);
    EXPECT_TRUE(transition->played.empty()) << "only the menu on the stack: nothing plays";
    EXPECT_FALSE(back->activeSelf());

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
    kit::LogCapture log;
    TopPaneHUD* pane = OpenPane(rig);
    ASSERT_NE(pane, nullptr);
    EXPECT_NE(dynamic_cast<MenuTopPane*>(pane), nullptr) << "leagues fused by default: the pane with their place";
    EXPECT_TRUE(rig.ui->IsOpen<Core::ITopPanelHUD>());
    engine::GameObject* back = pane->_backButton->gameObject();
    EXPECT_FALSE(back->activeSelf());
    pane->SetBackButtonState(TopPanelButtonState::Active);
    EXPECT_FALSE(back->activeSelf()) << "only the menu on the stack";

    rig.ui->Open<ISecondSection>();
    rig.Step(30);
    EXPECT_TRUE(back->activeSelf());
    EXPECT_TRUE(pane->_backButton->interactable());

    Core::TopPanelInteractionStateSignal blocked;
    blocked.ButtonState = TopPanelButtonState::Blocked;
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
    pane->interactableButtons = {shop, nullptr};
    struct Case {
        TopPanelButtonState state;
        bool shown;
        bool interactable;
    };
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
    kit::Disposable queue = rig.bus->Subscribe<Core::EnqueueActionRequestSignal>(
        [&queued](const Core::EnqueueActionRequestSignal& signal) { queued.push_back(signal.ActionPair); });
    int backs = 0;
    kit::Disposable backListener = rig.bus->Subscribe<Core::TopHudBackButtonPressedSignal>([&backs] { ++backs; });
    TopPaneHUD* pane = OpenPane(rig);
    ASSERT_NE(pane, nullptr);
    ASSERT_FALSE(queued.empty());
    EXPECT_EQ(queued.back()->Priority(), TopPaneHUD::OpeningActionPriority);
    EXPECT_EQ(queued.back()->BlockType(), Core::InteractionBlockType::UiInteraction);
    pane->_backButton->onClick.Invoke();
    EXPECT_EQ(backs, 1);
}

} // namespace
} // namespace Game::Menus::TopPaneHUD_test
