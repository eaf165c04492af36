#pragma once

#include <cstdint>

namespace Lumarth::UIFramework {

// The events of a screen's life. The misspelt member is the name the
// screens' listeners use.
enum class OnScreenEvent : int32_t {
    Created = 0,
    Opening = 1,
    Opened = 2,
    Closing = 3,
    Closed = 4,
    Destoryed = 5,
    MAX = 6, // the number of events
};

inline constexpr int MaxScreenEvents = static_cast<int>(OnScreenEvent::MAX);

inline const char* OnScreenEventName(OnScreenEvent ev) {
    switch (ev) {
    case OnScreenEvent::Created:
        return "Created";
    case OnScreenEvent::Opening:
        return "Opening";
    case OnScreenEvent::Opened:
        return "Opened";
    case OnScreenEvent::Closing:
        return "Closing";
    case OnScreenEvent::Closed:
        return "Closed";
    case OnScreenEvent::Destoryed:
        return "Destoryed";
    case OnScreenEvent::MAX:
        return "MAX";
    }
    return "Unknown";
}

} // namespace Lumarth::UIFramework
