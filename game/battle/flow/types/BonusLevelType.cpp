/*
 * Gives each bonus kind the text that stands for it in configuration, such as "HtmlGame" for 2; a
 * kind added to the enum needs an entry here too.
 */
#include "game/battle/flow/types/BonusLevelType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Pellan::PellanKeltaIntegration::Load {

void Describe(kit::EnumBuilder<BonusLevelType>& e) {
    e.Name("Pellan.PellanKeltaIntegration.Load.BonusLevelType");
    e.Values({{BonusLevelType::LegacyPlaneHunt, "LegacyPlaneHunt"},
              {BonusLevelType::TimeLimitedPlaneHunt, "TimeLimitedPlaneHunt"},
              {BonusLevelType::HtmlGame, "HtmlGame"},
              {BonusLevelType::ParatrooperHunt, "ParatrooperHunt"},
              {BonusLevelType::CargoShipHunt, "CargoShipHunt"}});
}

} // namespace Pellan::PellanKeltaIntegration::Load
