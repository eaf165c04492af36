/*
 * Checks the shipped shard cards and shard art against a started configuration. The fixture copies
 * the real asset files into a testbed and starts it, and each test then reads the singleton
 * containers as the game would. The first test follows a shard from its look to its rarity and on
 * to its card name; the second walks the unit enum and looks up the art of each entry. Both
 * capture the log as well, because the containers report a failed lookup or load there.
 */
#include "game/meta/shop/shards/ShardRewardCardContainer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "game/data/config/sections/fleet/FleetConfigurationDeserialized.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/meta/shop/RewardableContainer.h"
#include "game/meta/shop/rewardables/ShardRewardable.h"
#include "game/meta/shop/shards/ShardArtItemContainer.h"
#include "game/meta/shop/types/IShardRewardable.h"
#include "kit/core/Log.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop::ShardRewardCardContainer_test {
namespace {

using Game::Shop::ShardRarity;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadShipped(const std::filesystem::path& relative) {
    std::ifstream in(std::filesystem::path(PK_ASSETS_DIR) / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The shipped shard looks, cards and art on a started configuration (the
// fleet as shipped: Yamato is Epic, Fubuki Common).
class ShardAssets : public ::testing::Test {
protected:
    // The files are written before bed.Start(), so they are in place when the configuration comes
    // up. ASSERT macros cannot be used in a constructor, so the outcome is kept in started and
    // each test asserts it first.
    ShardAssets() {
        Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<
            Pellan::PellanKeltaIntegration::Load::FleetConfigurationDeserialized>(bed);
        for (const char* file : {"ShardRewardCardContainer.json", "ShardArtItemContainer.json",
                                 "RewardableContainer.json"}) {
            bed.WriteAsset(file, ReadShipped(file));
        }
        for (const char* folder : {"Rewardables", "Blueprints"}) {
            for (const auto& entry :
                 std::filesystem::recursive_directory_iterator(std::filesystem::path(PK_ASSETS_DIR) / folder)) {
                if (entry.is_regular_file()) {
                    // The name is taken relative to the assets folder and with forward slashes, so
                    // it is the same on every platform: a file A.json in Blueprints/Guns becomes
                    // "Blueprints/Guns/A.json".
                    const std::string relative =
                        std::filesystem::relative(entry.path(), std::filesystem::path(PK_ASSETS_DIR)).generic_string();
                    bed.WriteAsset(relative, ReadShipped(relative));
                }
            }
        }
        started = bed.Start();
    }

    Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
    bool started = false;
};

TEST_F(ShardAssets, AShardsCardFollowsItsRarity) {
    ASSERT_TRUE(started);
    // Capturing starts before the first GetInstance(), so an error logged while loading counts in
    // the check at the end.
    kit::LogCapture log;
    const std::shared_ptr<ShardRewardCardContainer> cards = ShardRewardCardContainer::GetInstance();
    ASSERT_NE(cards, nullptr);
    for (ShardRarity rarity : {ShardRarity::Common, ShardRarity::Uncommon, ShardRarity::Rare, ShardRarity::Epic,
                               ShardRarity::Legendary}) {
        // The expected card is built from the enum's own text, so Epic must give
        // "RewardCards/Shard_Epic".
        const std::string name = kit::EnumOf<ShardRarity>().ToText(static_cast<uint64_t>(rarity));
        EXPECT_EQ(cards->GetCard(rarity), "RewardCards/Shard_" + name);
    }
    // Small hand-made maps reach the fallbacks that the full shipped map cannot show: Rare falls
    // back to Common's "Plain", and an empty map gives the empty text.
    const ShardRewardCardContainer partial({{ShardRarity::Common, "Plain"}, {ShardRarity::Epic, "Shiny"}});
    EXPECT_EQ(partial.GetCard(ShardRarity::Epic), "Shiny");
    EXPECT_EQ(partial.GetCard(ShardRarity::Rare), "Plain") << "a rarity without a card shows the Common one";
    EXPECT_EQ(ShardRewardCardContainer().GetCard(ShardRarity::Rare), "");

    const std::shared_ptr<RewardableContainer> looks = RewardableContainer::GetInstance();
    ASSERT_NE(looks, nullptr);
    struct Case {
        const char* shard;
        ShardRarity own;
        const char* card;
    };
    // A fleet unit's card goes by its configured rarity, a vehicle's by its look's.
    const Case cases[] = {{"Yamato", ShardRarity::Epic, "RewardCards/Shard_Epic"},
                          {"Fubuki", ShardRarity::Common, "RewardCards/Shard_Common"},
                          {"NautilusSubmarine", ShardRarity::Legendary, "RewardCards/Shard_Legendary"},
                          {"VIISubmarine", ShardRarity::Common, "RewardCards/Shard_Common"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shard);
        const IRewardable* look = looks->GetByIdentifier(RewardIdentifier(RewardType::Shard, c.shard));
        ASSERT_NE(look, nullptr);
        EXPECT_FALSE(look->ShowDoober());
        EXPECT_TRUE(look->ShowRewardCard());
        // Asserted, not just expected, because the next line dereferences the same cast.
        ASSERT_NE(dynamic_cast<const IShardRewardable*>(look), nullptr);
        EXPECT_EQ(dynamic_cast<const IShardRewardable*>(look)->ShardRarity(), c.own);
        EXPECT_FALSE(dynamic_cast<const ShardRewardable*>(look)->Flag.empty());
        EXPECT_EQ(look->GetRewardCard(), c.card);
    }
    // The look says Common while the configuration has Yamato as Epic, so the two sources disagree
    // and the result shows which one wins.
    ShardRewardable mislabelled;
    mislabelled.Identifier = "Yamato";
    mislabelled.SetShardRarity(ShardRarity::Common);
    EXPECT_EQ(mislabelled.GetRewardCard(), "RewardCards/Shard_Epic") << "the configuration decides for fleet units";
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

TEST_F(ShardAssets, EveryFleetUnitHasItsArt) {
    ASSERT_TRUE(started);
    const std::shared_ptr<ShardArtItemContainer> art = ShardArtItemContainer::GetInstance();
    ASSERT_NE(art, nullptr);
    kit::LogCapture log;
    for (const auto& entry : kit::EnumOf<Fleet::FleetUnitType>().Entries()) {
        // Narrowing the stored bits to 32 signed bits brings back a negative enum value as well as
        // a positive one.
        const auto type = static_cast<Fleet::FleetUnitType>(static_cast<int32_t>(entry.bits));
        if (type == Fleet::FleetUnitType::None) {
            continue;
        }
        const ShardArtItem* item = nullptr;
        EXPECT_TRUE(art->GetArtWithType(type, item)) << entry.name;
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->UnitType, type);
        EXPECT_FALSE(item->ArtMain.empty() || item->ArtThumbnail.empty() || item->Flag.empty() ||
                     item->FlagAnimated.empty() || item->LocaKey.empty());
    }
    // Counted here, before the failing lookup below logs its own error.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);

    // Starts as a real item so that the null check below proves the failed lookup cleared the
    // pointer.
    const ShardArtItem* missing = art.get() ? &art->Items().front() : nullptr;
    EXPECT_FALSE(ShardArtItemContainer().GetArtWithType(Fleet::FleetUnitType::Yamato, missing));
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(log.CountContaining("Art asset for the type Yamatowas not found!"), 1u);
}

} // namespace
} // namespace Game::Meta::Shop::ShardRewardCardContainer_test
