#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The variants of the battle HUD's gun panel.
enum class GunPanelType : int32_t {
    Legacy = 0,
    VerticalOneButtonSwitch = 1,
    SeparateButtonSwitch = 2,
    TwoWaySwitch = 3,
    MinimalisticLegacyTwoWay = 4,
    MinimalisticSeparateVariant1 = 5,
    MinimalisticSeparateVariant2 = 6,
};
void Describe(kit::EnumBuilder<GunPanelType>& e);

} // namespace Pellan::PellanKeltaIntegration::Load
