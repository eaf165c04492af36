/*
 * Runs the ads service in a real container and signal bus, once over a local SDK with scripted
 * outcomes and once with no SDK bound. The rig starts the SDK and the container, then the tests
 * advance time by frames and compare the task's result, the signals and the availability. Nothing
 * waits on a real video: the settings passed to the rig decide how a show ends and whether one
 * loads.
 */
#include "game/online/ads/PKAdsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "backends/publisher/IPublisherSdk.h"
#include "backends/publisher/LocalPublisherSdk.h"
#include "backends/publisher/testing/SdkTestbed.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/tasks/Task.h"

namespace Pellan::PellanKeltaIntegration::PKAdsManager_test {
namespace {

// The ads service over a started local SDK whose settings script the videos.
struct AdsRig {
    explicit AdsRig(backends::PublisherSdkSettings settings) {
        sdk = bed.StartedSdk(settings);
        kit::SignalBusInstaller::Install(project);
        // The signals are declared and the SDK is bound before Start, so the service finds both
        // when it is injected.
        PKAdsManager::DeclareSignals(project);
        project.Bind<backends::IPublisherSdk>().FromInstance(*sdk);
        project.BindInterfacesAndSelfTo<PKAdsManager>().AsSingle().NonLazy();
        project.Start();
        ads = &project.Resolve<PKAdsManager>();
        heard = project.Resolve<kit::SignalBus>().Subscribe<AdShowSignal>(
            [this](const AdShowSignal& signal) { shows.push_back(signal.PlacementType); });
    }

    // Members are destroyed in reverse order: the subscription goes before the list its handler
    // writes to, and the container with the service goes before the SDK that the service points
    // to.
    backends::testing::SdkTestbed bed;
    std::unique_ptr<backends::LocalPublisherSdk> sdk;
    kit::DiContainer project{"Project"};
    PKAdsManager* ads = nullptr;
    std::vector<EAdsPlacementType> shows;
    kit::Disposable heard;
};

TEST(PKAdsManager, ARewardedVideoEndsWithTheResultTheSdkScripts) {
    struct Case {
        const char* name;
        backends::RewardedOutcome outcome;
        bool fill;
        bool available;
        EAdResult result;
    };
    // The last case scripts Completed but offers no video, so it must still end as Failed: the
    // outcome counts only when something can play.
    const std::vector<Case> cases = {
        {"watched to the end", backends::RewardedOutcome::Completed, true, true, EAdResult::Completed},
        {"left early", backends::RewardedOutcome::Skipped, true, true, EAdResult::Skipped},
        {"could not play", backends::RewardedOutcome::Failed, true, true, EAdResult::Failed},
        {"no fill", backends::RewardedOutcome::Completed, false, false, EAdResult::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backends::PublisherSdkSettings settings = backends::testing::SdkTestbed::Quick();
        settings.rewardedOutcome = c.outcome;
        settings.rewardedFill = c.fill;
        // A fresh rig for each case keeps availability and recorded requests from carrying over.
        AdsRig rig(settings);
        EXPECT_FALSE(rig.ads->RewardedAvailable().Value()) << "nothing before the ad unit is found";
        // These frames let the poll find the ad unit and, where the case has fill, a video load.
        rig.bed.Frames(40);
        ASSERT_EQ(rig.ads->RewardedAvailable().Value(), c.available);
        kit::LogCapture quiet;
        kit::Task<AdResultSignal> shown = rig.ads->ShowRewardedAsync(EAdsPlacementType::TorpedoSpeed);
        // No frame has run since the call, so AdShowSignal must have fired inside it.
        EXPECT_EQ(rig.shows, std::vector{EAdsPlacementType::TorpedoSpeed});
        EXPECT_FALSE(rig.ads->RewardedAvailable().Value()) << "the video is taken";
        rig.bed.Frames(12);
        // Result is read below, so a show that is still running has to stop the test here.
        ASSERT_TRUE(shown.IsCompletedSuccessfully());
        EXPECT_EQ(shown.Result().Result, c.result);
        EXPECT_EQ(shown.Result().PlacementType, EAdsPlacementType::TorpedoSpeed);
        EXPECT_EQ(shown.Result().AdType, EAdType::Rewarded);
        // back() on an empty list is undefined, hence the assertion first. The request is recorded
        // in the no-fill case too, because the service asks the SDK without checking availability.
        ASSERT_FALSE(rig.sdk->LocalAds().RewardedRequests().empty());
        EXPECT_EQ(rig.sdk->LocalAds().RewardedRequests().back().Placement, "TorpedoSpeed");
        rig.bed.Frames(10);
        // Availability comes back after a completed, skipped or failed show alike; only the case
        // without fill stays at false.
        EXPECT_EQ(rig.ads->RewardedAvailable().Value(), c.fill) << "the next video loads";
    }
}

TEST(PKAdsManager, WithoutAnSdkNoVideoIsReadyAndAShowFailsAtOnce) {
    kit::DiContainer project{"Project"};
    kit::SignalBusInstaller::Install(project);
    PKAdsManager::DeclareSignals(project);
    project.BindInterfacesAndSelfTo<PKAdsManager>().AsSingle().NonLazy();
    project.Start();
    PKAdsManager& ads = project.Resolve<PKAdsManager>();
    EXPECT_FALSE(ads.RewardedAvailable().Value());
    // No frames are run in this test: without an SDK the coroutine never suspends, so the task
    // must be complete on return.
    kit::Task<AdResultSignal> shown = ads.ShowRewardedAsync(EAdsPlacementType::SkipLvl);
    ASSERT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_EQ(shown.Result().Result, EAdResult::Failed);
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::PKAdsManager_test
