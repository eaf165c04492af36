/*
 * Describes the two top pane switches for reflection and JSON. They are independent fields:
 * turning on CompactAmmoInventory leaves DesignV2 at its default of false.
 */
#include "game/data/config/sections/ui/TopPanelConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void TopPanelConfiguration::Describe(kit::TypeBuilder<TopPanelConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.TopPanelConfiguration");
    type.Field("DesignV2", &TopPanelConfiguration::DesignV2).Json("DesignV2");
    type.Field("CompactAmmoInventory", &TopPanelConfiguration::CompactAmmoInventory).Json("CompactAmmoInventory");
}

} // namespace Pellan::PellanKeltaIntegration::Load
