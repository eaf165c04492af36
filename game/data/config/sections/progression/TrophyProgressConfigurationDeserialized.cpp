/*
 * Registers the trophy road's two step lists for reflection. Each list gets two keys, a JSON name
 * that the shipped default uses and a snake_case one for the content-server file, so renaming a
 * key here means renaming it in the matching data as well.
 */
#include "game/data/config/sections/progression/TrophyProgressConfigurationDeserialized.h"

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void TrophyProgressConfigurationDeserialized::Describe(
    kit::TypeBuilder<TrophyProgressConfigurationDeserialized>& type) {
    using RemoteConfig::CdnJsonProviderAttribute;
    type.Name("Pellan.PellanKeltaIntegration.Load.TrophyProgressConfigurationDeserialized");
    type.Field("StartSequence", &TrophyProgressConfigurationDeserialized::StartSequence)
        .Json("StartSequence")
        .Attribute(CdnJsonProviderAttribute{"start_sequence"});
    type.Field("Pattern", &TrophyProgressConfigurationDeserialized::Pattern)
        .Json("Pattern")
        .Attribute(CdnJsonProviderAttribute{"pattern"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
