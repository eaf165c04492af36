#pragma once

#include <cstdint>
#include <optional>

#include "kit/core/MainLoop.h"

namespace engine {

// One frame's timings as the device reports them (milliseconds and time
// stamps in timer ticks).
struct FrameTiming {
    double cpuFrameTime = 0.0;
    double gpuFrameTime = 0.0;
    uint64_t frameStartTimestamp = 0;
    uint64_t firstSubmitTimestamp = 0;
    uint64_t cpuTimePresentCalled = 0;
    uint64_t cpuTimeFrameComplete = 0;
};

// The device's frame-timing readings, per engine. Nothing here measures a
// clock: the runner and tests hand in what the device would report
// (Report), and a device without timers reports frequencies of 0.
class FrameTimingManager : public kit::LoopService {
public:
    explicit FrameTimingManager(kit::MainLoop&) {}

    static FrameTimingManager& Instance();

    // Takes the reported timing as the latest one.
    static void CaptureFrameTimings();
    // Copies up to `count` latest timings (at most one is kept) and returns
    // how many were copied.
    static uint32_t GetLatestTimings(uint32_t count, FrameTiming* timings);
    static uint64_t GetCpuTimerFrequency();
    static uint64_t GetGpuTimerFrequency();

    // What the device reports next.
    void Report(const FrameTiming& timing) { _reported = timing; }
    void SetTimerFrequencies(uint64_t cpu, uint64_t gpu) {
        _cpuFrequency = cpu;
        _gpuFrequency = gpu;
    }

private:
    std::optional<FrameTiming> _reported;
    std::optional<FrameTiming> _captured;
    uint64_t _cpuFrequency = 10'000'000;
    uint64_t _gpuFrequency = 10'000'000;
};

} // namespace engine
