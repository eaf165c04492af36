#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/lootbox/LoadOutConfigDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The pre-mission load-out offer of extra ammunition: whether it opens, the
// player levels that skip it, and (as JSON texts for the typed part) the
// supplies and the per-level overrides.
class LoadOutEconomyConfiguration final : public RemoteConfig::DeserializedConfiguration<LoadOutConfigDeserialized> {
public:
    // The offer opens before regular missions.
    bool LoadOutScreenEnabled = true;
    // Player-level ranges, inclusive, that skip the offer: a JSON array of
    // [first, last] pairs.
    static constexpr const char* DefaultSkippedLevels = "[[0,5]]";
    std::string SkippedLevels = DefaultSkippedLevels;
    std::string SupplyConfigsJson;
    std::string LevelOverridesJson;

    // The config of that kind and hardness (see GetConfig), with the
    // multiplier of the level's override when it has one.
    std::optional<LoadOutSupplyConfig> GetSupplyConfig(LoadOutSupplyType supplyType,
                                                       const Game::LevelIdentifier& level, bool hardLevel);
    // The first override of the level's design; null when none.
    const LoadOutSupplyLevelOverride* GetOverride(const Game::LevelIdentifier& level) {
        return GetDeserialized().GetOverride(level.DesignId);
    }
    // The player level lies inside one of the SkippedLevels ranges. The text
    // is read on the first question; what does not read as [first, last]
    // pairs is logged: an entry that is no pair is ignored, a text that is
    // no list of pairs gives the default ranges.
    bool IsSkippedLevel(int32_t playerLevel) const;

    static void Describe(kit::TypeBuilder<LoadOutEconomyConfiguration>& type);

private:
    mutable std::optional<std::vector<std::pair<int32_t, int32_t>>> _skippedRanges;
};

} // namespace Pellan::PellanKeltaIntegration::Load
