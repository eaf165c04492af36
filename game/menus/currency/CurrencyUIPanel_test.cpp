/*
 * Tests the counter on a real signal bus and player data, with time advanced by hand in frames of
 * 1/50 s, so 25 frames make up CountSeconds. CounterRig builds the project container, the balances
 * and the panel. The tests change balances through Add, or fire the doober signals themselves as
 * no overlay runs here, then read the label's text and CurrentAmount.
 */
#include "game/menus/currency/CurrencyUIPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/testing/UiRig.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/menus/doobers/RewardReceiver.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Menus::CurrencyUIPanel_test {
namespace {

using Data::CurrencyType;

// A hammers counter with a reward receiver over the player's balances in a
// project container, 50 frames a second.
struct CounterRig {
    engine::testing::UiRig ui;
    Data::CurrencyData currency;
    Data::DataManager data;
    kit::DiContainer project{"Project"};
    kit::SignalBus* bus = nullptr;
    CurrencyUIPanel* panel = nullptr;
    engine::Text* label = nullptr;
    RewardReceiver* receiver = nullptr;

    explicit CounterRig(int64_t hammers) {
        kit::SignalBusInstaller::Install(project);
        Core::ProjectSignals::DeclareSignals(project);
        project.BindInstance(data);
        project.Start();
        Core::PKSceneContext::InitSceneContext(project, Core::SceneContextType::Project);
        bus = &project.Resolve<kit::SignalBus>();
        Data::DataManager::Services services;
        services.signalBus = bus;
        data.Use({&currency}, services);
        // The starting balance is in place before the panel exists, so Start shows it and it isn't
        // counted up to as a change.
        Add(CurrencyType::GoldHammers, hammers);
        engine::RectTransform* rect = ui.Panel("Counter", engine::Rect(0.0f, 0.0f, 300.0f, 100.0f));
        // Switched off while it is put together, so the components don't come alive before their
        // references are set.
        rect->gameObject()->SetActive(false);
        panel = rect->gameObject()->AddComponent<CurrencyUIPanel>();
        label = engine::UiFactory::CreateText("_pointsAllText", rect, "");
        panel->_pointsAllText = label;
        panel->_currencyType = CurrencyType::GoldHammers;
        receiver = rect->gameObject()->AddComponent<RewardReceiver>();
        panel->_rewardReceiver = receiver;
        rect->gameObject()->SetActive(true);
        ui.Frame();
    }
    // The context registry outlives the rig, so the container has to leave it before it is
    // destroyed with the rig's members.
    ~CounterRig() { Core::PKSceneContext::RemoveContainer(project); }

    void Add(CurrencyType type, int64_t amount) {
        currency.Add(type, amount, Pellan::PellanKeltaIntegration::AnalyticsPlacement());
    }
    std::string Text() const { return label->text(); }
};

TEST(CurrencyUIPanel, TheBalanceShowsWithOneDecimalAndItsUnit) {
    struct Case {
        int64_t balance;
        const char* shown;
    };
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1500, "1.5K"}, Case{2'340'000, "2.3M"},
                          Case{7'000'000'000, "7B"}}) {
        // A new rig for each balance, so each number comes through Start. 999 is still below the
        // first unit, and 7'000'000'000 drops the empty decimal: 7B, not 7.0B.
        CounterRig rig(c.balance);
        EXPECT_EQ(rig.Text(), c.shown) << c.balance;
        EXPECT_EQ(rig.panel->CurrentAmount(), c.balance);
    }
}

TEST(CurrencyUIPanel, AChangeCountsFromTheOldBalanceOverHalfASecondAndAnotherCurrencyIsIgnored) {
    CounterRig rig(100);
    rig.Add(CurrencyType::UpgradePoints, 5000);
    rig.ui.Frame(30);
    EXPECT_EQ(rig.Text(), "100") << "not this counter's currency";
    rig.Add(CurrencyType::GoldHammers, 800);
    EXPECT_EQ(rig.panel->CurrentAmount(), 900);
    // 12 frames are 0.24 s, inside the half second; the 20 after them bring it to 0.64 s, past the
    // end of the count.
    rig.ui.Frame(12);
    const std::string midway = rig.Text();
    EXPECT_NE(midway, "100");
    EXPECT_NE(midway, "900") << "still counting after a quarter of a second";
    rig.ui.Frame(20);
    EXPECT_EQ(rig.Text(), "900");
}

TEST(CurrencyUIPanel, AChangeWhileSwitchedOffShowsAtOnce) {
    CounterRig rig(100);
    rig.panel->gameObject()->SetActive(false);
    rig.Add(CurrencyType::GoldHammers, 50);
    // No frame has run since the change: MoveBy skips the count on an inactive object. The panel
    // still hears the signal, as switching it off doesn't end its subscription.
    EXPECT_EQ(rig.Text(), "150");
}

TEST(CurrencyUIPanel, WhileRewardIconsFlyInTheCountWaitsThenCountsFromTheShownNumber) {
    CounterRig rig(100);
    auto reward = std::make_shared<Meta::Shop::CurrencyReward>(CurrencyType::GoldHammers, 400);
    rig.bus->Fire(Core::WillSendDoobersSignal(reward));
    ASSERT_TRUE(rig.receiver->WillReceive());
    rig.Add(CurrencyType::GoldHammers, 400);
    // 40 frames are 0.8 s, longer than a whole count, so a label still at 100 shows that none was
    // started.
    rig.ui.Frame(40);
    EXPECT_EQ(rig.Text(), "100") << "the icons are still on their way";
    EXPECT_EQ(rig.panel->CurrentAmount(), 100);
    rig.bus->Fire(Core::DoobersReceivedSignal(reward));
    EXPECT_EQ(rig.panel->CurrentAmount(), 500);
    rig.ui.Frame(12);
    EXPECT_NE(rig.Text(), "500") << "counting up from the shown number";
    rig.ui.Frame(20);
    EXPECT_EQ(rig.Text(), "500");
}

TEST(CurrencyUIPanel, ANewCurrencyTypeShowsThatBalanceAndHearsOnlyItsChanges) {
    CounterRig rig(100);
    rig.Add(CurrencyType::UpgradePoints, 2500);
    rig.panel->SetCurrencyType(CurrencyType::UpgradePoints);
    EXPECT_EQ(rig.Text(), "2.5K");
    // Had the panel taken this change, the label would count from 100 to 110, as MoveBy starts
    // from the signal's own values.
    rig.Add(CurrencyType::GoldHammers, 10);
    rig.ui.Frame(30);
    EXPECT_EQ(rig.Text(), "2.5K");
    rig.Add(CurrencyType::UpgradePoints, 500);
    rig.ui.Frame(30);
    EXPECT_EQ(rig.Text(), "3K");
}

} // namespace
} // namespace Game::Menus::CurrencyUIPanel_test
