#pragma once

#include "backends/publisher/IFrameRateCounter.h"
#include "kit/core/MainLoop.h"

namespace backends {

// Counts frames against unscaled time once per update while it is on.
class LocalFrameRateCounter final : public IFrameRateCounter {
public:
    explicit LocalFrameRateCounter(kit::MainLoop& loop);

    FrameRateCounterMode Mode() const override { return _mode; }
    void SetMode(FrameRateCounterMode mode) override;
    float CurrentFps() const override { return _mode == FrameRateCounterMode::Off ? 0.0f : _fps; }

private:
    void Count();

    kit::MainLoop& _loop;
    FrameRateCounterMode _mode = FrameRateCounterMode::Off;
    int _frames = 0;
    double _elapsed = 0.0;
    float _fps = 0.0f;
    kit::PhaseHook _hook;
};

} // namespace backends
