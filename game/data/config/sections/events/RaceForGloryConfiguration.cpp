/*
 * Counts the rewarded places and binds the section's race values to reflection. The JSON keys
 * equal the member names here, whereas RfgDivisionConfig reads its own set of race values under
 * short keys such as "h_bot_jump". Rewards and divisions are not among these fields; they come
 * through the base class.
 */
#include "game/data/config/sections/events/RaceForGloryConfiguration.h"

#include <algorithm>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

int32_t RaceForGloryConfiguration::GetRewardPlacesNum() const {
    // One more part than there are separators, so the result is at least 1. A trailing separator
    // opens another part: "a;b;" counts as 3. The cast narrows the iterator difference that
    // std::count returns.
    return static_cast<int32_t>(std::count(FinishRewards.begin(), FinishRewards.end(), ';')) + 1;
}

void RaceForGloryConfiguration::Describe(kit::TypeBuilder<RaceForGloryConfiguration>& type) {
    using R = RaceForGloryConfiguration;
    type.Name("Pellan.PellanKeltaIntegration.Load.RaceForGloryConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<RfgRewardConfigDeserialized>>();
    // From here on only the members this class declares are registered; the typed part belongs to
    // the base named above.
    type.Field("IsEnabled", &R::IsEnabled).Json("IsEnabled");
    type.Field("IsPrestigeModeEnabled", &R::IsPrestigeModeEnabled).Json("IsPrestigeModeEnabled");
    type.Field("StartingLevel", &R::StartingLevel).Json("StartingLevel");
    type.Field("TotalParticipants", &R::TotalParticipants).Json("TotalParticipants");
    type.Field("EventDurationInMinutes", &R::EventDurationInMinutes).Json("EventDurationInMinutes");
    type.Field("LevelsToComplete", &R::LevelsToComplete).Json("LevelsToComplete");
    // Bound as one plain string. The text is not parsed on reading, so a malformed reward in it
    // goes unnoticed and only the separators matter to GetRewardPlacesNum.
    type.Field("FinishRewards", &R::FinishRewards).Json("FinishRewards");
    type.Field("PlayerPositionToActivateAdaptiveBotProgression", &R::PlayerPositionToActivateAdaptiveBotProgression)
        .Json("PlayerPositionToActivateAdaptiveBotProgression");
    type.Field("HighPerformanceBotJumpProbability", &R::HighPerformanceBotJumpProbability)
        .Json("HighPerformanceBotJumpProbability");
    type.Field("MediumPerformanceBotJumpProbability", &R::MediumPerformanceBotJumpProbability)
        .Json("MediumPerformanceBotJumpProbability");
    type.Field("LowPerformanceBotJumpProbability", &R::LowPerformanceBotJumpProbability)
        .Json("LowPerformanceBotJumpProbability");
    // Despite the name, the value is a fraction of one, not a number up to 100: with the default
    // 0.6 and a race of 1440 minutes, a strong rival finishes after 864 minutes.
    type.Field("HighPerformingBotFinishingTimePercentage", &R::HighPerformingBotFinishingTimePercentage)
        .Json("HighPerformingBotFinishingTimePercentage");
    type.Field("MidPerformingBotFinishingTimePercentage", &R::MidPerformingBotFinishingTimePercentage)
        .Json("MidPerformingBotFinishingTimePercentage");
    type.Field("LowPerformingBotsFinishingTimePercentage", &R::LowPerformingBotsFinishingTimePercentage)
        .Json("LowPerformingBotsFinishingTimePercentage");
    type.Field("HighPerformanceBotBoostDistance", &R::HighPerformanceBotBoostDistance)
        .Json("HighPerformanceBotBoostDistance");
    type.Field("BackendRefreshRateInSeconds", &R::BackendRefreshRateInSeconds).Json("BackendRefreshRateInSeconds");
}

} // namespace Pellan::PellanKeltaIntegration::Load
