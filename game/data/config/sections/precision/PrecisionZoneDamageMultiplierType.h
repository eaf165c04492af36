#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// How a precision zone's ratio turns into extra damage: times the enemy's
// base hit points, or times the hit's own damage. Configured as one byte.
enum class PrecisionZoneDamageMultiplierType : uint8_t { EnemyBaseHp = 0, TorpedoDamage = 1 };
void Describe(kit::EnumBuilder<PrecisionZoneDamageMultiplierType>& e);

} // namespace Pellan::PellanKeltaIntegration::Load
