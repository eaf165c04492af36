/*
 * Checks the panel through the mission's bus: the tests fire destruction signals and look at the
 * reward signals that come back. PanelRig registers the panel with a stub receiver, starts the
 * scene, adds a camera and records SendRewardDoobersSignal in sent. One test checks the content of
 * the rewards and the feedback object, the other the share of cargos that pay.
 */
#include "game/battle/hud/results/CoreBonusRewardPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/hud/testing/HudScreensRig.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/menus/types/IRewardReceiver.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core::UI::CoreBonusRewardPanel_test {
namespace {

using Testing::HudScreensRig;

// A receiver with fixed answers; the panel only has to find it on the target object and pass its
// pointer on, so receiving does nothing.
class Counter final : public engine::MonoBehaviour, public Menus::IRewardReceiver {
public:
    Meta::Shop::RewardIdentifier Identifier() const override {
        return Meta::Shop::RewardIdentifier(Data::CurrencyType::UpgradePoints);
    }
    engine::Vector2 ScreenPosition() const override { return engine::Vector2(0.0f); }
    int32_t Priority() const override { return 0; }
    void ReceivedDoober(const std::shared_ptr<Meta::Shop::RewardData>&) override {}
};

struct PanelRig {
    HudScreensRig rig{[](engine::Engine& engine) {
        return std::vector{CoreBonusRewardPanel::RegisterTemplate(
            engine, [](engine::GameObject& target) { target.AddComponent<Counter>(); })};
    }};
    std::vector<SendRewardDoobersSignal> sent;
    kit::Disposable heard;
    CoreBonusRewardPanel* panel = nullptr;

    PanelRig() {
        // The reward signal is declared in the project container before Start, ahead of the
        // subscription below and of the panel's first Fire.
        rig.projectExtras = [](kit::DiContainer& project) { kit::DeclareSignal<SendRewardDoobersSignal>(project); };
        rig.Start();
        rig.hud.Play();
        // A fixed seed makes the cargo draws the same on each run, so the statistical test cannot
        // pass one time and fail the next.
        kit::EngineRandom::Shared().InitState(11);
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        // OnRewardTarget returns early without a main camera, so without this object nothing would
        // be sent.
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        heard = rig.hud.Bus().Subscribe<SendRewardDoobersSignal>(
            [this](const SendRewardDoobersSignal& signal) { sent.push_back(signal); });
        // Open returns the interface; the cast gives access to the panel's fields and yields null
        // on failure, which the tests assert against first.
        panel = dynamic_cast<CoreBonusRewardPanel*>(rig.ui->Open<ICoreBonusRewardPanel>());
        rig.Step(2);
    }
};

TEST(CoreBonusRewardPanel, EachBonusTargetSendsThreeUpgradePointsToTheCounter) {
    PanelRig rig;
    ASSERT_NE(rig.panel, nullptr);
    EXPECT_FALSE(rig.panel->_extraFeedbackObj->activeSelf());
    using Signals = ::Game::CoreSignals;
    const engine::Vector3 at(1.0f, 2.0f, 30.0f);
    auto& bus = rig.rig.hud.Bus();
    bus.Fire(Signals::BonusMissionPlaneDestroyedSignal(at));
    bus.Fire(Signals::CoreRewardTargetDestroyedSignal(at, false));
    // Two targets without extra feedback have been paid by now, and the feedback object must still
    // be hidden.
    EXPECT_FALSE(rig.panel->_extraFeedbackObj->activeSelf());
    bus.Fire(Signals::ParatrooperKilledSignal(at, true));
    // One signal for each of the three targets: none of them is cargo, so no random draw can drop
    // one.
    ASSERT_EQ(rig.sent.size(), 3u);
    for (const SendRewardDoobersSignal& signal : rig.sent) {
        auto* reward = dynamic_cast<const Meta::Shop::CurrencyReward*>(signal.Reward.get());
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->CurrencyType, Data::CurrencyType::UpgradePoints);
        EXPECT_EQ(reward->Amount, 3);
        ASSERT_TRUE(signal.StartPos.has_value());
        EXPECT_EQ(signal.StartPos->z, 0.0f);
        // The receiver must be the very component that the template's callback added, found again
        // through _dooberTarget.
        EXPECT_EQ(signal.Receiver, rig.panel->_dooberTarget->GetComponent<Menus::IRewardReceiver>());
    }
    EXPECT_TRUE(rig.panel->_extraFeedbackObj->activeSelf()) << "the paratrooper's extra feedback plays";
    // The last signal is the paratrooper's, the one with feedback, so its start must match the
    // feedback's position.
    EXPECT_EQ(rig.panel->_extraFeedbackObj->transform()->position().x, rig.sent.back().StartPos->x);
}

TEST(CoreBonusRewardPanel, AboutOneCargoInThreePaysNothing) {
    PanelRig rig;
    ASSERT_NE(rig.panel, nullptr);
    constexpr int Cargos = 300;
    for (int i = 0; i < Cargos; ++i) {
        rig.rig.hud.Bus().Fire(::Game::CoreSignals::CargoDestroyedSignal(engine::Vector3(0.0f, 0.0f, 10.0f)));
    }
    const auto paid = static_cast<int>(rig.sent.size());
    // 300 cargos should pay about 200 times; the margin of 40 accepts 161 to 239, which tells two
    // in three apart from one in two (150) or from all (300).
    EXPECT_GT(paid, Cargos * 2 / 3 - 40);
    EXPECT_LT(paid, Cargos * 2 / 3 + 40);
}

} // namespace
} // namespace Game::Core::UI::CoreBonusRewardPanel_test
