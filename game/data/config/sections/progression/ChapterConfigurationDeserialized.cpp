/*
 * Registers the chapter list under two names that differ only in case: the JSON key "Chapters" and
 * the content-server name "chapters" in the attribute. Renaming one does not rename the other.
 */
#include "game/data/config/sections/progression/ChapterConfigurationDeserialized.h"

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void ChapterConfigurationDeserialized::Describe(kit::TypeBuilder<ChapterConfigurationDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.ChapterConfigurationDeserialized");
    type.Field("Chapters", &ChapterConfigurationDeserialized::Chapters)
        .Json("Chapters")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"chapters"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
