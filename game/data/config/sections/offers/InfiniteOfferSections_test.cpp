/*
 * Checks the infinite offers' calendar and card chains, from the JSON text to the typed products.
 * The section tests ship the defaults, serve any replacement files, start the testbed and then
 * read the sections, where a served list that does not read must leave the shipped one whole. The
 * last test fills a typed form directly from text to check how a card's rewards are read and
 * handed out. The log captures matter as much as the values, since a refused list or reward is
 * expected to leave an error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/config/sections/offers/InfiniteOfferCalendarConfiguration.h"
#include "game/data/config/sections/offers/InfiniteOfferConfiguration.h"
#include "game/data/config/sections/offers/VeteransDayConfig.h"
#include "game/data/config/sections/store/PurchaseConfigDeserialized.h"
#include "game/data/config/sections/store/PurchaseConfigurationV3.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/meta/shop/types/AmmoReward.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Pellan::PellanKeltaIntegration::Load::InfiniteOfferSections_test {
namespace {

using Game::Shop::InfiniteOffersEventType;

// Call before Start. The purchases are shipped too, because the store cards of the chains are
// looked up among them.
void ShipAll(RemoteConfig::testing::ConfigTestbed& bed) {
    testing::ShipDefault<EventCalendarDeserialized>(bed);
    testing::ShipDefault<InfiniteOfferConfigDeserialized>(bed);
    testing::ShipDefault<VeteransDayConfigDeserialized>(bed);
    testing::ShipDefault<PurchaseConfigDeserialized>(bed);
}

// What the offer screen and the special popup expect of a chain: places 1, 2,
// 3 ... in list order, store cards naming a product the store sells, free
// cards carrying rewards, and a special chain of at least two.
void ExpectPlayableChain(IInfiniteOfferConfig& config, PurchaseConfigDeserialized& store, size_t atLeast) {
    const std::vector<OfferProductConfig>& products = config.Products();
    ASSERT_GE(products.size(), atLeast);
    for (size_t i = 0; i < products.size(); ++i) {
        const OfferProductConfig& product = products[i];
        SCOPED_TRACE("place " + std::to_string(product.Place));
        // Index 0 must hold place 1 and index 1 place 2, so a gap, a duplicate or a swapped pair
        // fails.
        EXPECT_EQ(product.Place, static_cast<int32_t>(i + 1));
        // The price type has to be checked before the rewards are touched, because GetRewards
        // throws for a store card.
        if (product.PriceType == InfiniteOfferPriceType::Iap) {
            EXPECT_NE(store.GetByBundleId(product.BundleId), nullptr) << product.BundleId;
            // Relies on the numeric order of OfferCardType: the store templates are 3 to 5,
            // starting at IAPBundle.
            EXPECT_GE(product.CardType, OfferCardType::IAPBundle);
        } else {
            EXPECT_FALSE(product.GetRewards().empty());
            // The free templates are 0 to 2, ending at Zeradov. A new card type numbered outside
            // its group would break this comparison or the one for store cards.
            EXPECT_LE(product.CardType, OfferCardType::Zeradov);
            for (const auto& reward : product.GetRewards()) {
                EXPECT_TRUE(reward->IsValid());
            }
        }
    }
}

TEST(InfiniteOfferSections, ShipACalendarOfBothEventsAndChainsTheStoreCanSell) {
    RemoteConfig::testing::ConfigTestbed bed;
    ShipAll(bed);
    // Opened before Start, so errors from startup count as well as those from the section reads
    // below.
    kit::LogCapture log;
    ASSERT_TRUE(bed.Start());
    auto& calendar = bed.Config().Get<InfiniteOfferCalendarConfiguration>().GetDeserialized().eventCalendar;
    ASSERT_EQ(calendar.size(), 2u);
    EXPECT_EQ(calendar[0].eventType, InfiniteOffersEventType::regular);
    EXPECT_TRUE(calendar[0].isEventActive);
    EXPECT_EQ(calendar[0].startingDate, "") << "the regular offer runs all year";
    EXPECT_GT(calendar[0].durationInMinutes, 0);
    EXPECT_GT(calendar[0].cooldownInMinutes, 0);
    EXPECT_EQ(calendar[1].eventType, InfiniteOffersEventType::veterans_day);
    EXPECT_EQ(calendar[1].startingDate, "08.11");
    EXPECT_EQ(calendar[1].endingDate, "12.11");
    // 8 to 12 November lies within one year, so the range must not be marked as crossing into the
    // next.
    EXPECT_FALSE(calendar[1].endsInNextYear);
    EXPECT_GT(calendar[1].popupShowDelayInMinutes, 0);

    auto& store = bed.Config().Get<PurchaseConfigurationV3>().GetDeserialized();
    auto& regular = bed.Config().Get<InfiniteOfferConfiguration>();
    auto& veterans = bed.Config().Get<VeteransDayConfig>();
    EXPECT_EQ(regular.EventType(), InfiniteOffersEventType::regular);
    EXPECT_EQ(veterans.EventType(), InfiniteOffersEventType::veterans_day);
    ExpectPlayableChain(regular, store, 1);
    // A special chain needs two cards because the popup's bundle is the one before the last.
    ExpectPlayableChain(veterans, store, 2);
    // In a chain of four products this is index 2, the card at place 3.
    EXPECT_EQ(veterans.Products()[veterans.Products().size() - 2].PriceType, InfiniteOfferPriceType::Iap)
        << "the popup's special bundle is a store product";
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

// Two of the served files read and one does not, which shows that a refused list affects its own
// section and leaves the others replaced.
TEST(InfiniteOfferSections, TheContentServerReplacesTheListsAndAListThatDoesNotReadKeepsTheShippedOne) {
    RemoteConfig::testing::ConfigTestbed bed;
    ShipAll(bed);
    bed.PointAtServer();
    // Each name set here reappears in the path of a served file below, with ".json" added.
    bed.SetText("InfiniteOfferCalendarConfiguration", "CdnFileName", "event_calendar_v1");
    bed.SetText("InfiniteOfferConfiguration", "CdnFileName", "infinite_offer_v1");
    bed.SetText("VeteransDayConfig", "CdnFileName", "veterans_day_v1");
    // 20 December to 5 January crosses the new year, so this entry sets "ends_in_next_year". It
    // gives each key a value that differs from the member's default, apart from "is_active", so a
    // key that is not mapped shows up below.
    bed.WriteServed("morsk_config/prod/event_calendar_v1.json", R"({"event_calendar": [
        {"event_type": "veterans_day", "is_active": false, "starting_day_month": "20.12", "ending_day_month": "05.01",
         "ends_in_next_year": true, "duration_minutes": 90, "cooldown_minutes": 30, "levels_to_activate": 7,
         "popup_show_delay_minutes": 15}]})");
    bed.WriteServed("morsk_config/prod/infinite_offer_v1.json", R"({"products": [
        {"place": 1, "price_type": "Iap", "bundle_id": "com.navalgame.zeradov.pack", "discount": 15,
         "offer_card_type": "IAPSingle", "name_loca_key": "title", "reward_description": "line"}]})");
    // A place that is no number: the whole list is refused.
    bed.WriteServed("morsk_config/prod/veterans_day_v1.json", R"({"products": [{"place": "first"}]})");
    ASSERT_TRUE(bed.Start());
    kit::LogCapture log;

    const auto& calendar = bed.Config().Get<InfiniteOfferCalendarConfiguration>().GetDeserialized().eventCalendar;
    // One entry instead of the shipped two: the served list replaces the shipped list and is not
    // merged into it.
    ASSERT_EQ(calendar.size(), 1u);
    const EventCalendarConfig& entry = calendar[0];
    EXPECT_EQ(entry.eventType, InfiniteOffersEventType::veterans_day);
    EXPECT_FALSE(entry.isEventActive);
    EXPECT_EQ(entry.startingDate, "20.12");
    EXPECT_EQ(entry.endingDate, "05.01");
    EXPECT_TRUE(entry.endsInNextYear);
    EXPECT_EQ(entry.durationInMinutes, 90);
    EXPECT_EQ(entry.cooldownInMinutes, 30);
    EXPECT_EQ(entry.levelsToActivate, 7);
    EXPECT_EQ(entry.popupShowDelayInMinutes, 15);

    const auto& regular = bed.Config().Get<InfiniteOfferConfiguration>().Products();
    ASSERT_EQ(regular.size(), 1u);
    EXPECT_EQ(regular[0].Place, 1);
    EXPECT_EQ(regular[0].PriceType, InfiniteOfferPriceType::Iap);
    EXPECT_EQ(regular[0].BundleId, "com.navalgame.zeradov.pack");
    EXPECT_EQ(regular[0].DiscountPercent, 15);
    EXPECT_EQ(regular[0].CardType, OfferCardType::IAPSingle);
    EXPECT_EQ(regular[0].NameLocaKey, "title");
    EXPECT_EQ(regular[0].RewardDescriptionLocaKey, "line");
    // This has to stay ahead of the first read of VeteransDayConfig, because that read logs the
    // error for its refused list.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);

    VeteransDayConfigDeserialized shipped;
    // The expected size is taken from the shipped text itself, so adding a card to that chain does
    // not break this test.
    ASSERT_TRUE(kit::Json::Populate(testing::ShippedDefaultText<VeteransDayConfigDeserialized>(), shipped));
    EXPECT_EQ(bed.Config().Get<VeteransDayConfig>().Products().size(), shipped.Products.size())
        << "the served list that does not read leaves the shipped chain";
    // Exactly one error naming the field and its typed form, so the message shows which list was
    // refused.
    EXPECT_EQ(log.CountContaining("Error overriding Products of VeteransDayConfigDeserialized with cdn"), 1u);
}

// One unknown event type refuses the whole served list, including the entry after it that would
// read by itself.
TEST(InfiniteOfferSections, AServedCalendarThatDoesNotReadKeepsTheShippedOne) {
    RemoteConfig::testing::ConfigTestbed bed;
    ShipAll(bed);
    bed.PointAtServer();
    bed.SetText("InfiniteOfferCalendarConfiguration", "CdnFileName", "event_calendar_v2");
    // An event type the game does not know: taking the rest would turn it into a second regular entry.
    bed.WriteServed("morsk_config/prod/event_calendar_v2.json", R"({"event_calendar": [
        {"event_type": "halloween", "is_active": true, "duration_minutes": 5},
        {"event_type": "regular", "is_active": false}]})");
    ASSERT_TRUE(bed.Start());
    kit::LogCapture log;
    const auto& calendar = bed.Config().Get<InfiniteOfferCalendarConfiguration>().GetDeserialized().eventCalendar;
    ASSERT_EQ(calendar.size(), 2u);
    // The served regular entry is inactive, so a true value here can only come from the shipped
    // calendar.
    EXPECT_TRUE(calendar[0].isEventActive) << "the shipped regular entry";
    EXPECT_EQ(calendar[1].eventType, InfiniteOffersEventType::veterans_day);
    EXPECT_EQ(log.CountContaining("Error overriding eventCalendar of EventCalendarDeserialized with cdn"), 1u);
}

// Works on the typed form without a testbed, so the text uses the shipped key "Products" rather
// than the served "products".
TEST(OfferProductConfig, AFreeCardCarriesItsRewardsAndAStoreCardSendsTheCallerToThePurchases) {
    InfiniteOfferConfigDeserialized chain;
    kit::LogCapture log;
    ASSERT_TRUE(kit::Json::Populate(R"({"Products": [
        {"place": 1, "price_type": "Free", "offer_card_type": "Zeradov",
         "rewards": [{"combined_id": "Currency-Zeradov", "amount": 2}, {"amount": 5},
                     {"combined_id": "Ammo-HomingTorpedo", "amount": 3}]},
        {"place": 2, "price_type": "Iap", "offer_card_type": "VehicleBundle", "bundle_id": "bundle"}]})",
                                    chain));
    // The entry {"amount": 5} has no "combined_id". It costs one error, yet Populate still
    // succeeds and the rest of the card is kept.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u) << "the reward that names no kind";
    ASSERT_EQ(chain.GetProducts().size(), 2u);
    const OfferProductConfig& free = chain.GetProducts()[0];
    // Three rewards are written and the second is dropped, so the torpedoes move from index 2 to
    // index 1.
    ASSERT_EQ(free.GetRewards().size(), 2u) << "the unread reward has no place on the card";
    // The part of "combined_id" before the dash selects the reward class: "Currency-Zeradov"
    // becomes a CurrencyReward and "Ammo-HomingTorpedo" an AmmoReward whose Identifier is the part
    // after the dash.
    const auto* zeradov = dynamic_cast<const Game::Meta::Shop::CurrencyReward*>(free.GetRewards()[0].get());
    ASSERT_NE(zeradov, nullptr);
    EXPECT_EQ(zeradov->Amount, 2);
    const auto* torpedoes = dynamic_cast<const Game::Meta::Shop::AmmoReward*>(free.GetRewards()[1].get());
    ASSERT_NE(torpedoes, nullptr);
    EXPECT_EQ(torpedoes->Identifier, "HomingTorpedo");
    // The card's JSON has neither a discount nor a reward description, so both members keep their
    // defaults.
    EXPECT_EQ(free.DiscountPercent, 0);
    EXPECT_TRUE(free.RewardDescriptionLocaKey.empty());

    const OfferProductConfig& store = chain.GetProducts()[1];
    // The exception is caught by hand so that its text can be compared too. Returning normally
    // reaches ADD_FAILURE, and an exception of another type leaves the test body and fails it.
    try {
        (void)store.GetRewards();
        ADD_FAILURE() << "a store card has no rewards of its own";
    } catch (const std::logic_error& error) {
        // Compares the whole message, so rewording the one thrown by GetRewards means changing it
        // here as well.
        EXPECT_STREQ(error.what(), "For type is IAP, you need to get rewards from purchase system");
    }
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::InfiniteOfferSections_test
