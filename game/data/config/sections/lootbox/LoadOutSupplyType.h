#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The two extra-ammunition offers of the pre-mission load-out.
enum class LoadOutSupplyType : int32_t { Bigger = 0, Generous = 1 };
void Describe(kit::EnumBuilder<LoadOutSupplyType>& e);

} // namespace Pellan::PellanKeltaIntegration::Load
