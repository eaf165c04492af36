#pragma once

#include <cstdint>

namespace Lumarth::UIFramework {

// How the UI manager routes a screen: navigation children go through its
// navigation stack, the rest open directly in the frame. The frame itself
// routes by the layer's kind.
enum class ScreenType : int32_t { Panel = 0, Popup = 1, NavChild = 2 };

inline const char* ScreenTypeName(ScreenType type) {
    switch (type) {
    case ScreenType::Panel:
        return "Panel";
    case ScreenType::Popup:
        return "Popup";
    case ScreenType::NavChild:
        return "NavChild";
    }
    return "Unknown";
}

} // namespace Lumarth::UIFramework
