/*
 * Gives each gun panel variant the text it is known by in the reflection data.
 */
#include "game/data/config/sections/ui/GunPanelType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The rows repeat the header's enumerators, so a variant added there needs a row here to have a
// name. The configuration and its test spell variants this way, letter case aside.
void Describe(kit::EnumBuilder<GunPanelType>& e) {
    e.Name("Pellan.PellanKeltaIntegration.Load.GunPanelType")
        .Values({{GunPanelType::Legacy, "Legacy"},
                 {GunPanelType::VerticalOneButtonSwitch, "VerticalOneButtonSwitch"},
                 {GunPanelType::SeparateButtonSwitch, "SeparateButtonSwitch"},
                 {GunPanelType::TwoWaySwitch, "TwoWaySwitch"},
                 {GunPanelType::MinimalisticLegacyTwoWay, "MinimalisticLegacyTwoWay"},
                 {GunPanelType::MinimalisticSeparateVariant1, "MinimalisticSeparateVariant1"},
                 {GunPanelType::MinimalisticSeparateVariant2, "MinimalisticSeparateVariant2"}});
}

} // namespace Pellan::PellanKeltaIntegration::Load
