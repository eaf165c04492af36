/*
 * Decides whether the fleet mode is open and how likely an attack is, putting the section's own
 * switches ahead of the feature list and the league table.
 */
#include "game/data/config/sections/fleet/FleetConfiguration.h"

#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/progression/FeaturesUnlockConfiguration.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

bool FleetConfiguration::IsUnlocked() {
    auto* config = RemoteConfig::ConfigManager::Instance();
    // Without a ConfigManager instance the mode counts as locked. The check also comes before Get,
    // which needs the instance.
    if (!IsEnabled || !config) {
        return false;
    }
    return IsUnlocked(config->Get<FeaturesUnlockConfiguration>());
}

bool FleetConfiguration::IsUnlocked(FeaturesUnlockConfiguration& features) const {
    // IsEnabled is tested again because this overload can be called directly with a feature
    // section. The false argument is the answer when the list has no "Fleet" entry.
    return IsEnabled && features.IsUnlocked(FeatureType::Meta, "Fleet", false);
}

float FleetConfiguration::GetAttackedByFleetChance(int32_t leagueIndex) {
    // With battles off the typed tables are not even requested.
    return AreBattlesEnabled ? GetDeserialized().GetAttackedByFleetChance(leagueIndex) : 0.0f;
}

void FleetConfiguration::Describe(kit::TypeBuilder<FleetConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.FleetConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<FleetConfigurationDeserialized>>();
    type.Field("IsEnabled", &FleetConfiguration::IsEnabled).Json("IsEnabled");
    type.Field("AreBattlesEnabled", &FleetConfiguration::AreBattlesEnabled).Json("AreBattlesEnabled");
    type.Field("BattleDuration", &FleetConfiguration::BattleDuration).Json("BattleDuration");
    type.Field("AttackedByFleetMissionsCooldown", &FleetConfiguration::AttackedByFleetMissionsCooldown)
        .Json("AttackedByFleetMissionsCooldown");
}

} // namespace Pellan::PellanKeltaIntegration::Load
