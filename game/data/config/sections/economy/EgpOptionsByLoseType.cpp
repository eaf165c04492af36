/*
 * Binds a loss reason and its two offers to JSON; Basic and Premium are nested records whose own
 * keys come from EgpOptionConfig's description.
 */
#include "game/data/config/sections/economy/EgpOptionsByLoseType.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void EgpOptionsByLoseType::Describe(kit::TypeBuilder<EgpOptionsByLoseType>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.EgpOptionsByLoseType");
    type.Field("LoseType", &EgpOptionsByLoseType::LoseType).Json("lose_type");
    type.Field("Basic", &EgpOptionsByLoseType::Basic).Json("basic");
    type.Field("Premium", &EgpOptionsByLoseType::Premium).Json("premium");
}

} // namespace Pellan::PellanKeltaIntegration::Load
