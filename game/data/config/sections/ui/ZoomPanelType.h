#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The variants of the battle HUD's zoom panel.
enum class ZoomPanelType : int32_t { Mechanic = 0, Minimalistic = 1 };
void Describe(kit::EnumBuilder<ZoomPanelType>& e);

} // namespace Pellan::PellanKeltaIntegration::Load
