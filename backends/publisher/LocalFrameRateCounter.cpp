/*
 * Averages frames over windows of at least one unscaled second, using an update hook that is held
 * only while the mode is not Off.
 */
#include "backends/publisher/LocalFrameRateCounter.h"

namespace backends {

LocalFrameRateCounter::LocalFrameRateCounter(kit::MainLoop& loop) : _loop(loop) {}

void LocalFrameRateCounter::SetMode(FrameRateCounterMode mode) {
    if (mode == _mode) {
        return;
    }
    // Moving between two modes that are both on keeps the hook and the half-filled window.
    const bool wasOff = _mode == FrameRateCounterMode::Off;
    _mode = mode;
    if (mode == FrameRateCounterMode::Off) {
        _hook.Reset();
        _fps = 0.0f;
    } else if (wasOff) {
        _frames = 0;
        _elapsed = 0.0;
        _hook = _loop.AddHook(kit::Phase::Update, kit::PhaseOrder::Components, [this] { Count(); });
    }
}

void LocalFrameRateCounter::Count() {
    ++_frames;
    _elapsed += _loop.GetTime().unscaledDeltaTime;
    if (_elapsed >= 1.0) {
        _fps = static_cast<float>(_frames / _elapsed);
        _frames = 0;
        _elapsed = 0.0;
    }
}

} // namespace backends
