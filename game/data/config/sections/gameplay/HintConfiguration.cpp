/*
 * Registers the hint switch under its JSON key and names the base class that carries the typed
 * hint list, so that reflection knows both parts of the section.
 */
#include "game/data/config/sections/gameplay/HintConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void HintConfiguration::Describe(kit::TypeBuilder<HintConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.HintConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<HintConfigurationDeserialized>>();
    type.Field("MissionHintsActive", &HintConfiguration::MissionHintsActive).Json("MissionHintsActive");
}

} // namespace Pellan::PellanKeltaIntegration::Load
