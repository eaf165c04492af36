/*
 * Drives reward icons from the signal that sends them to the receiver that takes them, stepping
 * time by hand through the rig. The first test runs a whole grant through the reward manager,
 * cards included, and checks when receivers wait, raise and pulse. The second fires the send
 * signal straight onto the bus with a receiver of its own, then plays pulse feedback directly.
 * Time moves only with rig.Step, so the number of steps before a check decides which stage of the
 * flight it sees.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/menus/doobers/DooberRewardReceiverComponent.h"
#include "game/menus/common/DooberScreen.h"
#include "game/menus/doobers/RewardReceiver.h"
#include "game/menus/common/RewardReceiverRegistry.h"
#include "game/meta/shop/RewardUtil.h"
#include "game/meta/shop/testing/RewardRig.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "kit/tasks/Task.h"

namespace Game::Meta::Shop::RewardFlight_test {
namespace {

using Data::CurrencyType;
using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::Placement;
using Rig = testing::RewardRig;

struct Counter {
    Menus::RewardReceiver* receiver = nullptr;
    int raised = 0;
};

// Builds the receiver on an inactive object, so that it first becomes active with its priority,
// feedback flag and identifier already in place.
Counter MakeReceiver(const std::string& name, RewardIdentifier id, int32_t priority, bool feedback = false) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    Counter counter;
    counter.receiver = object->AddComponent<Menus::RewardReceiver>();
    counter.receiver->_priority = priority;
    counter.receiver->_playFeedback = feedback;
    counter.receiver->SetIdentifier(id);
    object->SetActive(true);
    return counter;
}

// The road of a granted reward's icons: announced, written, sent after the
// cards, landing on the receiver with the smallest priority value, and every
// receiver that held its counter raises once.
TEST(RewardFlight, IconsLandOnTheFirstReceiverAndEveryWaitingCounterIsReleasedOnce) {
    Rig rig;
    ASSERT_TRUE(rig.started);
    const RewardIdentifier hammers(CurrencyType::GoldHammers);
    Counter first = MakeReceiver("HammerCounter", hammers, 1, true);
    Counter second = MakeReceiver("ShopHammerCounter", hammers, 5);
    Counter none = MakeReceiver("Nothing", RewardIdentifier(), 0);
    auto& registry = Menus::RewardReceiverRegistry::Of(*first.receiver);
    EXPECT_EQ(registry.Receivers().size(), 2u) << "a receiver of kind None never registers";
    // The handlers hold references to the local counters, so those must stay where they are for as
    // long as the receivers can raise.
    first.receiver->OnReceivedReward() += [&first] { ++first.raised; };
    second.receiver->OnReceivedReward() += [&second] { ++second.raised; };

    kit::Task<> grant = rig.rewards->SaveRewardsWithCardView({RewardUtil::GetInstanceWith("Currency-GoldHammers", 3)},
                                                             AnalyticsPlacement(Placement::shop), true, true, true);
    // The announcement goes out before the cards are shown, so both receivers are already waiting
    // while the cards are still open.
    rig.Step(2);
    EXPECT_TRUE(first.receiver->WillReceive());
    EXPECT_TRUE(second.receiver->WillReceive());
    rig.CloseCards();
    // In the air: nobody has received yet.
    EXPECT_EQ(first.raised + second.raised, 0);
    // The cast drops any part of a step, and the two extra steps cover it: a quotient of 36.7
    // would give 36 + 2 = 38 steps.
    rig.Step(static_cast<int>(Menus::DooberScreen::FirstLandingSeconds / Rig::Dt) + 2);
    EXPECT_EQ(first.raised, 1);
    EXPECT_EQ(second.raised, 1);
    EXPECT_FALSE(first.receiver->WillReceive());
    EXPECT_FALSE(second.receiver->WillReceive());
    // Three hammers were granted, and the receiver with feedback switched on pulses three times.
    EXPECT_EQ(first.receiver->PulseRepeats(), 3);
    EXPECT_EQ(rig.Names().back(), "received Currency GoldHammers");
    EXPECT_TRUE(grant.IsCompleted());

    // The pulse ends at unit scale.
    rig.Step(60);
    EXPECT_FLOAT_EQ(first.receiver->transform()->localScale().x, 1.0f);

    // Disabled, a receiver leaves the registry; re-identified, it moves.
    second.receiver->gameObject()->SetActive(false);
    // With the second receiver gone, the first is the only one left for hammers, so giving it
    // another identifier leaves that lookup null.
    EXPECT_EQ(registry.GetReceiver(hammers), first.receiver);
    first.receiver->SetIdentifier(RewardIdentifier(CurrencyType::Zeradov));
    EXPECT_EQ(registry.GetReceiver(hammers), nullptr);
    EXPECT_EQ(registry.GetReceiver(RewardIdentifier(CurrencyType::Zeradov)), first.receiver);
    static_cast<void>(none);
}

// Covers a signal that names its receiver, with no announcement or cards before it, and a new
// pulse started while an old one runs.
TEST(RewardFlight, ASignalsOwnReceiverTakesTheIconsAndAPulseIsReplaced) {
    Rig rig;
    ASSERT_TRUE(rig.started);
    engine::GameObject* landing = engine::GameObject::Create("ShopLanding");
    auto* target = landing->AddComponent<Menus::DooberRewardReceiverComponent>();
    target->_rewardType = CurrencyType::Zeradov;
    Core::SendRewardDoobersSignal signal(std::make_shared<CurrencyReward>(CurrencyType::Zeradov, 40));
    signal.Receiver = target;
    rig.bus->Fire(signal);
    rig.Step(static_cast<int>(Menus::DooberScreen::FirstLandingSeconds / Rig::Dt) + 2);
    EXPECT_EQ(rig.Names().back(), "received Currency Zeradov");
    EXPECT_EQ(rig.ui->GetScreen<Core::IDooberScreen>() != nullptr, true);
    auto* overlay = dynamic_cast<Menus::DooberScreen*>(rig.ui->GetScreen<Core::IDooberScreen>());
    ASSERT_NE(overlay, nullptr);
    // The number of icons is not the amount: 40 of the currency fly as 10 icons.
    EXPECT_EQ(overlay->IconsOfLastFlight(), 10);

    Counter pulsing = MakeReceiver("Pulsing", RewardIdentifier(CurrencyType::Key), 0);
    pulsing.receiver->PlayReceivedDooberFeedback(200);
    rig.Step(3);
    // Called while the 200-repeat pulse is still running: the count becomes 2 rather than 202, and
    // 30 steps are then enough to return to unit scale.
    pulsing.receiver->PlayReceivedDooberFeedback(2);
    EXPECT_EQ(pulsing.receiver->PulseRepeats(), 2);
    rig.Step(30);
    EXPECT_FLOAT_EQ(pulsing.receiver->transform()->localScale().x, 1.0f);
}

} // namespace
} // namespace Game::Meta::Shop::RewardFlight_test
