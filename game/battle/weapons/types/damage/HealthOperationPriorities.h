#pragma once

#include <limits>

namespace Game::Weapons {

// Pre-operation hook priorities; lower runs first. The enemy health bars run
// at 0 and the dive at Absolute - 1.
namespace HealthOperationPriorities {
inline constexpr int PrecisionShotCalculation = 1;
inline constexpr int DifficultyModifier = 99;
inline constexpr int ArmorBoostMitigation = 100;
inline constexpr int Absolute = std::numeric_limits<int>::max();
} // namespace HealthOperationPriorities

} // namespace Game::Weapons
