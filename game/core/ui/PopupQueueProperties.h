#pragma once

#include <cstdint>

namespace Game::Core {

// How a caller wants its popup queued (UIManager::Queue).
struct PopupQueueProperties {
    // While another popup is open: wait for it (true) or give up at once,
    // telling the caller through the properties' OnFailedToShow (false).
    bool ShouldQueue = true;
    // Among popups queued together, the smaller value opens first.
    int32_t QueuePriority = 0;
};

} // namespace Game::Core
