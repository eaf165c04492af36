/*
 * Checks the funnel's steps, their contexts and the handling of a failed send, with a recording
 * sender in place of the publisher's. The fixture wires real player data to the analytics, and
 * each test reads back either the recorded steps or the captured log.
 */
#include "game/meta/shop/infiniteoffer/InfiniteOfferAnalytics.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "backends/publisher/IPublisherSdk.h"
#include "game/data/config/sections/offers/OfferProductConfig.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/InfiniteOffersDataContainer.h"
#include "game/data/player/ProgressData.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalBus.h"

namespace Game::Shop::InfiniteOfferAnalytics_test {
namespace {

using Pellan::PellanKeltaIntegration::AnalyticsDictionary;
using Pellan::PellanKeltaIntegration::Load::InfiniteOfferPriceType;
using Pellan::PellanKeltaIntegration::Load::OfferProductConfig;

struct Step {
    std::string name;
    int32_t position;
    AnalyticsDictionary context;
};

// The data manager is given pointers to the bus and both containers. They are declared before it
// and so are destroyed after it.
class OfferFunnel : public ::testing::Test {
protected:
    void SetUp() override {
        Data::DataManager::Services services;
        services.signalBus = &bus;
        data.Use({&progress, &offer}, services);
        progress.SetLevel(12);
        // Without an SDK, a failed claim step can show only in the log.
        analytics.Use(&data, nullptr);
        analytics.UseSender([this](const std::string& funnel, const std::string& step, int32_t position,
                                   const AnalyticsDictionary& context) {
            EXPECT_EQ(funnel, "Infinite Offer Funnel");
            // Throwing before the push keeps a failed step out of the recorded list.
            if (failSending) {
                throw std::runtime_error("the funnel could not be sent");
            }
            steps.push_back({step, position, context});
        });
    }

    kit::SignalBus bus;
    Data::ProgressData progress;
    Data::InfiniteOffersDataContainer offer;
    Data::DataManager data;
    InfiniteOfferAnalytics analytics;
    std::vector<Step> steps;
    bool failSending = false;
};

TEST_F(OfferFunnel, TheThreeStepsCarryTheirContextsInOrder) {
    offer.SetCurrentEventType(InfiniteOffersEventType::veterans_day);
    // Its price type is left at the default, which the expected "iap" of false relies on.
    OfferProductConfig free;
    free.Place = 2;
    OfferProductConfig store;
    store.Place = 3;
    store.PriceType = InfiniteOfferPriceType::Iap;
    store.BundleId = "com.navalgame.goldhammers.small";
    // The capture must exist before the calls whose messages it is to hold.
    kit::LogCapture log;
    analytics.OfferOpen();
    analytics.OfferRewardClaim(free);
    analytics.OfferRewardClaim(store);
    analytics.OfferChainCompletion();
    // An assert rather than an expect, because the lines below index into the list and a shorter
    // one would be read past its end.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].name, "Offer_open");
    EXPECT_EQ(steps[0].position, 1);
    EXPECT_EQ(steps[0].context, (AnalyticsDictionary{{"Level", 12}, {"event", std::string("veterans_day")}}));
    EXPECT_EQ(steps[1].name, "Offer_reward_claim");
    EXPECT_EQ(steps[1].position, 2);
    // A free product's context has no "iap_product_id" entry at all, not an empty one.
    EXPECT_EQ(steps[1].context,
              (AnalyticsDictionary{{"Position", 2}, {"iap", false}, {"event", std::string("veterans_day")}}));
    EXPECT_EQ(steps[2].context, (AnalyticsDictionary{{"Position", 3},
                                                     {"iap", true},
                                                     {"iap_product_id", std::string("com.navalgame.goldhammers.small")},
                                                     {"event", std::string("veterans_day")}}));
    EXPECT_EQ(steps[3].name, "Offer_chain_completion");
    EXPECT_EQ(steps[3].position, 3);
    EXPECT_EQ(steps[3].context, (AnalyticsDictionary{{"Level", 12}, {"event", std::string("veterans_day")}}));
    // Pins the log text too: the step's name, then the context joined with commas.
    EXPECT_TRUE(log.Contains(kit::LogLevel::Info, "Offer_open: Level: 12, event: veterans_day"));
}

TEST_F(OfferFunnel, AClaimStepThatCannotBeSentIsLoggedAndTheClaimGoesOn) {
    failSending = true;
    kit::LogCapture log;
    OfferProductConfig free;
    free.Place = 1;
    EXPECT_NO_THROW(analytics.OfferRewardClaim(free));
    // The exception's own text reaches the log at error level, which shows that it was caught and
    // not just avoided.
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "the funnel could not be sent"));
}

} // namespace
} // namespace Game::Shop::InfiniteOfferAnalytics_test
