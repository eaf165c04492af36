#pragma once

#include <cstdint>

namespace Lumarth::UIFramework {

// What one item of a generic transition does.
enum class UITransitionType : int32_t { scale = 0, move = 1, callback = 2 };

} // namespace Lumarth::UIFramework
