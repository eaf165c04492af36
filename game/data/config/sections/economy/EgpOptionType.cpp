/*
 * Gives the two offer kinds the names by which reflection knows them, spelled like the
 * enumerators.
 */
#include "game/data/config/sections/economy/EgpOptionType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Pellan::PellanKeltaIntegration::Load {

void Describe(kit::EnumBuilder<EgpOptionType>& e) {
    e.Name("Pellan.PellanKeltaIntegration.Load.EgpOptionType");
    e.Values({{EgpOptionType::Basic, "Basic"}, {EgpOptionType::Premium, "Premium"}});
}

} // namespace Pellan::PellanKeltaIntegration::Load
