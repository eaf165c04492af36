#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Pellan::PellanKeltaIntegration::Load {
class FeatureUnlockConfig;
}

namespace Game::Meta {

// What one level of the trophy road carries: the first feature unlock
// configured for it, its standard loot box and its rewarded-video loot box,
// each possibly absent. The empty record of a level has all three absent.
struct TrophyReward {
    std::shared_ptr<const Pellan::PellanKeltaIntegration::Load::FeatureUnlockConfig> UnlockFeature;
    std::optional<std::string> Lootbox;
    std::optional<std::string> LootboxRV;
    int32_t level = 0;

    bool HasReward() const { return UnlockFeature != nullptr || Lootbox.has_value() || LootboxRV.has_value(); }
    static TrophyReward Empty(int32_t level) {
        TrophyReward empty;
        empty.level = level;
        return empty;
    }
};

} // namespace Game::Meta
