// The rewarded-video button's flows with the whole corner it talks to: the
// ads service over the local SDK (whose settings script each video), the
// skipit offers, the player's skipits and a recording upgrade controller.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backends/publisher/LocalPublisherSdk.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/player/types/IUpgradeController.h"
#include "game/data/config/sections/economy/EconomyConfiguration.h"
#include "game/data/config/sections/offers/ZeradovConfiguration.h"
#include "game/data/player/LocalData.h"
#include "game/data/player/ProgressData.h"
#include "game/data/storage/DataBaseService.h"
#include "game/menus/common/AdButtonIndicator.h"
#include "game/menus/common/AdsButton.h"
#include "game/menus/common/SkipItFX.h"
#include "game/menus/common/SkipitButton.h"
#include "game/meta/shop/cards/ShopSkipitCard.h"
#include "game/meta/shop/testing/RewardRig.h"
#include "game/meta/shop/zeradov/FreeZeradovScreen.h"
#include "game/meta/shop/zeradov/ZeradovOfferController.h"
#include "game/meta/shop/zeradov/ZeradovOfferScreen.h"
#include "game/online/ads/AdSignals.h"
#include "game/online/ads/PKAdsManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Meta::Shop::AdsButtonFlow_test {
namespace {

using Core::UI::AdsButton;
using Pellan::PellanKeltaIntegration::AdRewardGrantedSignal;
using Pellan::PellanKeltaIntegration::EAdsPlacementType;
using Pellan::PellanKeltaIntegration::PKAdsManager;
using Pellan::PellanKeltaIntegration::Load::ZeradovConfiguration;
using Pellan::PellanKeltaIntegration::Load::ZeradovOfferConfig;

// Stands in for the upgrade controller and keeps a list of the placements whose level was raised.
class RecordingUpgrades final : public Player::IUpgradeController {
public:
    std::vector<EAdsPlacementType> levels;
    // The remaining methods return zero or false or do nothing, as these tests look at levels
    // alone.
    float GetUpgradeValue(EAdsPlacementType, int32_t, const std::string&) override { return 0.0f; }
    bool SeparatedUpgrades() const override { return false; }
    // Notes the placement and drops the other arguments; the list's length tells how many times an
    // upgrade was raised.
    void UpgradeAddLevel(EAdsPlacementType type, int32_t, int32_t, const std::string&, bool) override {
        levels.push_back(type);
    }
    void AddBigMoney() override {}
    float GetSpeedTorpedo() const override { return 0.0f; }
    float GetSpeedReload() const override { return 0.0f; }
    float GetGunReloadTime() const override { return 0.0f; }
    float GetMaxedZoom() const override { return 0.0f; }
};

// Wires a real ads service, offer controller and button together around the rig, and records what
// the button reports. Each test gets a fresh set with no skipits, no offers and no free gifts.
class AdsButtonFlowTest : public ::testing::Test {
protected:
    AdsButtonFlowTest()
        : rig({}, {&local, &progress}, [this](kit::DiContainer& c) {
              // Bound inside the rig's set-up, so that both services get the rig's own bus, data
              // and SDK.
              c.BindInterfacesAndSelfTo<PKAdsManager>().AsSingle().NonLazy();
              c.BindInterfacesAndSelfTo<ZeradovOfferController, Menus::IZeradovOfferController>().AsSingle();
              // Bound as an existing object, so the tests can read what the button's flow recorded
              // in it.
              c.BindInstance<Player::IUpgradeController>(upgrades);
          }) {
        db.Init({});
        local.UseDatabase(&db);
        // Free skipits and offers are switched off before the controller's init call, so a popup
        // or extra skipit appears only where a test asks for it.
        rig.bed.Config().Get<Pellan::PellanKeltaIntegration::Load::EconomyConfiguration>().InitialFreeZeradov = 0;
        section().FreeAmount = 0;
        section().GetDeserialized().Offers = {};
        // Small frame counts, well inside the 300 steps that the waiting helpers below allow.
        rig.Sdk().Settings().rewardedShowFrames = 10;
        rig.Sdk().Settings().rewardedLoadFrames = 40;
        offers = &rig.Project().Resolve<ZeradovOfferController>();
        // Called by hand, once the settings above are in place.
        offers->OnAllInitFinished();
        ads = &rig.Project().Resolve<PKAdsManager>();

        // The button's object tree is made in code: the press area under the root, and a corner
        // with the ad icon, the spinner and the skipit counter.
        engine::RectTransform* root = engine::UiFactory::CreateRect("AdsButton", nullptr);
        engine::Button* press = engine::UiFactory::CreateButton("_button", root);
        button = root->gameObject()->AddComponent<AdsButton>();
        button->button = press;
        engine::RectTransform* corner = engine::UiFactory::CreateRect("_indicator", root);
        indicator = corner->gameObject()->AddComponent<Menus::AdButtonIndicator>();
        indicator->_adIcon = engine::UiFactory::CreateImage("_adIcon", corner);
        indicator->_spinner = engine::UiFactory::CreateRect("_spinner", corner)->gameObject();
        engine::RectTransform* skipit = engine::UiFactory::CreateRect("_skipitButton", corner);
        auto* skipitButton = skipit->gameObject()->AddComponent<Menus::SkipitButton>();
        skipitButton->_ticketsNumber = engine::UiFactory::CreateText("_ticketsNumber", skipit, "");
        indicator->_skipitButton = skipitButton;
        button->_indicator = indicator;
        // This placement is what the log texts and the recorded upgrades are checked against.
        button->SetRewardType(EAdsPlacementType::TorpedoSpeed);
        // Counts flows, not results: one tap can start two flows and still deliver once, as the
        // offer test shows.
        button->AddFlowStarted([this] { ++started; });
        button->AddRvRewarded([this](bool result) { delivered.push_back(result); });
        // Grants announced on the bus are kept apart from the button's own callback, because a
        // refused or free flow calls back without any announcement.
        heard = rig.bus->Subscribe<AdRewardGrantedSignal>([this](const AdRewardGrantedSignal& signal) {
            grants.push_back(signal.UsedSkipit ? "skipit" : "video");
        });
        rig.Step();
    }
    ~AdsButtonFlowTest() override { engine::Object::Destroy(button->gameObject()); }

    ZeradovConfiguration& section() { return rig.bed.Config().Get<ZeradovConfiguration>(); }
    // Gives up after 300 steps and returns whether a video is ready, so a test can stop there with
    // a clear failure.
    bool WaitForVideo() {
        for (int i = 0; i < 300 && !ads->RewardedAvailable().Value(); ++i) {
            rig.Step();
        }
        return ads->RewardedAvailable().Value();
    }
    // Also returns after 300 steps with the button still busy; the expectations after the call
    // then fail.
    void StepUntilIdle() {
        for (int i = 0; i < 300 && button->IsBusy(); ++i) {
            rig.Step();
        }
    }
    size_t VideosAsked() { return rig.Sdk().LocalAds().RewardedRequests().size(); }
    // Skipits are the Zeradov currency, added through the same call as any other gain.
    void GiveSkipits(int64_t count) {
        rig.currency.Add(Data::CurrencyType::Zeradov, count,
                         Pellan::PellanKeltaIntegration::AnalyticsPlacement(Pellan::PellanKeltaIntegration::Placement::shop));
    }
    bool Shown(engine::GameObject* object) { return object && object->activeSelf(); }

    // These three come before rig because its constructor uses them; members are destroyed in
    // reverse, so they also outlive it.
    Data::LocalData local;
    Data::ProgressData progress;
    RecordingUpgrades upgrades;
    testing::RewardRig rig;
    Pellan::Morsk::DB::DataBaseService db;
    ZeradovOfferController* offers = nullptr;
    PKAdsManager* ads = nullptr;
    AdsButton* button = nullptr;
    Menus::AdButtonIndicator* indicator = nullptr;
    int started = 0;
    std::vector<bool> delivered;
    std::vector<std::string> grants;
    // Last, so it is destroyed before grants, which its callback writes to.
    kit::Disposable heard;
};

TEST_F(AdsButtonFlowTest, WithoutAVideoReadyATapDoesNothingAndTheSpinnerShows) {
    ASSERT_TRUE(rig.started);
    // The load takes longer than the fixture's first step, so the test begins in the waiting
    // state.
    ASSERT_FALSE(ads->RewardedAvailable().Value());
    EXPECT_TRUE(Shown(indicator->_spinner.Get()));
    EXPECT_FALSE(indicator->_adIcon->enabled());
    EXPECT_FALSE(Shown(indicator->_skipitButton->gameObject()));
    // Tapped with neither a video nor a skipit at hand, so there is nothing to pay for the reward
    // with.
    button->OnClick();
    // Gives a wrongly started flow time to show itself.
    rig.Step(20);
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(VideosAsked(), 0u);
    // The same button, left alone, must switch from spinner to icon once the load is done.
    ASSERT_TRUE(WaitForVideo());
    EXPECT_FALSE(Shown(indicator->_spinner.Get())) << "a video is ready";
    EXPECT_TRUE(indicator->_adIcon->enabled());
}

TEST_F(AdsButtonFlowTest, EachVideoEndsAsTheSdkScriptsItAndIsCounted) {
    ASSERT_TRUE(rig.started);
    struct Case {
        backends::RewardedOutcome outcome;
        bool granted;
    };
    // The granting outcome comes last; had a refused one been announced or raised an upgrade, the
    // final lists would hold more than one entry.
    const std::vector<Case> cases = {{backends::RewardedOutcome::Skipped, false},
                                     {backends::RewardedOutcome::Failed, false},
                                     {backends::RewardedOutcome::Completed, true}};
    int videos = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        rig.Sdk().Settings().rewardedOutcome = c.outcome;
        // Waited for in every round, since the video before it has been used up.
        ASSERT_TRUE(WaitForVideo());
        // A new capture for each case, so the count of 1 covers this round's messages only.
        kit::LogCapture log;
        button->OnClick();
        EXPECT_TRUE(button->IsBusy());
        StepUntilIdle();
        ++videos;
        EXPECT_EQ(delivered.back(), c.granted);
        // Climbs 1, 2, 3 because free gifts are off; with a gift due, the counter goes back to 0.
        EXPECT_EQ(offers->RvCounter(), videos) << "every outcome counts";
        EXPECT_EQ(log.CountContaining(c.granted ? "Ad reward granted for TorpedoSpeed"
                                                : "Ad reward not granted for TorpedoSpeed"),
                  1u);
    }
    EXPECT_EQ(started, 3);
    EXPECT_EQ(grants, std::vector<std::string>{"video"}) << "only the completed video is announced";
    EXPECT_EQ(upgrades.levels, std::vector{EAdsPlacementType::TorpedoSpeed}) << "and raises its upgrade";
    EXPECT_EQ(rig.currency.Zeradov(), 0);
}

TEST_F(AdsButtonFlowTest, ASkipitPaysInsteadOfAVideoAndARefusedSpendGrantsNothing) {
    ASSERT_TRUE(rig.started);
    // A video is made ready first, so the skipit is seen to win over it rather than fill in for
    // it.
    ASSERT_TRUE(WaitForVideo());
    GiveSkipits(1);
    EXPECT_TRUE(Shown(indicator->_skipitButton->gameObject()));
    EXPECT_EQ(indicator->_skipitButton->_ticketsNumber->text(), "1");
    EXPECT_FALSE(Shown(indicator->_spinner.Get()));
    // The result is checked before any step runs: the tap only begins the counter's animation, and
    // the spend follows.
    button->OnClick();
    EXPECT_TRUE(delivered.empty()) << "the counter's animation comes first";
    StepUntilIdle();
    EXPECT_EQ(delivered, std::vector<bool>{true});
    EXPECT_EQ(grants, std::vector<std::string>{"skipit"});
    EXPECT_EQ(upgrades.levels, std::vector{EAdsPlacementType::TorpedoSpeed});
    EXPECT_EQ(rig.currency.Zeradov(), 0);
    EXPECT_EQ(VideosAsked(), 0u);
    EXPECT_EQ(offers->RvCounter(), 0) << "a skipit is no video";
    EXPECT_FALSE(Shown(indicator->_skipitButton->gameObject())) << "the counter goes with the last skipit";

    // The skipit goes elsewhere while the counter animates: nothing was paid.
    GiveSkipits(1);
    button->OnClick();
    // Takes the balance from 1 to 0 between the tap and the end of the animation, so the button's
    // own spend is refused.
    ASSERT_TRUE(rig.currency.Spend(Data::CurrencyType::Zeradov, 1,
                                   Pellan::PellanKeltaIntegration::AnalyticsPlacement(
                                       Pellan::PellanKeltaIntegration::Placement::shop)));
    kit::LogCapture log;
    StepUntilIdle();
    // The caller still gets an answer, false, so it isn't left waiting for a result.
    EXPECT_EQ(delivered, (std::vector<bool>{true, false}));
    EXPECT_EQ(grants, std::vector<std::string>{"skipit"}) << "no grant announced";
    EXPECT_EQ(upgrades.levels.size(), 1u);
    EXPECT_EQ(log.CountContaining("Skipit not spent for TorpedoSpeed"), 1u);

    // Without skipits the next tap is a video again.
    button->OnClick();
    // No wait for a load here: the video made ready at the start was not used by either skipit
    // flow.
    StepUntilIdle();
    // The first request of the whole test, which confirms that both earlier taps left the SDK
    // alone.
    EXPECT_EQ(VideosAsked(), 1u);
    EXPECT_EQ(delivered.back(), true);
}

TEST_F(AdsButtonFlowTest, AnOfferBoughtBeforeTheVideoTurnsItIntoASkipit) {
    ASSERT_TRUE(rig.started);
    ZeradovOfferConfig offer;
    offer.Sequence = {1};
    offer.Repeats = true;
    offer.ProductIds = {"com.navalgame.zeradov.pack"};
    // Replaces the empty list from the fixture while the controller is already running, and the
    // next tap picks it up.
    section().GetDeserialized().Offers = {offer};
    ASSERT_TRUE(WaitForVideo());
    button->OnClick();
    // The offer opens in place of the video, a couple of steps after the tap.
    rig.Step(2);
    IZeradovOfferScreen* open = nullptr;
    ASSERT_TRUE(rig.ui->TryGetScreen(open));
    // The interface doesn't expose the cards, so the concrete screen is needed to press one.
    auto* popup = dynamic_cast<ZeradovOfferScreen*>(open);
    ASSERT_NE(popup, nullptr);
    popup->_skipitCards[0]->_button->onClick.Invoke();
    rig.Step(40);
    rig.CloseCards();
    // Read after the purchase and before the skipit flow pays, as the baseline for the last
    // balance check.
    const int64_t bought = rig.currency.Zeradov();
    ASSERT_GT(bought, 0);
    // Waits twice with a pause between, because the first flow ends without a result and a second,
    // paid with a skipit, follows without another tap.
    StepUntilIdle();
    rig.Step(60);
    StepUntilIdle();
    EXPECT_FALSE(rig.ui->IsOpen<IZeradovOfferScreen>());
    EXPECT_EQ(started, 2) << "once for the video, once for the skipit";
    EXPECT_EQ(delivered, std::vector<bool>{true});
    EXPECT_EQ(grants, std::vector<std::string>{"skipit"});
    // Exactly one of the bought skipits pays for the reward.
    EXPECT_EQ(rig.currency.Zeradov(), bought - 1);
    EXPECT_EQ(VideosAsked(), 0u);
}

TEST_F(AdsButtonFlowTest, TheFreeGiftsPopupComesBeforeTheVideosGrant) {
    ASSERT_TRUE(rig.started);
    section().FreeAmount = 2;
    // One video is enough to earn the gift of two skipits.
    section().FreeAfterRv = 1;
    ASSERT_TRUE(WaitForVideo());
    button->OnClick();
    // Steps only until the popup appears, so the checks below see the flow paused in the middle.
    for (int i = 0; i < 300 && !rig.ui->IsOpen<IFreeZeradovScreen>(); ++i) {
        rig.Step();
    }
    IFreeZeradovScreen* open = nullptr;
    ASSERT_TRUE(rig.ui->TryGetScreen(open));
    EXPECT_TRUE(delivered.empty()) << "the grant waits for the popup";
    EXPECT_FALSE(rig.ui->HasUIInteractionUnblockRequest(button)) << "input is free for the popup";
    // Claiming closes the pause: the flow goes on and delivers the video's reward.
    dynamic_cast<FreeZeradovScreen*>(open)->_claimButton->onClick.Invoke();
    StepUntilIdle();
    EXPECT_EQ(delivered, std::vector<bool>{true});
    EXPECT_EQ(grants, std::vector<std::string>{"video"});
    // The two gifted skipits are all still there, as the reward was paid for by the video.
    EXPECT_EQ(rig.currency.Zeradov(), 2);
    // The video raised the counter to 1, and the gift took it back to 0.
    EXPECT_EQ(offers->RvCounter(), 0);
}

TEST_F(AdsButtonFlowTest, AFreeButtonGrantsAtOnceWithoutAVideoAnAnnouncementOrAnUpgrade) {
    ASSERT_TRUE(rig.started);
    ASSERT_TRUE(WaitForVideo());
    // With a video ready and a skipit in hand, either could have paid, so the checks prove that
    // the free path uses neither.
    GiveSkipits(1);
    button->SetFree();
    EXPECT_FALSE(indicator->gameObject()->activeSelf());
    button->OnClick();
    // Checked with no step in between: the free path answers within the tap itself.
    EXPECT_EQ(delivered, std::vector<bool>{true});
    // Leaves time for a late announcement or upgrade before the lists are checked for being empty.
    rig.Step(30);
    EXPECT_TRUE(grants.empty());
    EXPECT_TRUE(upgrades.levels.empty());
    EXPECT_EQ(rig.currency.Zeradov(), 1) << "no skipit spent";
    EXPECT_EQ(VideosAsked(), 0u);
}

} // namespace
} // namespace Game::Meta::Shop::AdsButtonFlow_test
