/*
 * Registers the paratrooper hunt's type name and its base class for reflection, adding no fields
 * beyond those of the base.
 */
#include "game/data/config/sections/levels/ParatrooperHuntConfiguration.h"

#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void ParatrooperHuntConfiguration::Describe(kit::TypeBuilder<ParatrooperHuntConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.ParatrooperHuntConfiguration").Base<BonusLevelConfigurationBase>();
}

} // namespace Pellan::PellanKeltaIntegration::Load
