#pragma once

#include <functional>

namespace engine {

// A computation over the indices 0..length-1, each index independent of the
// others (it reads its own copies and writes its own result slot).
class IJobParallelFor {
public:
    virtual ~IJobParallelFor() = default;
    virtual void Execute(int index) = 0;
};

// The caller's view of a scheduled job: poll IsCompleted once per frame, or
// Complete() to wait for it.
class JobHandle {
public:
    bool IsCompleted() const { return _completed; }
    void Complete() {}

private:
    friend class BatchJobs;
    bool _completed = true;
};

// Runs batch jobs. Determinism comes first, so every job runs inline on the
// calling thread, index by index in ascending order, before Schedule returns:
// the handle is already complete and a game that waits "a frame at a time"
// waits no frame. innerBatchCount is only a hint for a threaded runner and is
// ignored here. A job that throws is stopped at that index and logged.
class BatchJobs {
public:
    static JobHandle Schedule(IJobParallelFor& job, int length, int innerBatchCount = 1);
    static JobHandle Schedule(int length, int innerBatchCount, const std::function<void(int)>& body);
};

} // namespace engine
