/*
 * Runs the container on a testbed of asset files, once with the shipped content and once with a
 * list written to contain faults. Both tests write their files first, begin capturing the log, and
 * only then ask for the instance, because reading happens on demand and its errors are counted
 * from that log. The lookups that follow check identity, presentation and order.
 */
#include "game/meta/shop/RewardableContainer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "backends/publisher/testing/SdkTestbed.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/meta/shop/rewardables/CurrencyRewardable.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/LootBoxReward.h"
#include "kit/core/Log.h"

namespace Game::Meta::Shop::RewardableContainer_test {
namespace {

using Data::CurrencyType;

// Reads in binary, so the testbed gets the same bytes that ship. A file that cannot be opened
// yields an empty string, not an error here.
std::string ReadShipped(const std::filesystem::path& relative) {
    std::ifstream in(std::filesystem::path(PK_ASSETS_DIR) / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Copies a folder with its subfolders, writing each file under its path relative to the asset
// root. The forward slashes of generic_string keep the names alike on platforms that separate with
// backslashes.
void ShipFolder(backends::testing::SdkTestbed& bed, const std::string& folder) {
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(PK_ASSETS_DIR) / folder)) {
        if (entry.is_regular_file()) {
            const std::string relative =
                std::filesystem::relative(entry.path(), std::filesystem::path(PK_ASSETS_DIR)).generic_string();
            bed.WriteAsset(relative, ReadShipped(relative));
        }
    }
}

TEST(RewardableContainer, TheShippedListPresentsEveryKindOfReward) {
    backends::testing::SdkTestbed bed;
    bed.WriteAsset("RewardableContainer.json", ReadShipped("RewardableContainer.json"));
    ShipFolder(bed, "Rewardables");
    ShipFolder(bed, "Blueprints");
    // The capture has to exist before the instance is asked for, or errors logged while reading
    // would escape the count further down.
    kit::LogCapture log;
    const std::shared_ptr<RewardableContainer> container = RewardableContainer::GetInstance();
    ASSERT_NE(container, nullptr);
    EXPECT_FALSE(container->Rewardables().empty());
    struct Case {
        RewardIdentifier id;
        bool doober;
        bool card;
    };
    // VIISubmarine stands here as a submarine and as a shard, so a lookup that compared names
    // without the kind would fail one of these rows.
    const Case cases[] = {
        {RewardIdentifier(CurrencyType::GoldHammers), true, true},
        {RewardIdentifier(CurrencyType::Zeradov), true, true},
        {LootBoxReward::AmmoSmall(), false, true},
        {RewardIdentifier(OtherRewardType::AdditionalTorpedoes), false, false},
        {RewardIdentifier(RewardType::Ammo, "BasicTorpedo"), true, true},
        {RewardIdentifier(RewardType::Submarine, "VIISubmarine"), false, true},
        {RewardIdentifier(RewardType::Shard, "VIISubmarine"), false, true},
        {RewardIdentifier(RewardType::Shard, "Yamato"), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.ToString());
        const IRewardable* found = container->GetByIdentifier(c.id);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->RewardIdentifier(), c.id);
        EXPECT_EQ(found->ShowDoober(), c.doober);
        EXPECT_EQ(found->ShowRewardCard(), c.card);
        EXPECT_FALSE(found->RewardCardNameLocKey().empty());
    }
    EXPECT_EQ(container->GetByIdentifier(RewardIdentifier(RewardType::Ammo, "NoSuchTorpedo")), nullptr);
    const IRewardable* torpedo = container->GetByIdentifier(RewardIdentifier(RewardType::Ammo, "BasicTorpedo"));
    // The entry found is the ammo blueprint itself, not a wrapper around it, so it can be cast
    // back to the weapon's data.
    EXPECT_NE(dynamic_cast<const Weapons::AmmoBlueprint*>(torpedo), nullptr);
    EXPECT_EQ(torpedo->RewardCardNameLocKey(), "ammo_basic_torpedo");
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    // The amount comes from the reward passed in, not from the torpedo: 12500 is written with a
    // leading x and a thousands separator.
    EXPECT_EQ(torpedo->GetRewardCardAmountText(CurrencyReward(CurrencyType::GoldHammers, 12500)), "x12,500");
}

// A damaged entry is one error naming it; the rest load, in list order, and
// of two with one identity the earlier wins.
TEST(RewardableContainer, ADamagedEntryIsOneErrorAndTheRestLoad) {
    backends::testing::SdkTestbed bed;
    // Six entries: Broken ends inside a string, Missing has no file, Nonsense has no kind before a
    // slash, and Second repeats the identity of First.
    bed.WriteAsset("RewardableContainer.json", R"({"_scriptables": [
        "Currency/First", "Currency/Broken", "Currency/Missing", "Nonsense", "Currency/Second", "Currency/Zeradov"]})");
    bed.WriteAsset("Rewardables/Currency/First.json",
                   R"({"CurrencyType": "GoldHammers", "RewardCardNameLocKey": "first"})");
    bed.WriteAsset("Rewardables/Currency/Broken.json", R"({"CurrencyType": "Gold)");
    bed.WriteAsset("Rewardables/Currency/Second.json",
                   R"({"CurrencyType": "GoldHammers", "RewardCardNameLocKey": "second"})");
    bed.WriteAsset("Rewardables/Currency/Zeradov.json", R"({"CurrencyType": "Zeradov"})");
    kit::LogCapture log;
    const std::shared_ptr<RewardableContainer> container = RewardableContainer::GetInstance();
    ASSERT_NE(container, nullptr);
    // Six listed less the three that fail leaves First, Second and Zeradov. The duplicate stays in
    // the list and merely loses the lookup.
    EXPECT_EQ(container->Rewardables().size(), 3u);
    EXPECT_EQ(log.CountContaining("RewardableContainer: the rewardable Currency/Broken cannot be read"), 1u);
    EXPECT_EQ(log.CountContaining("RewardableContainer: the rewardable Currency/Missing cannot be read"), 1u);
    EXPECT_EQ(log.CountContaining("\"Nonsense\" names no rewardable kind"), 1u);
    const IRewardable* hammers = container->GetByIdentifier(RewardIdentifier(CurrencyType::GoldHammers));
    ASSERT_NE(hammers, nullptr);
    EXPECT_EQ(hammers->RewardCardNameLocKey(), "first");
    EXPECT_NE(container->GetByIdentifier(RewardIdentifier(CurrencyType::Zeradov)), nullptr);
    // Read once: asking again logs nothing more.
    const size_t errors = log.Count(kit::LogLevel::Error);
    // No loaded entry presents Key, so this scan runs to the end of the list without finding
    // anything, and the failed entries must not be tried again on the way.
    container->GetByIdentifier(RewardIdentifier(CurrencyType::Key));
    EXPECT_EQ(log.Count(kit::LogLevel::Error), errors);
}

} // namespace
} // namespace Game::Meta::Shop::RewardableContainer_test
