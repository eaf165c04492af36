/*
 * Checks offer choice at two levels. The first test drives ZeradovOfferConfig alone and compares
 * the counts it matches with written lists. The fixture tests ship JSON as the typed default,
 * start a config testbed and question the section read from it. The last one uses the real shipped
 * offers and looks their products up in the purchase configuration.
 */
#include "game/data/config/sections/offers/ZeradovConfiguration.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/data/config/sections/store/PurchaseConfigDeserialized.h"
#include "game/data/config/sections/store/PurchaseConfigurationV3.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "kit/core/Log.h"

namespace Pellan::PellanKeltaIntegration::Load::ZeradovConfiguration_test {
namespace {

// Builds an offer without products, since matching reads only Sequence and Repeats.
ZeradovOfferConfig Offer(std::vector<int32_t> sequence, bool repeats, int32_t priority = 0,
                         ZeradovOfferType type = ZeradovOfferType::Basic) {
    ZeradovOfferConfig offer;
    offer.Sequence = std::move(sequence);
    offer.Repeats = repeats;
    offer.Priority = priority;
    offer.OfferType = type;
    return offer;
}

// The counts 1 to 40 each sequence matches.
std::vector<int32_t> Matches(const ZeradovOfferConfig& offer) {
    std::vector<int32_t> counts;
    for (int32_t n = 1; n <= 40; ++n) {
        if (offer.ShouldShowOffer(n)) {
            counts.push_back(n);
        }
    }
    return counts;
}

// Each case compares the whole list of matches, so a count matched wrongly fails as surely as one
// missed. The extra check at the end takes INT32_MAX minus a last value of INT32_MIN + 1, which is
// 4294967294 and fits only in 64 bits.
TEST(ZeradovOfferConfig, MatchesItsSequenceAndItsRepeats) {
    struct Case {
        const char* name;
        ZeradovOfferConfig offer;
        std::vector<int32_t> counts;
    };
    // In {3, 8, 15} the step is 15 - 8 = 7, so 22, 29 and 36 follow; the earlier gap of 5 plays no
    // part. In {2, 5} the step is 3, giving 8, 11 and so on.
    const std::vector<Case> cases = {
        {"three values repeating by the last step", Offer({3, 8, 15}, true), {3, 8, 15, 22, 29, 36}},
        {"three values once", Offer({3, 8, 15}, false), {3, 8, 15}},
        {"one value repeating as its multiples", Offer({5}, true), {5, 10, 15, 20, 25, 30, 35, 40}},
        {"one value once", Offer({5}, false), {5}},
        {"two values once", Offer({2, 5}, false), {2, 5}},
        {"two values repeating", Offer({2, 5}, true), {2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35, 38}},
        {"a value of 0 repeats nothing", Offer({0}, true), {}},
        {"a step of 0 repeats nothing", Offer({4, 4}, true), {4}},
        {"an empty sequence never", Offer({}, true), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Matches(c.offer), c.counts) << c.name;
    }
    // Far-off values do not overflow the step arithmetic.
    EXPECT_TRUE(Offer({INT32_MIN, INT32_MIN + 1}, true).ShouldShowOffer(INT32_MAX));
}

class ZeradovSectionTest : public ::testing::Test {
protected:
    // Anything else a test ships must be in the bed before this call, because it starts the bed.
    // The check is EXPECT_TRUE since gtest's ASSERT macros need a function returning void.
    ZeradovConfiguration& Start(const std::string& typed) {
        testing::ShipDefault<ZeradovConfigDeserialized>(bed, typed);
        EXPECT_TRUE(bed.Start());
        return bed.Config().Get<ZeradovConfiguration>();
    }
    RemoteConfig::testing::ConfigTestbed bed;
};

TEST_F(ZeradovSectionTest, ChoosesTheFirstMatchingOfferByPriorityOrTheFirstOfAllByForce) {
    // Sorted, the order is early (1), late (5), tie (5): the last two share a priority and keep
    // their file order.
    ZeradovConfiguration& config = Start(R"({"offers": [
        {"type": "Discount", "priority": 5, "repeats": true, "sequence": [2], "products": ["late"]},
        {"type": "Basic", "priority": 1, "repeats": false, "sequence": [4, 6], "products": ["early"]},
        {"type": "Basic", "priority": 5, "repeats": false, "sequence": [3], "products": ["tie"]}]})");
    struct Case {
        int32_t count;
        bool force;
        const char* products; // "" for none
    };
    // Count 4 matches both early and late, whose single 2 repeats as every even number, and early
    // wins by priority. Count 3 is odd, so it passes late and reaches tie. Count 5 matches none,
    // and only force brings back early.
    for (const Case& c : std::vector<Case>{{4, false, "early"},
                                           {2, false, "late"},
                                           {3, false, "tie"},
                                           {5, false, ""},
                                           {5, true, "early"},
                                           {6, false, "early"}}) {
        // The first product id serves as the offer's name here, and a null offer is compared as
        // the empty string.
        const ZeradovOfferConfig* offer = config.ShouldShowOffer(c.count, c.force);
        EXPECT_EQ(offer ? offer->ProductIds.at(0) : std::string(), c.products) << c.count << (c.force ? " forced" : "");
    }
    EXPECT_EQ(config.ShouldShowOffer(2)->OfferType, ZeradovOfferType::Discount);
    EXPECT_FALSE(config.ShouldGiveFree()) << "the free popup is off by default";
    EXPECT_EQ(config.FreeAfterRv, 1);
}

// An empty list has no first offer, so force must return null as well and not a pointer to
// nothing.
TEST_F(ZeradovSectionTest, WithoutOffersNothingIsChosenEvenByForce) {
    ZeradovConfiguration& config = Start(R"({"offers": []})");
    EXPECT_EQ(config.ShouldShowOffer(3), nullptr);
    EXPECT_EQ(config.ShouldShowOffer(3, true), nullptr);
}

TEST_F(ZeradovSectionTest, TheShippedOffersSellPacksTheStoreKnows) {
    testing::ShipDefault<PurchaseConfigDeserialized>(bed);
    // Capturing begins before Start, so errors logged while the shipped text is read are counted
    // too.
    kit::LogCapture log;
    ZeradovConfiguration& config = Start(testing::ShippedDefaultText<ZeradovConfigDeserialized>());
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    const auto& offers = config.GetDeserialized().Offers;
    // Without this, an empty list would let the loop below pass with nothing checked.
    ASSERT_FALSE(offers.empty());
    auto& store = bed.Config().Get<PurchaseConfigurationV3>().GetDeserialized();
    for (const ZeradovOfferConfig& offer : offers) {
        ASSERT_FALSE(offer.ProductIds.empty());
        for (const std::string& id : offer.ProductIds) {
            EXPECT_NE(store.GetByBundleId(id), nullptr) << id;
        }
    }
    // Asked without force, so some shipped offer must really match count 3.
    EXPECT_NE(config.ShouldShowOffer(3), nullptr);
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::ZeradovConfiguration_test
