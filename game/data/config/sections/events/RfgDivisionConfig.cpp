/*
 * Maps one division entry of the rewards table to its members. The keys are short snake-case names
 * that differ from the member names, so renaming a member leaves the data readable, while changing
 * a key does not.
 */
#include "game/data/config/sections/events/RfgDivisionConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void RfgDivisionConfig::Describe(kit::TypeBuilder<RfgDivisionConfig>& type) {
    using D = RfgDivisionConfig;
    type.Name("Pellan.PellanKeltaIntegration.Load.RfgDivisionConfig");
    type.Field("DivisionId", &D::DivisionId).Json("division_id");
    type.Field("DivisionNameLocaKey", &D::DivisionNameLocaKey).Json("division_name_loca_key");
    type.Field("DivisionDescriptionLocaKey", &D::DivisionDescriptionLocaKey).Json("division_description_loca_key");
    // A key missing from an entry leaves the member at its initial 0. The section's own values
    // step in only when a division has no entry at all, not for single gaps.
    type.Field("LevelsToComplete", &D::LevelsToComplete).Json("levels_to_complete");
    // The key names no unit; the number is taken as minutes.
    type.Field("EventDurationInMinutes", &D::EventDurationInMinutes).Json("event_duration");
    type.Field("PlayerPositionToActivateAdaptiveBotProgression", &D::PlayerPositionToActivateAdaptiveBotProgression)
        .Json("player_adaptive_position");
    // The prefixes h, m and l in the keys mark the strong, medium and weak rivals.
    type.Field("HighPerformanceBotJumpProbability", &D::HighPerformanceBotJumpProbability).Json("h_bot_jump");
    type.Field("MediumPerformanceBotJumpProbability", &D::MediumPerformanceBotJumpProbability).Json("m_bot_jump");
    type.Field("LowPerformanceBotJumpProbability", &D::LowPerformanceBotJumpProbability).Json("l_bot_jump");
    type.Field("HighPerformingBotFinishingTimePercentage", &D::HighPerformingBotFinishingTimePercentage)
        .Json("h_bot_time");
    type.Field("MidPerformingBotFinishingTimePercentage", &D::MidPerformingBotFinishingTimePercentage)
        .Json("m_bot_time");
    type.Field("LowPerformingBotsFinishingTimePercentage", &D::LowPerformingBotsFinishingTimePercentage)
        .Json("l_bot_time");
    type.Field("HighPerformanceBotBoostDistance", &D::HighPerformanceBotBoostDistance).Json("h_bot_distance");
    type.Field("BackendRefreshRateInSeconds", &D::BackendRefreshRateInSeconds).Json("refresh_rate");
}

} // namespace Pellan::PellanKeltaIntegration::Load
