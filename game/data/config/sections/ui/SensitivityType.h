#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The player's choice of aim sensitivity; indexes SensitivityConfig's factors.
enum class SensitivityType : int32_t { Low = 0, Mid = 1, High = 2 };
void Describe(kit::EnumBuilder<SensitivityType>& e);

} // namespace Pellan::PellanKeltaIntegration::Load
