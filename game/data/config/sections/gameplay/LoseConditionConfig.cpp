/*
 * Registers the switch for the ammunition rules under a JSON key equal to its member name; nothing
 * in this code evaluates the rule itself.
 */
#include "game/data/config/sections/gameplay/LoseConditionConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void LoseConditionConfig::Describe(kit::TypeBuilder<LoseConditionConfig>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.LoseConditionConfig");
    type.Field("UseNewAmmunitionLoseConditions", &LoseConditionConfig::UseNewAmmunitionLoseConditions)
        .Json("UseNewAmmunitionLoseConditions");
}

} // namespace Pellan::PellanKeltaIntegration::Load
