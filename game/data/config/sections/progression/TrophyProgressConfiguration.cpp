/*
 * Finds the trophy road step for a level index: first from a start sequence that is used once,
 * then from a pattern that repeats without end. GetItem returns a pointer into the deserialized
 * lists, or null when neither has a step, so callers must handle null.
 */
#include "game/data/config/sections/progression/TrophyProgressConfiguration.h"

#include <string>

#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

const Game::Meta::TrophyProgressItemConfig* TrophyProgressConfiguration::GetItem(int32_t levelIndex) {
    const TrophyProgressConfigurationDeserialized& road = GetDeserialized();
    const auto startCount = static_cast<int64_t>(road.StartSequence.size());
    if (levelIndex >= 0 && levelIndex < startCount) {
        return &road.StartSequence[static_cast<size_t>(levelIndex)];
    }
    if (levelIndex >= 0 && !road.Pattern.empty()) {
        const auto patternCount = static_cast<int64_t>(road.Pattern.size());
        // Here levelIndex is at least startCount, so the remainder is not negative. With three
        // start steps and a pattern of two, levels 3, 4 and 5 use pattern entries 0, 1 and 0.
        return &road.Pattern[static_cast<size_t>((levelIndex - startCount) % patternCount)];
    }
    // Asked for every level the road lists: one report is enough.
    if (!_reportedMissingItem) {
        // The flag is kept per section object and shared by both failures, so a later miss of the
        // other kind stays silent.
        _reportedMissingItem = true;
        kit::Log::Error("The trophy road has no step for level index " + std::to_string(levelIndex) +
                        (levelIndex < 0 ? "" : ": its pattern is empty") + "; such levels give no loot box");
    }
    return nullptr;
}

void TrophyProgressConfiguration::Describe(kit::TypeBuilder<TrophyProgressConfiguration>& type) {
    using C = TrophyProgressConfiguration;
    type.Name("Pellan.PellanKeltaIntegration.Load.TrophyProgressConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<TrophyProgressConfigurationDeserialized>>();
    type.Field("IsEnabled", &C::IsEnabled).Json("IsEnabled");
    type.Field("LastLevelsRewardsAvailable", &C::LastLevelsRewardsAvailable).Json("LastLevelsRewardsAvailable");
    type.Field("NextLevelsRewardsPreview", &C::NextLevelsRewardsPreview).Json("NextLevelsRewardsPreview");
}

} // namespace Pellan::PellanKeltaIntegration::Load
