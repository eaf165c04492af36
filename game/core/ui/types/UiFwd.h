#pragma once

#include <cstdint>

// Forward declarations of the vocabulary in game/core/ui/types, for headers that only name its types.

namespace Lumarth::UIFramework {

class IScreen;
class ScreenPropertiesBase;
enum class ScreenState : int32_t;

} // namespace Lumarth::UIFramework
