#pragma once

#include <cstdint>

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/progression/TrophyProgressConfigurationDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The trophy road: loot boxes along the player levels.
class TrophyProgressConfiguration final
    : public RemoteConfig::DeserializedConfiguration<TrophyProgressConfigurationDeserialized> {
public:
    bool IsEnabled = false;
    // The road lists levels from the player's level minus this (not below the
    // feature's unlock level)...
    int32_t LastLevelsRewardsAvailable = 30;
    // ...up to the player's level plus this, exclusive.
    int32_t NextLevelsRewardsPreview = 30;

    // The step at a level index: the start sequence, then the pattern over
    // and over. Null, reported once, for a negative index or an index past
    // the start sequence while the pattern is empty.
    const Game::Meta::TrophyProgressItemConfig* GetItem(int32_t levelIndex);

    static void Describe(kit::TypeBuilder<TrophyProgressConfiguration>& type);

private:
    bool _reportedMissingItem = false;
};

} // namespace Pellan::PellanKeltaIntegration::Load
