#pragma once

#include <cstdint>

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/events/SharpShooterConfigDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The weekly sharp-shooter event: a competition in precision hits against
// simulated participants with a shared reward bank. The event's own class of
// this name, in the timed events, wraps this section.
class SharpShooterConfig final : public RemoteConfig::DeserializedConfiguration<SharpShooterConfigDeserialized> {
public:
    bool SharpShooterEnabled = true;
    // Player level needed to take part.
    int32_t LevelRequired = 4;
    // Participants of one event.
    int32_t ParticipantsAmount = 50;
    float DurationHours = 52.0f;
    // Hours before the start during which the coming event is announced.
    float AnticipationHours = 9.0f;
    // The weekly start is the coming Saturday 00:00 plus this many hours.
    float SaturdayStartTimeOffsetHours = -5.0f;
    // Carried; nothing reads them.
    float Top10PercentPlayerPrecisionHitPerLevel = 5.0f;
    float Top20PercentPlayerPrecisionHitPerLevel = 3.0f;
    // Factor on points added to the event's bank.
    float RewardsMultiplier = 1.0f;

    static void Describe(kit::TypeBuilder<SharpShooterConfig>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
