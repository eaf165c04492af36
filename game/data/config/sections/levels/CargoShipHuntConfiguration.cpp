/*
 * Registers the cargo-ship hunt's type name and its base class for reflection, and adds no fields
 * of its own.
 */
#include "game/data/config/sections/levels/CargoShipHuntConfiguration.h"

#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void CargoShipHuntConfiguration::Describe(kit::TypeBuilder<CargoShipHuntConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.CargoShipHuntConfiguration").Base<BonusLevelConfigurationBase>();
}

} // namespace Pellan::PellanKeltaIntegration::Load
