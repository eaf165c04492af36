/*
 * Tests the store configuration at three levels: JSON fragments read straight into
 * PurchaseConfigDeserialized, products built by hand, and whole configurations started in a
 * ConfigTestbed. Read feeds the first kind, and BundleIds turns product lists into ids that
 * compare easily. The fragments carry just the fields a test needs, and the rest fall to defaults.
 * The testbed tests ship the default file first, add a served file where one is wanted, start, and
 * only then fetch the section.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/config/sections/store/IAPPackConfig.h"
#include "game/data/config/sections/store/LiveOpsConfiguration.h"
#include "game/data/config/sections/store/PurchaseConfigurationV3.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/meta/shop/types/LootBoxReward.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Pellan::PellanKeltaIntegration::Load::PurchaseConfigurationV3_test {
namespace {

using Game::Data::CurrencyType;
using Game::Meta::Shop::CurrencyReward;
using Game::Meta::Shop::LootBoxReward;
using Game::Meta::Shop::RewardIdentifier;
using Game::Meta::Shop::RewardType;
using Game::Meta::Shop::ShopSectionType;

// A null product shows as "(none)", so a wrong entry appears in the failure text instead of
// crashing the test.
std::vector<std::string> BundleIds(const PurchaseConfigDeserialized::ProductList& products) {
    std::vector<std::string> ids;
    for (const auto& product : products) {
        ids.push_back(product ? product->BundleId : "(none)");
    }
    return ids;
}

// Wraps the array as the ActiveProducts member, so descriptions stay empty. A failed populate is
// reported but not fatal, and the test goes on with whatever was read.
PurchaseConfigDeserialized Read(const std::string& activeProducts) {
    PurchaseConfigDeserialized typed;
    EXPECT_TRUE(kit::Json::Populate(R"({"ActiveProducts": )" + activeProducts + "}", typed));
    return typed;
}

// Covers both spellings of a pack kind, the number 0 and the name "Submarine", around a plain
// product that has the same rewards as the first.
TEST(IAPProductConfigConverter, PackTypeMakesAProductAPack) {
    const PurchaseConfigDeserialized typed = Read(R"([
        {"bundle_id": "welcome", "pack_type": 0, "rewards": [{"combined_id": "Currency-GoldHammers", "amount": 10}]},
        {"bundle_id": "plain", "rewards": [{"combined_id": "Currency-GoldHammers", "amount": 10}]},
        {"bundle_id": "vehicle", "pack_type": "Submarine", "banner_type": "BestValue", "discount_percent": -5,
         "reward_bundle_identifier": "cruiser_bundle", "sections": [{"type": "Vehicle", "order": 3}]}
    ])");
    ASSERT_EQ(typed.ActiveProducts.size(), 3u);
    const auto* welcome = dynamic_cast<const IAPPackConfig*>(typed.ActiveProducts[0].get());
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->PackType, IAPPackType::Welcome);
    EXPECT_EQ(dynamic_cast<const IAPPackConfig*>(typed.ActiveProducts[1].get()), nullptr)
        << "the same object without \"pack_type\" is a plain product";
    EXPECT_EQ(typed.ActiveProducts[1]->RewardCount(), 1);
    const auto* vehicle = dynamic_cast<const IAPPackConfig*>(typed.ActiveProducts[2].get());
    ASSERT_NE(vehicle, nullptr);
    EXPECT_EQ(vehicle->PackType, IAPPackType::Submarine);
    EXPECT_EQ(vehicle->BannerType, Game::Meta::Shop::ShopCardBannerType::BestValue);
    EXPECT_EQ(vehicle->DiscountPercent, -5);
    EXPECT_EQ(vehicle->RewardBundleId, "cruiser_bundle");
    EXPECT_EQ(vehicle->Sections, (std::vector<ProductSectionInfo>{{ShopSectionType::Vehicle, 3}}));

    // Pointer equality: the lookup returns the listed object itself, not a copy.
    EXPECT_EQ(typed.GetPack(IAPPackType::Welcome), typed.ActiveProducts[0]);
    EXPECT_EQ(typed.GetPack(IAPPackType::Submarine), typed.ActiveProducts[2]);
    // PackType defaults to Welcome, so this guards against a product passing for the welcome pack
    // by its id or by that default; the key alone makes a pack.
    const PurchaseConfigDeserialized withoutKey = Read(R"([{"bundle_id": "welcome"}])");
    EXPECT_EQ(withoutKey.GetPack(IAPPackType::Welcome), nullptr);
}

// Round trip: the written text is read again and must still give a welcome pack with its loot box.
TEST(IAPProductConfigConverter, ProductsAreWrittenMemberByMemberAndReadBackAsTheirClass) {
    PurchaseConfigDeserialized typed = Read(R"([
        {"bundle_id": "welcome", "pack_type": "Welcome", "rewards": [{"combined_id": "LootBox-Small", "amount": 1}]},
        {"bundle_id": "plain", "sections": [{"type": "Currency", "order": 1}]}
    ])");
    const std::string text = kit::Json::Serialize(typed.ActiveProducts);
    // Base fields come before the pack's own, the empty reward bundle is left out, and a reward
    // read from "combined_id" is written as "reward_type" and "identifier".
    EXPECT_EQ(text, R"([{"bundle_id":"welcome","sections":[],"banner_type":"None","discount_percent":0,)"
                    R"("rewards":[{"reward_type":"LootBox","amount":1,"identifier":"Small"}],"pack_type":"Welcome"},)"
                    R"({"bundle_id":"plain","sections":[{"type":"Currency","order":1}],"banner_type":"None",)"
                    R"("discount_percent":0,"rewards":[]}])");
    const PurchaseConfigDeserialized back = Read(text);
    ASSERT_EQ(back.ActiveProducts.size(), 2u);
    EXPECT_NE(back.GetPack(IAPPackType::Welcome), nullptr);
    EXPECT_TRUE(back.ActiveProducts[0]->HasReward(LootBoxReward::AmmoSmall()));
}

// The list mixes products in two sections, one in an unrelated section, a tie and a null entry,
// which the section lookup has to step over.
TEST(PurchaseConfigDeserialized, ProductsOfASectionAreInTheirOrderThere) {
    const PurchaseConfigDeserialized typed = Read(R"([
        {"bundle_id": "ammo_then_currency", "sections": [{"type": "Ammo", "order": 1}, {"type": "Currency", "order": 5}]},
        {"bundle_id": "currency_2", "sections": [{"type": "Currency", "order": 2}]},
        {"bundle_id": "zeradov_only", "sections": [{"type": "Zeradov", "order": 0}]},
        {"bundle_id": "currency_2_later", "sections": [{"type": "Currency", "order": 2}]},
        {"bundle_id": "currency_first", "sections": [{"type": "Currency", "order": -1}, {"type": "Ammo", "order": 0}]},
        null
    ])");
    // By list position the Currency orders are 5, 2, 2 and -1. Sorting gives -1, 2, 2, 5, with the
    // tie left in list order.
    EXPECT_EQ(BundleIds(typed.GetProductsInSection(ShopSectionType::Currency)),
              (std::vector<std::string>{"currency_first", "currency_2", "currency_2_later", "ammo_then_currency"}));
    // Each section uses its own order: here currency_first has 0 and ammo_then_currency has 1,
    // whatever their places in Currency.
    EXPECT_EQ(BundleIds(typed.GetProductsInSection(ShopSectionType::Ammo)),
              (std::vector<std::string>{"currency_first", "ammo_then_currency"}));
    EXPECT_TRUE(typed.GetProductsInSection(ShopSectionType::LootBox).empty());
}

// Rewards per product, in list order, are 1, 0, 3, 1, 0 and 1; the last has two in the JSON, but
// one names no kind.
TEST(PurchaseConfigDeserialized, LookupsFilterProductsByIdAndReward) {
    PurchaseConfigDeserialized typed = Read(R"([
        {"bundle_id": "gold", "rewards": [{"combined_id": "Currency-GoldHammers", "amount": 100}]},
        {"bundle_id": "gold", "reward_bundle_identifier": "second_gold"},
        {"bundle_id": "gold_and_box", "reward_bundle_identifier": "bundle_a",
         "rewards": [{"combined_id": "Currency-GoldHammers", "amount": 50}, {"combined_id": "LootBox-Big", "amount": 1},
                     {"combined_id": "Submarine-cruiser", "amount": 1}]},
        {"bundle_id": "zeradov", "rewards": [{"combined_id": "Currency-Zeradov", "amount": 5}]},
        {"bundle_id": "no_bundle", "reward_bundle_identifier": ""},
        {"bundle_id": "odd_reward", "rewards": [{"reward_type": "None"}, {"combined_id": "LootBox-Big", "amount": 2}]}
    ])");
    const RewardIdentifier gold(CurrencyType::GoldHammers);

    EXPECT_EQ(typed.GetByBundleId("gold"), typed.ActiveProducts[0]) << "the first of an id wins";
    EXPECT_EQ(typed.GetByBundleId("missing"), nullptr);
    EXPECT_EQ(typed.GetByRewardBundleId("bundle_a"), typed.ActiveProducts[2]);
    EXPECT_EQ(typed.GetByRewardBundleId(""), nullptr) << "even though several products have no bundle id";

    // The second "gold" has no rewards and gold_and_box has three, so one id is left.
    EXPECT_EQ(BundleIds(typed.GetFilteredByReward(1, gold)), (std::vector<std::string>{"gold"}))
        << "a product with the reward and more besides is not one of one reward";
    EXPECT_EQ(BundleIds(typed.GetFilteredByReward(3, gold)), (std::vector<std::string>{"gold_and_box"}));
    EXPECT_EQ(BundleIds(typed.GetFilteredByReward(1, RewardType::LootBox)), (std::vector<std::string>{"odd_reward"}))
        << "a reward that named no kind is not counted";
    EXPECT_EQ(BundleIds(typed.GetProductsContaining(RewardType::Currency)),
              (std::vector<std::string>{"gold", "gold_and_box", "zeradov"}));
    // The amounts are 1 and 2, so a match does not depend on the amount.
    EXPECT_EQ(BundleIds(typed.GetProductsContaining(LootBoxReward::AmmoBig())),
              (std::vector<std::string>{"gold_and_box", "odd_reward"}));

    const IAPProductConfig& mixed = *typed.ActiveProducts[2];
    EXPECT_EQ(mixed.RewardCount(), 3);
    EXPECT_TRUE(mixed.HasReward(RewardType::Submarine));
    EXPECT_FALSE(mixed.HasReward(RewardIdentifier(CurrencyType::Zeradov)));
    EXPECT_EQ(mixed.GetRewardsByType(RewardType::LootBox).size(), 1u);
    EXPECT_EQ(mixed.GetRewardsByIdentifier(gold).front()->Amount, 50);
    // Selected by C++ class through a dynamic cast, unlike GetRewardsByType, which asks the reward
    // for its type.
    ASSERT_EQ(mixed.GetRewards<CurrencyReward>().size(), 1u);
    EXPECT_EQ(mixed.GetRewards<CurrencyReward>().front()->CurrencyType, CurrencyType::GoldHammers);
    // The class matches but the currency does not, so the identifier narrows the result to
    // nothing.
    EXPECT_TRUE(mixed.GetRewards<CurrencyReward>(RewardIdentifier(CurrencyType::Zeradov)).empty());
    ASSERT_EQ(mixed.NonConsumableRewards().size(), 1u);
    EXPECT_EQ(mixed.NonConsumableRewards().front()->RewardType(), RewardType::Submarine);
}

TEST(IAPProductConfig, IsMadeFromADescriptionOrABundleId) {
    IAPProductDescription description;
    description.BundleId = "com.navalgame.welcomepack";
    description.RewardBundleId = "welcome_bundle";
    const IAPProductConfig::RewardList rewards{std::make_shared<CurrencyReward>(CurrencyType::Key, 1)};
    const IAPProductConfig fromDescription(description, rewards);
    EXPECT_EQ(fromDescription.BundleId, "com.navalgame.welcomepack");
    EXPECT_EQ(fromDescription.RewardBundleId, "welcome_bundle");
    // The lists compare shared pointers, so this also shows that the product holds the very same
    // reward objects.
    EXPECT_EQ(fromDescription.AllRewards(), rewards);
    const IAPProductConfig fromId("com.navalgame.zeradov.pack", rewards);
    EXPECT_EQ(fromId.RewardBundleId, "");
    EXPECT_TRUE(fromId.Sections.empty());
    EXPECT_EQ(fromId.RewardCount(), 1);
}

// Checks the shipped data itself, so an edit to the default file can fail here without any code
// change. The rules are that every active product grants something, that its rewards are valid,
// and that its description agrees with it.
TEST(PurchaseConfigurationV3, ShipsAConsistentCatalogue) {
    RemoteConfig::testing::ConfigTestbed bed;
    testing::ShipDefault<PurchaseConfigDeserialized>(bed);
    ASSERT_TRUE(bed.Start());
    // Capture begins before the section is fetched, so errors logged from then on count in the
    // check at the end.
    kit::LogCapture log;
    auto& section = bed.Config().Get<PurchaseConfigurationV3>();
    EXPECT_TRUE(section.ShopPopupActive);
    EXPECT_FALSE(section.ShopCategoryBar);
    EXPECT_FALSE(bed.Config().Get<LiveOpsConfiguration>().Enabled);

    const PurchaseConfigDeserialized& typed = section.GetDeserialized();
    ASSERT_FALSE(typed.ActiveProducts.empty());
    for (const auto& product : typed.ActiveProducts) {
        ASSERT_NE(product, nullptr);
        EXPECT_GT(product->RewardCount(), 0) << product->BundleId;
        for (const auto& reward : product->AllRewards()) {
            EXPECT_TRUE(reward->IsValid()) << product->BundleId;
        }
        // The two lists are mapped separately and joined by bundle id alone, so their agreement
        // has to be checked here.
        const IAPProductDescription* description = typed.GetDescriptionByBundleId(product->BundleId);
        ASSERT_NE(description, nullptr) << product->BundleId;
        EXPECT_TRUE(description->IsActive);
        EXPECT_EQ(description->RewardBundleId, product->RewardBundleId);
    }
    // With each product matched above, equal sizes also rule out a leftover description, as long
    // as product ids do not repeat.
    EXPECT_EQ(typed.AllDescriptions().size(), typed.ActiveProducts.size());
    ASSERT_NE(typed.GetPack(IAPPackType::Welcome), nullptr);
    EXPECT_EQ(typed.GetPack(IAPPackType::Welcome)->BundleId, "com.navalgame.welcomepack");
    EXPECT_EQ(BundleIds(typed.GetProductsInSection(ShopSectionType::Currency)),
              (std::vector<std::string>{"com.navalgame.goldhammers.small", "com.navalgame.goldhammers.large"}));
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

// Runs one good and two refused product lists through the full path from served file to typed
// part. A refusal covers the whole list, yet the description list beside it is still applied.
TEST(PurchaseConfigurationV3, AContentServerListThatDoesNotReadLeavesTheShippedOne) {
    // An empty `products` marks a case whose list must be refused, and `logged` is looked at in
    // those cases alone.
    struct Case {
        const char* name;
        const char* served;
        std::vector<std::string> products;
        size_t descriptions;
        const char* logged;
    };
    // In "unknown currency" the first reward is valid, so the case shows that one bad reward
    // rejects the complete list and does not merely drop itself.
    const Case cases[] = {
        {"good",
         R"({"active_products": [{"bundle_id": "served", "pack_type": "Welcome",
            "rewards": [{"combined_id": "Currency-Key", "amount": 3}]}],
            "product_descriptions": [{"bundle_id": "served", "is_active": true, "product_type": "NonConsumable"}]})",
         {"served"},
         1,
         ""},
        {"unknown currency",
         R"({"active_products": [{"bundle_id": "served",
            "rewards": [{"combined_id": "Currency-Key", "amount": 3}, {"combined_id": "Currency-Gems", "amount": 1}]}],
            "product_descriptions": []})",
         {},
         0,
         "Error overriding ActiveProducts of PurchaseConfigDeserialized with cdn: "},
        {"products not a list",
         R"({"active_products": {"bundle_id": "served"}, "product_descriptions": []})",
         {},
         0,
         "Error overriding ActiveProducts of PurchaseConfigDeserialized with cdn: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemoteConfig::testing::ConfigTestbed bed;
        testing::ShipDefault<PurchaseConfigDeserialized>(bed);
        bed.PointAtServer();
        // The file name set here has to match the served path below, which is "store_v1" with
        // ".json" added; both are in place before Start.
        bed.SetText("PurchaseConfigurationV3", "CdnFileName", "store_v1");
        bed.WriteServed("morsk_config/prod/store_v1.json", c.served);
        ASSERT_TRUE(bed.Start());
        // The refused list is reported while the typed part is fetched, so the capture has to
        // exist before the next statement.
        kit::LogCapture log;
        const PurchaseConfigDeserialized& typed = bed.Config().Get<PurchaseConfigurationV3>().GetDeserialized();
        if (c.products.empty()) {
            // The served list holds no pack in these cases, so finding the welcome pack shows that
            // the shipped products are in use.
            EXPECT_EQ(typed.GetByBundleId("served"), nullptr);
            EXPECT_NE(typed.GetPack(IAPPackType::Welcome), nullptr) << "the shipped list stays whole";
            EXPECT_TRUE(log.Contains(kit::LogLevel::Error, c.logged));
        } else {
            EXPECT_EQ(BundleIds(typed.ActiveProducts), c.products);
            EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
        }
        // The served descriptions take effect in each case: 1 entry in the first and 0 in the
        // refused ones, although their shipped products remain.
        EXPECT_EQ(typed.AllDescriptions().size(), c.descriptions);
    }
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::PurchaseConfigurationV3_test
