/*
 * Keeps the master volume and pause flag, and logs both with the frame number after each accepted
 * call, even one that repeats the current value.
 */
#include "engine/device/AudioListenerService.h"

#include <algorithm>
#include <cmath>

#include "kit/core/Log.h"

namespace engine {

AudioListenerService::AudioListenerService(kit::MainLoop& loop) : _loop(loop) {}

void AudioListenerService::SetVolume(float volume) {
    // std::clamp would let a NaN through, because its comparisons with the bounds are false.
    if (std::isnan(volume)) {
        kit::Log::Error("Master volume is not a number; it stays at " + std::to_string(_volume));
        return;
    }
    // For example, 1.5 is stored as 1 and -0.2 as 0.
    _volume = std::clamp(volume, 0.0f, 1.0f);
    Record();
}

void AudioListenerService::SetPaused(bool paused) {
    _paused = paused;
    Record();
}

void AudioListenerService::Record() { _changes.push_back({_loop.GetTime().frameCount, _volume, _paused}); }

} // namespace engine
