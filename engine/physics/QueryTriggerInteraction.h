#pragma once

#include <cstdint>

namespace engine {

// Whether a query sees trigger colliders: as the world's queriesHitTriggers
// setting says, never, or always.
enum class QueryTriggerInteraction : uint8_t { UseGlobal = 0, Ignore = 1, Collide = 2 };

} // namespace engine
