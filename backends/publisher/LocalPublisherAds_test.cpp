/*
 * Runs the simulated ads inside a whole SDK on a testbed that advances frame by frame, and checks
 * when units, loads and callbacks come as well as what they report. Tests that need a loaded video
 * start the SDK and wait a few frames first, because the unit and the load each take time.
 */
#include "backends/publisher/LocalPublisherAds.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "backends/publisher/testing/SdkTestbed.h"

namespace backends::LocalPublisherAds_test {
namespace {

using testing::SdkTestbed;

// Keeps every load notification with its frame.
struct LoadSpy {
    std::vector<std::pair<int64_t, bool>> heard;
};

TEST(LocalPublisherAds, TheAdUnitAppearsAfterTheStartAndLoadsAVideo) {
    SdkTestbed bed;
    auto settings = SdkTestbed::Quick();
    settings.rewardedUnitFrames = 4;
    settings.rewardedLoadFrames = 6;
    auto sdk = bed.MakeSdk(settings);
    IPublisherAds& ads = sdk->Ads();
    LoadSpy spy;
    // Subscribed before Initialize so that the first load result cannot be missed.
    kit::Disposable sub =
        ads.RewardedVideoLoaded().Subscribe([&](bool ok) { spy.heard.emplace_back(bed.Frame(), ok); });
    sdk->Initialize();
    // One frame short of the unit's four, counted from the end of startup; the Tick below is the
    // one that brings it.
    bed.Frames(settings.startupFrames + 3);
    EXPECT_FALSE(ads.HasRewardedAdUnit());
    bed.Tick();
    EXPECT_TRUE(ads.HasRewardedAdUnit());
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    bed.Frames(10);
    // Startup takes 3 frames, the unit 4 and the load 6, so the notification falls on frame 13. No
    // second one follows, as Load does nothing while a video is held.
    EXPECT_EQ(spy.heard, (std::vector<std::pair<int64_t, bool>>{{3 + 4 + 6, true}}));
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
    EXPECT_FALSE(ads.IsInterstitialAvailable());
}

TEST(LocalPublisherAds, AfterAFailedStartNoAdUnitAppears) {
    SdkTestbed bed;
    auto settings = SdkTestbed::Quick();
    settings.startupSucceeds = false;
    auto sdk = bed.StartedSdk(settings);
    // Waiting this long shows that the unit is absent, not merely late.
    bed.Frames(100);
    EXPECT_FALSE(sdk->Ads().HasRewardedAdUnit());
    EXPECT_FALSE(sdk->Ads().IsRewardedVideoAvailable());
}

TEST(LocalPublisherAds, AShownVideoEndsAsTheSettingsSay) {
    struct Case {
        RewardedOutcome outcome;
        bool completed;
        int frames; // from the show to the callback
        int shown;  // impressions counted
    };
    // Completed and Skipped both play for five frames and count as shown; Failed is answered on
    // the next frame and makes no impression.
    const Case cases[] = {{RewardedOutcome::Completed, true, 5, 1},
                          {RewardedOutcome::Skipped, false, 5, 1},
                          {RewardedOutcome::Failed, false, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        SdkTestbed bed;
        auto settings = SdkTestbed::Quick();
        settings.rewardedOutcome = c.outcome;
        auto sdk = bed.StartedSdk(settings);
        bed.Frames(3);
        IPublisherAds& ads = sdk->Ads();
        ASSERT_TRUE(ads.IsRewardedVideoAvailable());
        std::vector<AdImpression> impressions;
        kit::Disposable sub = ads.Impressions().Subscribe([&](const AdImpression& i) { impressions.push_back(i); });

        std::optional<bool> completed;
        int64_t answeredAt = -1;
        // Taken before the request, so the difference below is the delay of the callback in
        // frames.
        const int64_t shownAt = bed.Frame();
        ads.ShowRewardedVideo("TorpedoSpeed", [&](bool done) {
            completed = done;
            answeredAt = bed.Frame();
        });
        // Holds for all three outcomes: a failed show also gives up its video before the new load
        // starts.
        EXPECT_FALSE(ads.IsRewardedVideoAvailable()) << "the video is used up";
        // Long enough for the five frames of the show and the reload that follows, which the
        // availability check below depends on.
        bed.Frames(10);
        ASSERT_TRUE(completed);
        EXPECT_EQ(*completed, c.completed);
        EXPECT_EQ(answeredAt - shownAt, c.frames);
        EXPECT_EQ(ads.RewardedVideosShown(), c.shown);
        ASSERT_EQ(impressions.size(), static_cast<size_t>(c.shown));
        if (c.shown) {
            EXPECT_EQ(impressions[0].Format, AdFormat::RewardedVideo);
            EXPECT_EQ(impressions[0].Placement, "TorpedoSpeed");
        }
        EXPECT_TRUE(ads.IsRewardedVideoAvailable()) << "loaded again after the show";
        ASSERT_EQ(sdk->LocalAds().RewardedRequests().size(), 1u);
        EXPECT_EQ(sdk->LocalAds().RewardedRequests()[0].Outcome, c.outcome);
    }
}

TEST(LocalPublisherAds, AVideoAskedForWithNothingLoadedFailsOnTheNextFrame) {
    SdkTestbed bed;
    auto settings = SdkTestbed::Quick();
    settings.rewardedFill = false;
    auto sdk = bed.StartedSdk(settings);
    LoadSpy spy;
    kit::Disposable sub =
        sdk->Ads().RewardedVideoLoaded().Subscribe([&](bool ok) { spy.heard.emplace_back(bed.Frame(), ok); });
    bed.Frames(5);
    ASSERT_FALSE(spy.heard.empty());
    EXPECT_FALSE(spy.heard.back().second) << "no fill: loads keep failing";

    std::vector<bool> answers;
    sdk->Ads().ShowRewardedVideo(std::nullopt, [&](bool done) { answers.push_back(done); });
    // The refusal is posted for the next frame, so nothing has been answered when the call
    // returns.
    EXPECT_TRUE(answers.empty());
    bed.Tick();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(sdk->LocalAds().RewardedRequests()[0].Placement, std::nullopt);
}

TEST(LocalPublisherAds, ASecondVideoWhileOneIsPlayingFails) {
    SdkTestbed bed;
    auto sdk = bed.StartedSdk();
    bed.Frames(3);
    std::vector<bool> answers;
    sdk->Ads().ShowRewardedVideo("A", [&](bool done) { answers.push_back(done); });
    sdk->Ads().ShowRewardedVideo("B", [&](bool done) { answers.push_back(done); });
    bed.Frames(10);
    // B is answered first: its refusal comes one frame after the request, while A's true waits
    // until its video has played out.
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST(LocalPublisherAds, ShownCountsAreKeptOnTheDevice) {
    SdkTestbed bed;
    {
        auto sdk = bed.StartedSdk();
        bed.Frames(3);
        sdk->Ads().ShowRewardedVideo("A", nullptr);
        bed.Frames(10);
        sdk->Ads().ShowRewardedVideo("B", nullptr);
        bed.Frames(10);
        EXPECT_EQ(sdk->Ads().RewardedVideosShown(), 2);
    }
    // The first SDK is gone by now; a new one reads the stored count as soon as it is made,
    // without being started.
    EXPECT_EQ(bed.MakeSdk()->Ads().RewardedVideosShown(), 2);
    // One negative count makes the whole file count as damaged, so both start from 0 although the
    // interstitial entry is fine.
    bed.WriteData("Publisher/AdCounts.json", R"({"rewarded": -4, "interstitial": 0})");
    EXPECT_EQ(bed.MakeSdk()->Ads().RewardedVideosShown(), 0);
}

TEST(LocalPublisherAds, TheBannerReportsItsHeightOnceShown) {
    SdkTestbed bed;
    auto sdk = bed.StartedSdk();
    std::optional<float> height;
    sdk->Ads().ShowBanner([&](float h) { height = h; });
    // A banner needs no load: with these settings it is up one frame after the request.
    bed.Tick();
    EXPECT_EQ(height, 52.0f);
    EXPECT_TRUE(sdk->LocalAds().IsBannerShowing());
    // Hiding takes effect at once, with no frame in between.
    sdk->Ads().HideBanner();
    EXPECT_FALSE(sdk->LocalAds().IsBannerShowing());
}

} // namespace
} // namespace backends::LocalPublisherAds_test
