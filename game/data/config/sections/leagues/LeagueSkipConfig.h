#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/leagues/LeagueSkipConfigDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The paid offer to skip ahead to a higher league.
class LeagueSkipConfig final : public RemoteConfig::DeserializedConfiguration<LeagueSkipConfigDeserialized> {
public:
    bool Enabled = true;
    // The first league index that shows the offer.
    int32_t ShowInLeagueIndex = 0;
    // The league index the offer jumps to; shown only below it.
    int32_t SkipToLeagueIndex = 3;
    // The price in the first league that shows it.
    int32_t BasePrice = 200000;
    // Percent of BasePrice taken off per league above ShowInLeagueIndex.
    int32_t DiscountPercentPerRank = 10;
    // JSON list of the rewards granted with the skip; empty keeps the shipped list.
    std::string RewardsJson;

    bool CanShowInLeague(int32_t leagueIndex) const;
    // (100 - DiscountPercentPerRank * (index - ShowInLeagueIndex)) percent of
    // BasePrice, rounded half to even. Never below 0 nor above the largest
    // 32-bit price, whatever the configuration.
    int32_t GetPrice(int32_t leagueIndex) const;
    // What the skip grants. A reward of the A/B text that names no kind was
    // logged and read as nothing; it is not granted.
    std::vector<std::shared_ptr<Game::Meta::Shop::RewardData>> GetRewards();

    static void Describe(kit::TypeBuilder<LeagueSkipConfig>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
