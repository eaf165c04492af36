/*
 * Describes the list of ammunition lessons and marks it as replaceable from the content server.
 */
#include "game/data/config/sections/ammotutorial/AmmoTutorialConfigDeserialized.h"

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void AmmoTutorialConfigDeserialized::Describe(kit::TypeBuilder<AmmoTutorialConfigDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.AmmoTutorialConfigDeserialized");
    // Two names that differ only in case: "Tutorials" is the key in the record, "tutorials" the
    // name given to the content-server attribute.
    type.Field("Tutorials", &AmmoTutorialConfigDeserialized::Tutorials)
        .Json("Tutorials")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"tutorials"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
