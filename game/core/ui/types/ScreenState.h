/*
 * Gives the stages of a screen's opening and closing fixed numbers, and turns each into literal
 * text that needs no freeing.
 */
#pragma once

#include <cstdint>

namespace Lumarth::UIFramework {

enum class ScreenState : int32_t { Opening = 0, Opened = 1, Closing = 2, Closed = 3 };

inline const char* ScreenStateName(ScreenState state) {
    switch (state) {
    case ScreenState::Opening:
        return "Opening";
    case ScreenState::Opened:
        return "Opened";
    case ScreenState::Closing:
        return "Closing";
    case ScreenState::Closed:
        return "Closed";
    }
    // Reached only when a number outside 0 to 3 was cast to the enum.
    return "Unknown";
}

} // namespace Lumarth::UIFramework
