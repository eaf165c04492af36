/*
 * Binds each table of the 4X mode to two names: the Json name, under which the table is read as
 * part of the whole object, and the Cdn key, under which the content server's file carries it.
 */
#include "game/data/config/sections/fourx/FourXModeConfigurationDeserialized.h"

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void FourXModeConfigurationDeserialized::Describe(kit::TypeBuilder<FourXModeConfigurationDeserialized>& type) {
    using Cdn = RemoteConfig::CdnJsonProviderAttribute;
    type.Name("Pellan.PellanKeltaIntegration.Load.FourXModeConfigurationDeserialized");
    // The two names differ: a whole object holds "FuelConfiguration", a served file "fuel_config".
    // Changing either one breaks the match with the data written for it.
    type.Field("FuelConfiguration", &FourXModeConfigurationDeserialized::FuelConfiguration)
        .Json("FuelConfiguration")
        .Attribute(Cdn{"fuel_config"});
    type.Field("VisualsConfiguration", &FourXModeConfigurationDeserialized::VisualsConfiguration)
        .Json("VisualsConfiguration")
        .Attribute(Cdn{"visual_config"});
    type.Field("AreaConfiguration", &FourXModeConfigurationDeserialized::AreaConfiguration)
        .Json("AreaConfiguration")
        .Attribute(Cdn{"area_config"});
    type.Field("MissionConfiguration", &FourXModeConfigurationDeserialized::MissionConfiguration)
        .Json("MissionConfiguration")
        .Attribute(Cdn{"mission_config"});
    // A served "torpedo_counts" replaces the whole list, so designs it leaves out get the default
    // count even if the shipped list had them.
    type.Field("TorpedoCountConfig", &FourXModeConfigurationDeserialized::TorpedoCountConfig)
        .Json("TorpedoCountConfig")
        .Attribute(Cdn{"torpedo_counts"});
    type.Field("EndingRewardsConfiguration", &FourXModeConfigurationDeserialized::EndingRewardsConfiguration)
        .Json("EndingRewardsConfiguration")
        .Attribute(Cdn{"ending_rewards"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
