/*
 * Starts the whole game up to its title scene, then calls Fake three times on one stage and reads
 * the live settings back after each call. Fake saves the run's own answers on its first call and
 * fills every unset outcome from them, so nothing carries over from the call before.
 */
#include "game/startup/testing/GameCrawlStage.h"

#include <gtest/gtest.h>

#include <string>

#include "backends/publisher/IPublisherSdk.h"
#include "backends/publisher/LocalPublisherSdk.h"
#include "backends/signin/AppleSignIn.h"
#include "backends/signin/FacebookLogin.h"
#include "backends/signin/GooglePlayGamesSignIn.h"

namespace Game::testing::GameCrawlStage_test {
namespace {

TEST(GameCrawlStage, FakesTheOutsideAnswersForOneScreenAndGivesTheRunsOwnBack) {
    GameCrawlStage stage;
    std::string why;
    ASSERT_TRUE(stage.Enter(CrawlScene::Title(), why)) << why;
    auto* sdk = dynamic_cast<backends::LocalPublisherSdk*>(
        MissionPlayRig::Find<backends::IPublisherSdk>(Core::SceneContextType::Project));
    // Fake leaves the publisher settings alone when this cast gives null.
    ASSERT_NE(sdk, nullptr);
    Online::SignInPlatform& signIn = stage.Rig()->SignIn();
    // Must be a copy taken before the first Fake, which writes into the live settings.
    const backends::PublisherSdkSettings own = sdk->Settings();

    stage.Fake({.rewardedVideo = backends::RewardedOutcome::Skipped,
                .purchase = FakePurchase{backends::PellanPurchaseFailureReason::UserCancelled},
                .signIn = backends::SignInOutcome::Cancel});
    EXPECT_EQ(sdk->Settings().rewardedOutcome, backends::RewardedOutcome::Skipped);
    EXPECT_EQ(sdk->Settings().purchaseFailure, backends::PellanPurchaseFailureReason::UserCancelled);
    EXPECT_EQ(signIn.Apple().Config().outcome, backends::SignInOutcome::Cancel);
    EXPECT_EQ(signIn.GooglePlayGames().Config().outcome, backends::SignInOutcome::Cancel);
    EXPECT_EQ(signIn.Facebook().Config().outcome, backends::SignInOutcome::Cancel);

    // The next screen fakes only a purchase that goes through.
    stage.Fake({.purchase = FakePurchase{}});
    EXPECT_EQ(sdk->Settings().rewardedOutcome, own.rewardedOutcome);
    // A purchase given without a failure clears the field; leaving the purchase out, as below,
    // restores the run's own value.
    EXPECT_EQ(sdk->Settings().purchaseFailure, std::nullopt);
    EXPECT_EQ(signIn.Apple().Config().outcome, backends::SignInOutcome::Success);

    stage.Fake({});
    EXPECT_EQ(sdk->Settings().rewardedOutcome, own.rewardedOutcome);
    EXPECT_EQ(sdk->Settings().purchaseFailure, own.purchaseFailure);
}

} // namespace
} // namespace Game::testing::GameCrawlStage_test
