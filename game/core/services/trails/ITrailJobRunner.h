#pragma once

#include "engine/device/DeviceFwd.h"

namespace Game::Core {

// Where the trail handler's resize job runs. The default hands it to the
// engine's batch jobs, which finish it inside Schedule; a runner on worker
// threads finishes it some frames later. Between Schedule and the first
// IsCompleted() that answers true the job's arrays belong to the runner:
// the main thread neither reads nor writes them.
class ITrailJobRunner {
public:
    virtual ~ITrailJobRunner() = default;
    // Runs job.Execute(i) for every i in [0, length).
    virtual void Schedule(engine::IJobParallelFor& job, int length) = 0;
    // Polled once per frame on the main thread.
    virtual bool IsCompleted() = 0;
    // Blocks until the job is done; used when the handler goes away while
    // its job still runs, so the arrays are never freed under a worker.
    virtual void Complete() = 0;
};

} // namespace Game::Core
