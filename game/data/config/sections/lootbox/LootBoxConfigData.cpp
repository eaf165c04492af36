/*
 * Rolls the contents of a loot box and describes the box to the JSON codec. Each opening walks the
 * configured entries in order, draws once for whether an entry is in and, if so, once more for its
 * amount. The entries are independent, so one opening may hold none, some or all of them, and
 * their probabilities need not add up to 1. The outcome depends on the state of the generator
 * passed in, which each opening moves on.
 */
#include "game/data/config/sections/lootbox/LootBoxConfigData.h"

#include <limits>

#include "kit/dotnet/EngineRandom.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

std::vector<std::shared_ptr<Game::Meta::Shop::RandomReward>> LootBoxConfigData::GetRandomRewards() const {
    return GetRandomRewards(kit::EngineRandom::Shared());
}

std::vector<std::shared_ptr<Game::Meta::Shop::RandomReward>>
LootBoxConfigData::GetRandomRewards(kit::EngineRandom& random) const {
    std::vector<std::shared_ptr<Game::Meta::Shop::RandomReward>> rewards;
    for (const RandomDrawRewardConfig& entry : _randomRewards) {
        // A draw equal to Probability keeps the entry, so 1 passes even when the draw is exactly
        // 1. A dropped entry skips the amount draw, so reordering entries or draws changes what a
        // given seed yields.
        if (entry.Probability < random.Value()) {
            continue;
        }
        // The range's end is exclusive; at the largest integer it cannot
        // reach past it.
        const int32_t end = entry.AmountMax < std::numeric_limits<int32_t>::max() ? entry.AmountMax + 1
                                                                                  : entry.AmountMax;
        // Amounts 2 to 4 become Range(2, 5), which yields 2, 3 or 4; a fixed 5 to 5 becomes
        // Range(5, 6).
        rewards.push_back(
            std::make_shared<Game::Meta::Shop::RandomReward>(entry.RandomDrawId, random.Range(entry.AmountMin, end)));
    }
    return rewards;
}

void LootBoxConfigData::RandomDrawRewardConfig::Describe(kit::TypeBuilder<RandomDrawRewardConfig>& type) {
    // The plus sign joins a nested type to its outer type, as in .NET type names.
    type.Name("Pellan.PellanKeltaIntegration.Load.LootBoxConfigData+RandomDrawRewardConfig");
    type.Field("RandomDrawId", &RandomDrawRewardConfig::RandomDrawId).Json("random_draw_id");
    type.Field("AmountMin", &RandomDrawRewardConfig::AmountMin).Json("amount_min");
    type.Field("AmountMax", &RandomDrawRewardConfig::AmountMax).Json("amount_max");
    type.Field("Probability", &RandomDrawRewardConfig::Probability).Json("probability");
}

void LootBoxConfigData::Describe(kit::TypeBuilder<LootBoxConfigData>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.LootBoxConfigData");
    type.Field("Identifier", &LootBoxConfigData::Identifier).Json("identifier");
    type.Field("PointPrice", &LootBoxConfigData::PointPrice).Json("point_price");
    type.Field("KeyPrice", &LootBoxConfigData::KeyPrice).Json("key_price");
    type.Field("FreeCooldownHrs", &LootBoxConfigData::FreeCooldownHrs).Json("free_cooldown_hrs");
    type.Field("RvCooldownHrs", &LootBoxConfigData::RvCooldownHrs).Json("rv_cooldown_hrs");
    type.Field("ShowInShop", &LootBoxConfigData::ShowInShop).Json("show_in_shop");
    type.Field("ShopOrder", &LootBoxConfigData::ShopOrder).Json("shop_order");
    // The list is private, so its access is stated explicitly; code outside sees the rolled
    // rewards, not the entries.
    type.Field("_randomRewards", &LootBoxConfigData::_randomRewards, kit::MemberAccess::Private)
        .Json("random_rewards");
}

} // namespace Pellan::PellanKeltaIntegration::Load
