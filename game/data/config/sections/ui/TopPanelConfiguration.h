#pragma once

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Variants of the menus' top pane. A plain A/B section.
class TopPanelConfiguration {
public:
    // The second design of the top pane.
    bool DesignV2 = false;
    // The compact ammunition inventory in the top pane and the left panel.
    bool CompactAmmoInventory = false;

    static void Describe(kit::TypeBuilder<TopPanelConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
