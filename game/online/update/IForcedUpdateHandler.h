#pragma once

#include "kit/tasks/Task.h"

namespace Game::Online {

// The check, at the end of loading, whether this version may still be
// played. CheckVersion completes when the game may go on; it never completes
// while a forced update is shown.
class IForcedUpdateHandler {
public:
    virtual ~IForcedUpdateHandler() = default;
    virtual kit::Task<> CheckVersion() = 0;

protected:
    IForcedUpdateHandler() = default;
    IForcedUpdateHandler(const IForcedUpdateHandler&) = default;
    IForcedUpdateHandler& operator=(const IForcedUpdateHandler&) = default;
};

} // namespace Game::Online
