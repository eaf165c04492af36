/*
 * Checks the converter against a rig that runs the game's live-ops content, from looking up a
 * product to its rewards, loot boxes and rank points. Most tests that need content build a
 * ConverterRig, which adds test products, starts the rig and only then hands the wrapper to the
 * converter. They assert its started flag first, because the lookups rely on loaded content. Two
 * tests assemble the parts themselves: one needs the shipped content without additions, the other
 * needs a rig that has not started. The enum and unlock-key checks call static functions and need
 * no rig.
 */
#include "game/meta/shop/liveops/LiveOpsProductConverter.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/meta/shop/liveops/LiveOpsModels.h"
#include "game/meta/shop/liveops/testing/LiveOpsRig.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/meta/shop/types/LootBoxReward.h"
#include "game/meta/shop/types/VehicleReward.h"
#include "kit/core/Log.h"

namespace Game::Meta::Shop::LiveOpsProductConverter_test {
namespace {

using Rig = testing::LiveOpsRig;
// Must stay equal to the ProductId of si.rank_pack in the JSON below, since the lookup is by exact
// product id.
constexpr const char* RankPack = "com.navalgame.rankpack";

// The shipped content plus a store product that gives rank points with
// hammers, and one that gives nothing, sold by two store items.
void AddTestProducts(const std::filesystem::path& content) {
    std::ifstream in(content / "StoreItems.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The three amounts of si.rank_pack differ (50, 5 and 2), so a test can tell which reward
    // ended up in which list. si.empty has to come before si.empty_again: both sell
    // com.navalgame.empty, and the lookup test expects the first.
    const std::string extra = R"(
    {"Id": "reward.currency.rank_points", "Model": "MorskRewardCurrency", "Type": "RankPoints"},
    {"Id": "item.rank_points", "Model": "MyItem", "Name": "rank", "ItemKind": "Currency",
     "Morsk": "reward.currency.rank_points"},
    {"Id": "si.rank_pack", "Model": "MyStoreItem", "Name": "rank pack",
     "Price": {"Kind": "Store", "ProductId": "com.navalgame.rankpack", "UsdPrice": 0.99},
     "Rewards": [{"Item": "item.rank_points", "Amount": 50}, {"Item": "item.gold_hammers", "Amount": 5},
                 {"Item": "item.lootbox.ammo-small", "Amount": 2}]},
    {"Id": "si.empty", "Model": "MyStoreItem", "Name": "nothing",
     "Price": {"Kind": "Store", "ProductId": "com.navalgame.empty", "UsdPrice": 0.99}, "Rewards": []},
    {"Id": "si.empty_again", "Model": "MyStoreItem", "Name": "nothing again",
     "Price": {"Kind": "Store", "ProductId": "com.navalgame.empty", "UsdPrice": 0.99}, "Rewards": []},)";
    // The new entries go directly behind the first bracket, ahead of what was there. The comma
    // that ends them joins them to the next entry, so that array must already hold at least one.
    text.insert(text.find('[') + 1, extra);
    std::ofstream(content / "StoreItems.json", std::ios::binary | std::ios::trunc) << text;
}

// Flattens each reward to its identifier and amount, such as "Currency GoldHammers x200", so that
// one vector comparison checks kind, amount and order together, and a failure prints readable
// text.
std::vector<std::string> Ids(const LiveOpsProductConverter::RewardList& rewards) {
    std::vector<std::string> ids;
    for (const auto& reward : rewards) {
        ids.push_back(reward->RewardIdentifier().ToString() + " x" + std::to_string(reward->Amount));
    }
    return ids;
}

// Member order matters: the converter keeps a raw pointer to the rig's wrapper, so the rig is
// declared first and is destroyed last.
struct ConverterRig {
    Rig rig{{}, AddTestProducts};
    LiveOpsProductConverter converter;
    bool started = false;
    ConverterRig() {
        // GoogleTest's ASSERT macros return from the function and cannot be used in a constructor,
        // so the outcome is stored and each test asserts it.
        started = rig.StartAndWait();
        converter.Inject(rig.rig->Project());
        converter.Use(*rig.wrapper);
    }
};

// A store item's rewards in the order of its list, its loot boxes kept apart
// in the reward lists but carried by the product configuration, so a bought
// product's boxes are opened.
TEST(LiveOpsProductConverter, ConvertsAStoreItemsRewardsAndKeepsItsLootBoxesInTheProduct) {
    ConverterRig c;
    ASSERT_TRUE(c.started);
    const std::string welcome = "com.navalgame.welcomepack";
    const MyStoreItem* item = c.converter.GetStoreItem(welcome);
    ASSERT_NE(item, nullptr);
    // The pack holds a submarine, 200 hammers and a loot box. This list stops at two entries,
    // while AllRewards below carries the same two followed by the box.
    EXPECT_EQ(Ids(c.converter.GetRewardData(*item)),
              (std::vector<std::string>{"Submarine VIISubmarine x1", "Currency GoldHammers x200"}));
    const auto boxes = c.converter.GetLootBoxesReward(*item);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->Identifier, "ammo-medium");
    const auto data = c.converter.GetPurchaseData(welcome);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->ConfigMorsk->BundleId, welcome);
    EXPECT_EQ(Ids(data->ConfigMorsk->AllRewards()),
              (std::vector<std::string>{"Submarine VIISubmarine x1", "Currency GoldHammers x200", "LootBox ammo-medium x1"}));
    // Compares pointers, not contents: both lookups must lead to the same store item object.
    EXPECT_EQ(data->StoreItem, item);
}

TEST(LiveOpsProductConverter, FindsTheFirstStoreItemSellingExactlyTheProduct) {
    ConverterRig c;
    ASSERT_TRUE(c.started);
    struct Case {
        const char* productId;
        const char* storeItem; // null: none
    };
    // The upper-case id differs from the first one only in case and must find nothing, so the
    // match is case-sensitive.
    const Case cases[] = {
        {"com.navalgame.goldhammers.small", "si.hammers_small"},
        {"com.navalgame.goldhammers.offer", "si.offer_hammers"},
        {"COM.NAVALGAME.GOLDHAMMERS.SMALL", nullptr},
        {"com.navalgame.unknown", nullptr},
        {"com.navalgame.empty", "si.empty"}, // a later store item sells it too
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.productId);
        const MyStoreItem* item = c.converter.GetStoreItem(cs.productId);
        // The word "none" stands in for null on both sides, so a mismatch prints the ids instead
        // of dereferencing a null item.
        EXPECT_EQ(item ? item->Id() : std::string("none"), cs.storeItem ? cs.storeItem : "none");
        EXPECT_EQ(c.converter.GetPurchaseData(cs.productId).has_value(), cs.storeItem != nullptr);
    }
    // A product without rewards is still a known product: it gives purchase data with an empty
    // reward list, whereas an unknown id gives no value at all.
    const auto empty = c.converter.GetPurchaseData("com.navalgame.empty");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->ConfigMorsk->AllRewards().empty());
}

// A store purchase finds its store item by the product alone, so a product
// sold by two store items always resolves to the first and the other is
// never granted or reported as bought. Every store product of the shipped
// content is sold by one store item, and the local store sells it.
TEST(LiveOpsProductConverter, EachShippedStoreProductIsSoldByOneStoreItemAndByTheLocalStore) {
    // Uses the rig without AddTestProducts, whose two sellers of com.navalgame.empty would break
    // the rule checked here.
    Rig rig;
    ASSERT_TRUE(rig.StartAndWait());
    LiveOpsProductConverter converter;
    converter.Inject(rig.rig->Project());
    converter.Use(*rig.wrapper);

    std::ifstream in(std::filesystem::path(PK_ASSETS_DIR) / "Publisher" / "Products.json", std::ios::binary);
    // With exceptions switched off, a missing or malformed catalogue parses to a discarded value,
    // which the next line turns into a test failure.
    const auto catalogue = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(catalogue.is_discarded());
    std::set<std::string> sold;
    for (const auto& product : catalogue.at("products")) {
        sold.insert(product.at("id").get<std::string>());
    }

    // Groups store item ids by product in the order the client lists them, so front() is the
    // seller the converter has to find.
    std::map<std::string, std::vector<std::string>> sellers;
    for (const MyStoreItem* item : rig.Client().List<MyStoreItem>()) {
        if (item->IsStorePrice()) {
            sellers[item->Price.ProductId].push_back(item->Id());
        }
    }
    // Without this, content that has no store-priced items would pass, as the loop below would
    // check nothing.
    ASSERT_FALSE(sellers.empty());
    for (const auto& [product, items] : sellers) {
        SCOPED_TRACE(product);
        EXPECT_EQ(items.size(), 1u) << "sold by " << ::testing::PrintToString(items);
        const MyStoreItem* found = converter.GetStoreItem(product);
        EXPECT_EQ(found ? found->Id() : std::string("none"), items.front());
        EXPECT_TRUE(sold.count(product)) << "not in the local store's catalogue";
    }
}

TEST(LiveOpsProductConverter, BeforeTheContentHasLoadedNothingIsSold) {
    // The rig is built but never started, and Use is not called, so the converter is asked while
    // no content is there.
    Rig rig;
    LiveOpsProductConverter converter;
    converter.Inject(rig.rig->Project());
    // Created before the calls so that it catches the error they log. Asking too early gives an
    // empty result and a log entry, not a crash.
    kit::LogCapture log;
    EXPECT_FALSE(converter.GetPurchaseData("com.navalgame.goldhammers.small").has_value());
    EXPECT_FALSE(converter.IsContentLoaded());
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "used before it is initialised"));
}

// Rank points are experience: they never reach the currency data (which
// holds no balance of them) and are added through the rank manager.
TEST(LiveOpsProductConverter, RankPointsAreAddedAsExperience) {
    ConverterRig c;
    ASSERT_TRUE(c.started);
    const MyStoreItem* item = c.converter.GetStoreItem(RankPack);
    ASSERT_NE(item, nullptr);
    // The pack has three rewards, but only the hammers remain here: the 50 rank points come from
    // GetRankPoints, and the two ammo boxes belong to the loot box list.
    EXPECT_EQ(Ids(c.converter.GetRewardData(*item)), (std::vector<std::string>{"Currency GoldHammers x5"}));
    EXPECT_EQ(c.converter.GetRankPoints(*item), 50);
    c.converter.GrantRankPoints(*item);
    // The rig's rank manager records each amount added, so a single entry of 50 also shows that
    // the grant happened once.
    EXPECT_EQ(c.rig.rank.added, (std::vector<int32_t>{50}));
}

TEST(LiveOpsProductConverter, MatchesEnumsAndUnlockKeys) {
    EXPECT_EQ(LiveOpsProductConverter::MatchCurrencyType(LiveOps::CurrencyType::Key), Data::CurrencyType::Key);
    EXPECT_EQ(LiveOpsProductConverter::MatchCurrencyType(LiveOps::CurrencyType::MapFuel), Data::CurrencyType::MapFuel);
    EXPECT_EQ(LiveOpsProductConverter::MatchOtherRewardType(LiveOps::OtherRewardType::AdditionalTorpedoes),
              OtherRewardType::AdditionalTorpedoes);
    struct Case {
        LiveOps::UnlockType type;
        bool fused;
        const char* key;
    };
    // League is tried with both values of the flag: with leagues fused it takes the rank key,
    // otherwise its own.
    const Case cases[] = {
        {LiveOps::UnlockType::Rank, false, "main_menu_rankRequired"},
        {LiveOps::UnlockType::Level, false, "main_menu_levelRequired"},
        {LiveOps::UnlockType::Chapter, true, "main_menu_chapterRequired"},
        {LiveOps::UnlockType::League, true, "main_menu_rankRequired"},
        {LiveOps::UnlockType::League, false, "main_menu_leagueRequired"},
    };
    for (const Case& cs : cases) {
        EXPECT_EQ(LiveOpsProductConverter::GetMainMenuUnlockLocalizationKey(cs.type, cs.fused), cs.key);
    }
}

TEST(LiveOpsProductConverter, FindsAShipByItsVehicle) {
    ConverterRig c;
    ASSERT_TRUE(c.started);
    // The search goes by the vehicle's identifier, not the ship's own id: "VIISubmarine" finds
    // "ship.VIISubmarine". Case counts here too, as the lower-case spelling below finds nothing.
    const Ship* ship = LiveOpsProductConverter::GetSubmarineByIdentifier(c.rig.Client(), "VIISubmarine");
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->Id(), "ship.VIISubmarine");
    EXPECT_EQ(LiveOpsProductConverter::GetSubmarineByIdentifier(c.rig.Client(), "viisubmarine"), nullptr);
}

} // namespace
} // namespace Game::Meta::Shop::LiveOpsProductConverter_test
