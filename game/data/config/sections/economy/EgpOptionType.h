#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The two continue offers of the lose screen.
enum class EgpOptionType : int32_t { Basic = 0, Premium = 1 };
void Describe(kit::EnumBuilder<EgpOptionType>& e);

} // namespace Pellan::PellanKeltaIntegration::Load
