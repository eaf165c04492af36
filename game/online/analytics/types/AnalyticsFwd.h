#pragma once

#include <cstdint>

// Forward declarations of the vocabulary in game/online/analytics/types, for headers that only name its types.

namespace Pellan::PellanKeltaIntegration {

struct AnalyticsLevelType;
struct AnalyticsPlacement;
enum class Placement : int32_t;

} // namespace Pellan::PellanKeltaIntegration
