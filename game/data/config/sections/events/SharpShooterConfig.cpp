/*
 * Registers the section's scalar settings with the reflection builder, tying each member to the
 * JSON key it is read under. The bot, reward and tier tables are not listed here; they belong to
 * SharpShooterConfigDeserialized, which the registered base is typed on.
 */
#include "game/data/config/sections/events/SharpShooterConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void SharpShooterConfig::Describe(kit::TypeBuilder<SharpShooterConfig>& type) {
    using S = SharpShooterConfig;
    type.Name("Pellan.PellanKeltaIntegration.Load.SharpShooterConfig")
        .Base<RemoteConfig::DeserializedConfiguration<SharpShooterConfigDeserialized>>();
    // The JSON key is a string of its own, so a renamed member still reads existing files as long
    // as the text given to Json stays the same.
    type.Field("SharpShooterEnabled", &S::SharpShooterEnabled).Json("SharpShooterEnabled");
    type.Field("LevelRequired", &S::LevelRequired).Json("LevelRequired");
    type.Field("ParticipantsAmount", &S::ParticipantsAmount).Json("ParticipantsAmount");
    type.Field("DurationHours", &S::DurationHours).Json("DurationHours");
    type.Field("AnticipationHours", &S::AnticipationHours).Json("AnticipationHours");
    type.Field("SaturdayStartTimeOffsetHours", &S::SaturdayStartTimeOffsetHours).Json("SaturdayStartTimeOffsetHours");
    type.Field("Top10PercentPlayerPrecisionHitPerLevel", &S::Top10PercentPlayerPrecisionHitPerLevel)
        .Json("Top10PercentPlayerPrecisionHitPerLevel");
    type.Field("Top20PercentPlayerPrecisionHitPerLevel", &S::Top20PercentPlayerPrecisionHitPerLevel)
        .Json("Top20PercentPlayerPrecisionHitPerLevel");
    type.Field("RewardsMultiplier", &S::RewardsMultiplier).Json("RewardsMultiplier");
}

} // namespace Pellan::PellanKeltaIntegration::Load
