#pragma once

#include <cstdint>

namespace Lumarth::UIFramework {

// A panel layer stacks screens (optionally by their order); a popup layer
// dims what lies below each popup and lets the back key close the topmost.
enum class LayerType : int32_t { Panel = 0, Popup = 1 };

inline const char* LayerTypeName(LayerType type) {
    return type == LayerType::Popup ? "Popup" : "Panel";
}

} // namespace Lumarth::UIFramework
