/*
 * Maps the mission list and its records to JSON. Each record drops its unreadable rewards as soon
 * as it has been read, while the list is kept in file order, which decides the winner when two
 * records share an id.
 */
#include "game/data/config/sections/fourx/FourXModeMissionConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void FourXModeMissionConfigurationData::Describe(kit::TypeBuilder<FourXModeMissionConfigurationData>& type) {
    // Unreadable rewards arrive as null pointers; erasing them spares later code a null check for
    // each entry.
    type.Name("Pellan.PellanKeltaIntegration.Load.FourXModeMissionConfigurationData")
        .OnAfterRead([](FourXModeMissionConfigurationData& mission) { std::erase(mission.Rewards, nullptr); });
    type.Field("Identifier", &FourXModeMissionConfigurationData::Identifier).Json("id");
    type.Field("Rewards", &FourXModeMissionConfigurationData::Rewards).Json("reward_data");
}

void FourXModeMissionConfiguration::Describe(kit::TypeBuilder<FourXModeMissionConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.FourXModeMissionConfiguration");
    type.Field("ShouldAutoResolveBattles", &FourXModeMissionConfiguration::ShouldAutoResolveBattles)
        .Json("auto_resolve");
    type.Field("MissionConfigData", &FourXModeMissionConfiguration::MissionConfigData).Json("mission_config_data");
}

} // namespace Pellan::PellanKeltaIntegration::Load
