#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The kinds of bonus mission. Configuration files name them or give their
// numbers.
enum class BonusLevelType : uint8_t {
    LegacyPlaneHunt = 0,
    TimeLimitedPlaneHunt = 1,
    HtmlGame = 2,
    ParatrooperHunt = 3,
    CargoShipHunt = 4,
};
void Describe(kit::EnumBuilder<BonusLevelType>& e);

} // namespace Pellan::PellanKeltaIntegration::Load
