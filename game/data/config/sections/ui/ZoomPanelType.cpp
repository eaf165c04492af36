/*
 * Gives the two zoom panel variants their reflected names, the texts that BattleUiConfiguration's
 * ZoomPanelType is written in.
 */
#include "game/data/config/sections/ui/ZoomPanelType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Pellan::PellanKeltaIntegration::Load {

void Describe(kit::EnumBuilder<ZoomPanelType>& e) {
    e.Name("Pellan.PellanKeltaIntegration.Load.ZoomPanelType")
        .Values({{ZoomPanelType::Mechanic, "Mechanic"}, {ZoomPanelType::Minimalistic, "Minimalistic"}});
}

} // namespace Pellan::PellanKeltaIntegration::Load
