#pragma once

#include <cstdint>

namespace Game::Core {

// What a queued action holds back while it runs. Flags: an action may ask
// for both.
enum class InteractionBlockType : int32_t {
    None = 0,
    // No pointer input reaches any screen (the action is the requester).
    UiInteraction = 1,
    // The level is asked to pause (the action is the requester). Outside a
    // mission nobody listens and it has no effect.
    MissionPause = 2,
};

constexpr InteractionBlockType operator|(InteractionBlockType a, InteractionBlockType b) {
    return static_cast<InteractionBlockType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr InteractionBlockType operator&(InteractionBlockType a, InteractionBlockType b) {
    return static_cast<InteractionBlockType>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr bool HasFlag(InteractionBlockType value, InteractionBlockType flag) {
    return (value & flag) == flag && flag != InteractionBlockType::None;
}

} // namespace Game::Core
