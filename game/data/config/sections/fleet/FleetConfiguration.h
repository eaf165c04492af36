#pragma once

#include <cstdint>

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/fleet/FleetConfigurationDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

class FeaturesUnlockConfiguration;

// The fleet battle mode: its switches here, its tables in the typed form.
class FleetConfiguration final : public RemoteConfig::DeserializedConfiguration<FleetConfigurationDeserialized> {
public:
    // The mode exists (menu entry; with the feature unlock, the title scene).
    bool IsEnabled = true;
    // Fleet battles can happen at all.
    bool AreBattlesEnabled = true;
    // Seconds of an automatic battle.
    float BattleDuration = 40.0f;
    // An attack check needs more than this many missions since the last attack.
    int32_t AttackedByFleetMissionsCooldown = 1;

    // IsEnabled, and the Meta feature "Fleet" unlocked (locked while the
    // feature list has no entry for it). Reads the feature section through
    // ConfigManager.
    bool IsUnlocked();
    bool IsUnlocked(FeaturesUnlockConfiguration& features) const;
    // 0 while battles are switched off, else the league's configured chance.
    float GetAttackedByFleetChance(int32_t leagueIndex);

    static void Describe(kit::TypeBuilder<FleetConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
