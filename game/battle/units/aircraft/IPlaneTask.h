#pragma once

#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/Task.h"

namespace Game::Units {

// What a squad's captain flies. A task object runs once; a cancelled token
// ends it quietly (its waits never raise the cancellation), leaving the
// captain's last destinations for the next task to clear.
class IPlaneTask {
public:
    virtual ~IPlaneTask() = default;
    virtual kit::Task<> Run(kit::CancellationToken token) = 0;
    // Set when Run starts; never cleared.
    virtual bool IsRunning() const = 0;

protected:
    IPlaneTask() = default;
    IPlaneTask(const IPlaneTask&) = default;
    IPlaneTask& operator=(const IPlaneTask&) = default;
};

} // namespace Game::Units
