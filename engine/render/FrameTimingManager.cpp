/*
 * Passes frame timings through two slots held by the loop's service: Report fills the first,
 * CaptureFrameTimings moves it to the second, and GetLatestTimings reads that.
 */
#include "engine/render/FrameTimingManager.h"

namespace engine {

FrameTimingManager& FrameTimingManager::Instance() {
    return kit::MainLoop::Require().Service<FrameTimingManager>();
}

void FrameTimingManager::CaptureFrameTimings() {
    FrameTimingManager& self = Instance();
    // A report is captured once. Capturing again without a new one empties the slot, and
    // GetLatestTimings then returns 0.
    self._captured = self._reported;
    self._reported.reset();
}

uint32_t FrameTimingManager::GetLatestTimings(uint32_t count, FrameTiming* timings) {
    const FrameTimingManager& self = Instance();
    if (count == 0 || !timings || !self._captured) {
        return 0;
    }
    timings[0] = *self._captured;
    return 1;
}

uint64_t FrameTimingManager::GetCpuTimerFrequency() {
    return Instance()._cpuFrequency;
}

uint64_t FrameTimingManager::GetGpuTimerFrequency() {
    return Instance()._gpuFrequency;
}

} // namespace engine
