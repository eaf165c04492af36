#pragma once

#include <string>

#include "game/data/config/sections/ui/GunPanelType.h"
#include "game/data/config/sections/ui/ZoomPanelType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Which variants of the battle HUD's panels are used. A plain A/B section:
// the variants are named by text, so a cohort can name one this build does
// not know without breaking the others.
class BattleUiConfiguration {
public:
    std::string GunPanelType = "TwoWaySwitch";
    std::string ZoomPanelType = "Mechanic";

    // The named variant in any letter case (or its number); Legacy for a
    // name that is no variant.
    Load::GunPanelType ActiveGunPanelType() const;
    // The same; Mechanic for a name that is no variant.
    Load::ZoomPanelType ActiveZoomPanelType() const;

    static void Describe(kit::TypeBuilder<BattleUiConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
