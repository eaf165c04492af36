#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The kinds of offer pack a store product can be.
enum class IAPPackType : int32_t { Welcome = 0, Submarine = 2 };
void Describe(kit::EnumBuilder<IAPPackType>& e);

} // namespace Pellan::PellanKeltaIntegration::Load
