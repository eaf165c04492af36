#pragma once

#include <cstdint>

// Forward declarations of the vocabulary in game/data/config/sections/levels/types, for headers that only name its types.

namespace Pellan::PellanKeltaIntegration::Load {

enum class BonusLevelType : uint8_t;
class BonusLevelUtility;

} // namespace Pellan::PellanKeltaIntegration::Load
