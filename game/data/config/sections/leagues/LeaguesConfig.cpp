/*
 * Answers lookups about leagues from the typed lists and maps the shared switches and timings to
 * JSON. The lookups start from GetDeserialized() and hand out references or pointers into its
 * lists, not copies, so a caller must not keep them past a change to those lists. A bad league
 * index throws, while a reward that is not found comes back as null, which the caller has to
 * check.
 */
#include "game/data/config/sections/leagues/LeaguesConfig.h"

#include <stdexcept>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

int32_t LeaguesConfig::LeagueCount() {
    return static_cast<int32_t>(GetDeserialized().Leagues.size());
}

const LeagueConfig& LeaguesConfig::GetLeagueAt(int32_t index) {
    const auto& leagues = GetDeserialized().Leagues;
    // With 3 leagues, 0 to 2 pass while -1 and 3 throw; with an empty list every index throws.
    if (index < 0 || static_cast<size_t>(index) >= leagues.size()) {
        throw std::out_of_range("LeaguesConfig: no league at index " + std::to_string(index) + " (" +
                                std::to_string(leagues.size()) + " leagues configured)");
    }
    return leagues[static_cast<size_t>(index)];
}

const LeagueLeaderboardReward* LeaguesConfig::GetLeaderboardRewardById(const std::string& id) {
    return GetDeserialized().GetLeaderboardRewardById(id);
}

const LeagueUnlockReward* LeaguesConfig::GetUnlockReward(int32_t leagueIndex) {
    // LeagueIndex is compared as a value and not used as a position, so the entries may be
    // unsorted or skip leagues.
    for (const LeagueUnlockReward& reward : GetDeserialized().UnlockRewards) {
        if (reward.LeagueIndex == leagueIndex) {
            return &reward;
        }
    }
    return nullptr;
}

void LeaguesConfig::Describe(kit::TypeBuilder<LeaguesConfig>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.LeaguesConfig")
        .Base<RemoteConfig::DeserializedConfiguration<LeaguesConfigDeserialized>>();
    type.Field("LeaguesActivated", &LeaguesConfig::LeaguesActivated).Json("LeaguesActivated");
    type.Field("LeagueActivationLevel", &LeaguesConfig::LeagueActivationLevel).Json("LeagueActivationLevel");
    type.Field("IsPromoteOnTopEnabled", &LeaguesConfig::IsPromoteOnTopEnabled).Json("IsPromoteOnTopEnabled");
    type.Field("TickDownRateSeconds", &LeaguesConfig::TickDownRateSeconds).Json("TickDownRateSeconds");
    type.Field("WinStreakSeconds", &LeaguesConfig::WinStreakSeconds).Json("WinStreakSeconds");
    type.Field("IsDemoteEnabled", &LeaguesConfig::IsDemoteEnabled).Json("IsDemoteEnabled");
    type.Field("IsFused", &LeaguesConfig::IsFused).Json("IsFused");
    type.Field("RewardMultiplier", &LeaguesConfig::RewardMultiplier).Json("RewardMultiplier");
    type.Field("IsPromoteOnlyOnTop", &LeaguesConfig::IsPromoteOnlyOnTop).Json("IsPromoteOnlyOnTop");
}

} // namespace Pellan::PellanKeltaIntegration::Load
