#pragma once

#include <functional>

namespace Game::Core {

// The handle of a looping sound: its id (-1 when nothing was started) and the
// action that stops it and gives its source back.
struct LoopingAudio {
    int Id = -1;
    std::function<void(int)> StopAction;

    // Stopping twice, or after the manager already took the source back (all
    // sounds stopped), does nothing.
    void Stop() const {
        if (StopAction) {
            StopAction(Id);
        }
    }
};

} // namespace Game::Core
