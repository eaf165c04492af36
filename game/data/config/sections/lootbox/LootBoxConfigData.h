#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/meta/shop/types/RandomReward.h"
#include "kit/reflect/ReflectFwd.h"

namespace kit {
class EngineRandom;
}

namespace Pellan::PellanKeltaIntegration::Load {

// One loot box: its prices, free and rewarded-video cooldowns, shop place and
// the random rewards it may hold.
class LootBoxConfigData {
public:
    // One possible reward of the box: a draw from the named table.
    class RandomDrawRewardConfig {
    public:
        std::string RandomDrawId;
        int32_t AmountMin = 0;
        // Inclusive.
        int32_t AmountMax = 0;
        // Chance, 0 to 1, that an opened box holds this reward.
        float Probability = 0.0f;

        static void Describe(kit::TypeBuilder<RandomDrawRewardConfig>& type);
    };

    std::string Identifier;
    // Price in UpgradePoints; 0 or less hides that purchase button.
    int32_t PointPrice = 0;
    // Price in Key currency; 0 or less hides that way.
    int32_t KeyPrice = 0;
    // Hours between free openings; 0 or less: never free.
    float FreeCooldownHrs = 0.0f;
    // Hours between rewarded-video openings; negative: no video way.
    float RvCooldownHrs = 0.0f;
    bool ShowInShop = true;
    int32_t ShopOrder = 0;

    LootBoxConfigData() = default;
    LootBoxConfigData(std::string identifier, std::vector<RandomDrawRewardConfig> randomRewards)
        : Identifier(std::move(identifier)), _randomRewards(std::move(randomRewards)) {}

    bool CanGetFree() const { return FreeCooldownHrs > 0.0f; }
    bool CanGetWithRv() const { return RvCooldownHrs >= 0.0f; }

    // What one opening holds: each entry in list order is in the box when a
    // uniform draw in [0, 1] is at most its Probability, with an amount drawn
    // from AmountMin to AmountMax inclusive. Every call draws anew, from the
    // engine's shared generator or the one given.
    std::vector<std::shared_ptr<Game::Meta::Shop::RandomReward>> GetRandomRewards() const;
    std::vector<std::shared_ptr<Game::Meta::Shop::RandomReward>> GetRandomRewards(kit::EngineRandom& random) const;

    static void Describe(kit::TypeBuilder<LootBoxConfigData>& type);

private:
    std::vector<RandomDrawRewardConfig> _randomRewards;
};

} // namespace Pellan::PellanKeltaIntegration::Load
