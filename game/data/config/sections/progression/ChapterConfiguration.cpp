/*
 * Registers the two chapter switches under their JSON keys.
 */
#include "game/data/config/sections/progression/ChapterConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void ChapterConfiguration::Describe(kit::TypeBuilder<ChapterConfiguration>& type) {
    // The chapter list is no field of this class: it belongs to ChapterConfigurationDeserialized,
    // which has a Describe of its own and is tied in through this base.
    type.Name("Pellan.PellanKeltaIntegration.Load.ChapterConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<ChapterConfigurationDeserialized>>();
    type.Field("IsActive", &ChapterConfiguration::IsActive).Json("IsActive");
    type.Field("ChunksActive", &ChapterConfiguration::ChunksActive).Json("ChunksActive");
}

} // namespace Pellan::PellanKeltaIntegration::Load
