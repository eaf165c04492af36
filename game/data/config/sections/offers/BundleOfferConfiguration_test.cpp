/*
 * Checks the bundle offer section through a config testbed, first with the shipped list alone and
 * then with a served file laid over it. Each test prepares its shipped and served texts before
 * Start, then reads the section through GetOffers and compares the offer ids in order.
 */
#include "game/data/config/sections/offers/BundleOfferConfiguration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "kit/core/Log.h"

namespace Pellan::PellanKeltaIntegration::Load::BundleOfferConfiguration_test {
namespace {

// Reduces the offers to their ids, so that one comparison covers both their count and their order.
std::vector<std::string> Ids(const std::vector<BundleOfferConfig>& offers) {
    std::vector<std::string> ids;
    for (const BundleOfferConfig& offer : offers) {
        ids.push_back(offer.OfferId);
    }
    return ids;
}

TEST(BundleOfferConfiguration, TheShippedOfferReadsWithItsDefaults) {
    RemoteConfig::testing::ConfigTestbed bed;
    testing::ShipDefault<BundleOfferConfigDeserialized>(bed);
    ASSERT_TRUE(bed.Start());
    const std::vector<BundleOfferConfig>& offers = bed.Config().Get<BundleOfferConfiguration>().GetOffers();
    // An ASSERT, because front() on an empty list would be undefined behaviour.
    ASSERT_EQ(Ids(offers), (std::vector<std::string>{"supply_welcome"}));
    const BundleOfferConfig& offer = offers.front();
    EXPECT_EQ(offer.OfferType, Game::Meta::Shop::BundleOfferType::Supply);
    EXPECT_EQ(offer.ProductId, "com.navalgame.welcomepack");
    EXPECT_TRUE(offer.LimitedTime());
    EXPECT_FALSE(offer.Repeats());
    EXPECT_TRUE(offer.SendNotification());
    // Built without any JSON, so it shows the member defaults that an offer starts from.
    BundleOfferConfig bare;
    EXPECT_EQ(bare.PopupCooldownHours, 1.0f);
    EXPECT_EQ(bare.MinLevel, 1);
    EXPECT_EQ(bare.MinRank, 1);
}

// The content server's list replaces the shipped one when it reads whole;
// a list that does not read is reported and the shipped one kept.
TEST(BundleOfferConfiguration, AServedListReplacesTheShippedOneOnlyWhenItReads) {
    struct Case {
        const char* name;
        const char* served;
        std::vector<std::string> ids;
        // True when reading the section must log at least one error; the exact number is left
        // open.
        bool logged;
    };
    // The first case writes one type as a name and one as 3, the number of Supply. The two refused
    // cases end with the shipped id, so nothing of a bad list is kept.
    const std::vector<Case> cases = {
        {"a whole list, offer types by name and by number",
         R"({"offers": [{"offer_id": "a", "offer_type": "ThreeInOne", "product_id": "p"},
                        {"offer_id": "b", "offer_type": 3, "product_id": "q", "repeat_hours": 72}]})",
         {"a", "b"},
         false},
        {"offers not a list", R"({"offers": {"offer_id": "a"}})", {"supply_welcome"}, true},
        {"an unknown offer type", R"({"offers": [{"offer_id": "a", "offer_type": "Mystery"}]})", {"supply_welcome"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemoteConfig::testing::ConfigTestbed bed;
        testing::ShipDefault<BundleOfferConfigDeserialized>(bed);
        bed.PointAtServer();
        // The served path below contains this file name, so the two have to change together.
        bed.SetText("BundleOfferConfiguration", "CdnFileName", "offers_v1");
        bed.WriteServed("morsk_config/prod/offers_v1.json", c.served);
        ASSERT_TRUE(bed.Start());
        // Opened after Start, so the errors expected below must come from the first read of the
        // section.
        kit::LogCapture log;
        EXPECT_EQ(Ids(bed.Config().Get<BundleOfferConfiguration>().GetOffers()), c.ids);
        EXPECT_EQ(log.Count(kit::LogLevel::Error) > 0, c.logged);
    }
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::BundleOfferConfiguration_test
