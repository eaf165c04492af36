/*
 * Runs both kinds of job through one inline loop that turns exceptions into log entries, so
 * Schedule returns a completed handle whether the job succeeded, failed or was refused.
 */
#include "engine/device/BatchJobs.h"

#include <exception>
#include <string>

#include "kit/core/Log.h"

namespace engine {
namespace {

template <typename Body>
JobHandle RunInline(int length, Body&& body) {
    // A negative length is an error, while zero simply runs nothing and logs nothing.
    if (length < 0) {
        kit::Log::Error("Batch job of length " + std::to_string(length) + " not run");
        return JobHandle{};
    }
    // Declared outside the try block so that the handlers can name the index that failed.
    int index = 0;
    try {
        for (; index < length; ++index) {
            body(index);
        }
    } catch (const std::exception& e) {
        kit::Log::Error("Batch job stopped at index " + std::to_string(index) + ": " + e.what());
    } catch (...) {
        kit::Log::Error("Batch job stopped at index " + std::to_string(index));
    }
    return JobHandle{};
}

} // namespace

JobHandle BatchJobs::Schedule(IJobParallelFor& job, int length, int) {
    return RunInline(length, [&job](int i) { job.Execute(i); });
}

JobHandle BatchJobs::Schedule(int length, int, const std::function<void(int)>& body) {
    // Checked before the loop because calling an empty std::function throws, and at length 0 it
    // would go unnoticed.
    if (!body) {
        kit::Log::Error("Batch job without a body not run");
        return JobHandle{};
    }
    return RunInline(length, body);
}

} // namespace engine
