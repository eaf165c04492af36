/*
 * Registers the names by which JSON texts refer to the two supply kinds, so renaming one breaks
 * texts that use it.
 */
#include "game/data/config/sections/lootbox/LoadOutSupplyType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Pellan::PellanKeltaIntegration::Load {

void Describe(kit::EnumBuilder<LoadOutSupplyType>& e) {
    e.Name("Pellan.PellanKeltaIntegration.Load.LoadOutSupplyType");
    e.Values({{LoadOutSupplyType::Bigger, "Bigger"}, {LoadOutSupplyType::Generous, "Generous"}});
}

} // namespace Pellan::PellanKeltaIntegration::Load
