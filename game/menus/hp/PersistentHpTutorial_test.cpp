// The persistent HP's introduction in the menu: when it is queued, what it
// does without a widget, and the whole run over the real hint screen, the
// finger's stand-in and the menu's widget, to the rewarded heal it leaves.

#include "game/battle/player/health/PersistentHpTutorialHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/battle/hud/health/MorskHealthBarView.h"
#include "game/battle/hud/hints/HintScreen.h"
#include "game/battle/hud/tutorials/TutorialFingerScreen.h"
#include "game/battle/hud/types/HintScreenProps.h"
#include "game/battle/hud/types/IHintScreen.h"
#include "game/battle/hud/types/ITutorialFingerScreen.h"
#include "game/core/flow/ActionPair.h"
#include "game/menus/common/AdsButton.h"
#include "game/menus/hp/testing/MenuHpRig.h"

namespace Game::Menus::PersistentHpTutorial_test {
namespace {

using Core::UI::HintScreen;
using Core::UI::HintScreenProps;
using Core::UI::IHintScreen;
using Core::UI::ITutorialFingerScreen;
using Testing::MenuHpRig;

// The priorities of the actions the menu's openings queue.
std::vector<int32_t> QueuedOn(MenuHpRig& rig, int openings) {
    std::vector<int32_t> queued;
    kit::Disposable listening = rig.bus->Subscribe<Core::EnqueueActionRequestSignal>(
        [&queued](const Core::EnqueueActionRequestSignal& signal) { queued.push_back(signal.ActionPair->Priority()); });
    for (int i = 0; i < openings; ++i) {
        rig.OpenMenu();
    }
    return queued;
}

TEST(PersistentHpTutorial, IsQueuedFromItsLevelOnInTheRegularProgressionOnly) {
    using Core::MissionProgressType;
    struct Case {
        const char* what;
        bool enabled;
        bool introduced;
        int32_t level;
        MissionProgressType progression;
        std::vector<int32_t> queued;
    };
    const Case cases[] = {
        {"level 9 of 9", true, false, 9, MissionProgressType::Regular, {120, 120}},
        {"level 8 of 9", true, false, 8, MissionProgressType::Regular, {}},
        {"the 4X map", true, false, 12, MissionProgressType::FourXMap, {}},
        {"a raid", true, false, 12, MissionProgressType::RaidEvent, {}},
        {"switched off", false, false, 12, MissionProgressType::Regular, {}},
        {"introduced already", true, true, 12, MissionProgressType::Regular, {}},
    };
    for (const Case& c : cases) {
        MenuHpRig rig;
        rig.config.Enabled = c.enabled;
        rig.store.Introduced = c.introduced;
        rig.progress.SetLevel(c.level);
        rig.progression.SetValue(c.progression);
        rig.Start();
        EXPECT_EQ(QueuedOn(rig, 2), c.queued) << c.what << ": every opening queues it again";
        EXPECT_EQ(rig.tutorial->IsListening(), c.enabled && !c.introduced) << c.what;
    }

    // Reaching the level later: the next opening queues it.
    MenuHpRig rig;
    rig.progress.SetLevel(8);
    rig.Start();
    EXPECT_TRUE(QueuedOn(rig, 1).empty());
    rig.progress.SetLevel(9);
    EXPECT_EQ(QueuedOn(rig, 1), std::vector<int32_t>{120});
}

TEST(PersistentHpTutorial, WithoutTheMenusWidgetItEndsUntouchedAndComesAgainWithTheNextOpening) {
    MenuHpRig rig;
    rig.Start();
    rig.OpenMenu();
    rig.StepSeconds(1.0f);
    EXPECT_FALSE(rig.store.Introduced);
    EXPECT_FALSE(rig.store.HasHp("VIISubmarine"));
    EXPECT_TRUE(rig.topPanel.empty()) << "the top panel was never blocked";
    EXPECT_FALSE(rig.ui->IsOpen<IHintScreen>());

    rig.MakeWidget();
    rig.OpenMenu();
    rig.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(rig.StoredHp(), 370.0f) << "queued again, and this time it runs";
    EXPECT_TRUE(rig.ui->IsOpen<IHintScreen>());
}

// The whole introduction as a player goes through it.
class PersistentHpTutorialRun : public ::testing::Test {
protected:
    void SetUp() override {
        rig.texts.AddLanguage("en", R"({"persistent_hp_tutorial_step_2": "The crew repairs {0}% an hour."})", "test");
        rig.texts.SetLanguage("en");
        rig.Start();
        widget = rig.MakeWidget();
        rig.OpenMenu();
    }
    HintScreen* Hint() {
        IHintScreen* screen = nullptr;
        return rig.ui->IsOpen<IHintScreen>() && rig.ui->TryGetScreen<IHintScreen>(screen)
                   ? dynamic_cast<HintScreen*>(screen)
                   : nullptr;
    }
    // Waits for the background to take a tap, as a player does, and taps it.
    void Continue() {
        HintScreen* hint = Hint();
        ASSERT_NE(hint, nullptr);
        for (int frame = 0; frame < 200 && !engine::UiAutomation::Check(hint->_bgButton->gameObject()).ok(); ++frame) {
            rig.Step();
        }
        ASSERT_TRUE(engine::UiAutomation::Tap(hint->_bgButton->gameObject()));
        rig.Step(3);
    }
    engine::Canvas* WidgetCanvas() { return widget->gameObject()->GetComponent<engine::Canvas>(); }

    MenuHpRig rig;
    MenuHpWidget* widget = nullptr;
};

TEST_F(PersistentHpTutorialRun, DamagesExplainsHealsForFreeAndLeavesTheRewardedHeal) {
    ASSERT_FALSE(widget->gameObject()->activeSelf()) << "not introduced yet";
    rig.Step(3);
    EXPECT_EQ(rig.topPanel, std::vector<std::string>{"blocked"});
    EXPECT_FALSE(rig.store.HasHp("VIISubmarine")) << "0.1 s before anything else";
    rig.StepSeconds(0.1f);

    // The vehicle at 30 % of 1234, the widget shown with its button locked,
    // lifted above the hint screen from the next frame.
    EXPECT_FLOAT_EQ(rig.StoredHp(), 370.0f);
    EXPECT_EQ(rig.hpChanges, std::vector<int32_t>{370});
    EXPECT_TRUE(widget->gameObject()->activeSelf());
    EXPECT_TRUE(widget->_adsButton->gameObject()->activeSelf());
    EXPECT_FALSE(widget->_adsButton->IsEnabled());
    EXPECT_EQ(widget->_hpView->PreviousHealthValue(), 370);
    ASSERT_NE(WidgetCanvas(), nullptr);
    rig.Step();
    EXPECT_TRUE(WidgetCanvas()->overrideSorting());
    EXPECT_EQ(WidgetCanvas()->sortingOrder(), PersistentHpTutorialHandler::WidgetSortingOrder);

    // Three texts on one hint screen, each continued by the player.
    HintScreen* hint = Hint();
    ASSERT_NE(hint, nullptr);
    auto props = std::dynamic_pointer_cast<HintScreenProps>(hint->PropertiesBase());
    ASSERT_NE(props, nullptr);
    EXPECT_EQ(props->HintText, "persistent_hp_tutorial_step_1");
    EXPECT_TRUE(props->ShowBg);
    EXPECT_EQ(props->HintBoxVerticalAlignment, Core::UI::HintBoxVerticalAlignment::Middle);
    EXPECT_TRUE(props->HasCharacterOverride);
    EXPECT_EQ(props->CharacterOverride, CharacterType::YoungWomanCaptain1);
    EXPECT_FALSE(props->AutoClose);
    EXPECT_FLOAT_EQ(props->BgAlpha, 0.6f);
    Continue();
    rig.StepSeconds(0.2f);
    EXPECT_EQ(Hint(), hint) << "the same screen stays open";
    EXPECT_EQ(hint->_hintText->text(), "The crew repairs 10% an hour.");
    // A tap in the new text's first half second does not count.
    Continue();
    EXPECT_EQ(hint->_hintText->text(), "The crew repairs 10% an hour.");
    rig.StepSeconds(0.5f);
    Continue();
    rig.StepSeconds(0.2f);
    EXPECT_EQ(hint->_hintText->text(), "persistent_hp_tutorial_step_3");
    rig.StepSeconds(0.4f);
    EXPECT_FALSE(widget->_adsButton->IsEnabled()) << "locked while the texts explain";
    Continue();
    rig.Step(10);

    // The free heal: the last text, the finger on the button.
    EXPECT_EQ(hint->_hintText->text(), "persistent_hp_tutorial_step_4");
    EXPECT_TRUE(widget->_adsButton->IsEnabled());
    EXPECT_TRUE(widget->_adsButton->IsFree());
    EXPECT_EQ(widget->HealPercent(), 100);
    EXPECT_EQ(widget->_healText->text(), "100% <sprite name=\"HP\">");
    // The finger comes once its dimming has faded in.
    rig.StepSeconds(0.5f);
    ITutorialFingerScreen* finger = nullptr;
    ASSERT_TRUE(rig.ui->TryGetScreen<ITutorialFingerScreen>(finger));
    auto* pointing = dynamic_cast<Core::UI::TutorialFingerScreen*>(finger);
    ASSERT_NE(pointing, nullptr);
    EXPECT_EQ(pointing->Target(), widget->ButtonRect());
    EXPECT_FALSE(pointing->UsesBackground());
    EXPECT_FALSE(rig.store.Introduced);

    // The real finger lifts the button above the hint's background; its
    // stand-in does not, so the button is pressed as the lifted one would be.
    widget->_adsButton->OnClick();
    rig.Step(3);
    EXPECT_FLOAT_EQ(rig.StoredHp(), 1234.0f);
    EXPECT_EQ(rig.hpChanges, (std::vector<int32_t>{370, 1234}));
    EXPECT_FALSE(rig.ui->IsOpen<IHintScreen>());
    EXPECT_FALSE(rig.ui->IsOpen<ITutorialFingerScreen>());
    EXPECT_EQ(WidgetCanvas(), nullptr);
    EXPECT_TRUE(rig.store.Introduced);
    EXPECT_TRUE(rig.store.IsDirty());
    EXPECT_EQ(rig.topPanel, (std::vector<std::string>{"blocked", "active"}));
    EXPECT_FALSE(widget->_adsButton->gameObject()->activeSelf()) << "full HP: no button";
    EXPECT_EQ(widget->_hpView->transform()->localPosition(), widget->_hpViewPosBottom->localPosition());

    // Afterwards the button is the configured rewarded heal again, not a
    // free full heal for ever.
    EXPECT_EQ(widget->HealPercent(), 10);
    EXPECT_FALSE(widget->_adsButton->IsFree());
    EXPECT_EQ(widget->_healText->text(), "10% <sprite name=\"HP\">");
    rig.store.SetHp("VIISubmarine", 500.0f);
    rig.bus->Fire(Core::VehicleHpChangedSignal(rig.submarine.get(), 500, 1234));
    EXPECT_TRUE(widget->_adsButton->gameObject()->activeSelf());
    widget->_adsButton->OnClick();
    EXPECT_FLOAT_EQ(rig.StoredHp(), 500.0f) << "a video, not a free heal (and the game shows no videos yet)";
    widget->_adsButton->ReportResult(true);
    EXPECT_FLOAT_EQ(rig.StoredHp(), 623.0f) << "a granted video heals 10 %";

    // Introduced: the menu's openings queue nothing more.
    EXPECT_TRUE(QueuedOn(rig, 1).empty());
}

} // namespace
} // namespace Game::Menus::PersistentHpTutorial_test
