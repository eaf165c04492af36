#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// How a table of scaling points gives the values of a level: between points,
// or one point's values as they stand.
enum class DataCalculationType : int32_t { Interpolation = 0, Discrete = 1 };
void Describe(kit::EnumBuilder<DataCalculationType>& e);

} // namespace Pellan::PellanKeltaIntegration::Load
