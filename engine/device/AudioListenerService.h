#pragma once

#include <cstdint>
#include <vector>

#include "kit/core/MainLoop.h"

namespace engine {

struct AudioListenerChange {
    int64_t frame = 0;
    float volume = 1.0f;
    bool paused = false;
};

// The listener's master volume (0..1) and pause, which every audio source
// plays through. Nothing is heard; each change is recorded for tests.
class AudioListenerService : public kit::LoopService {
public:
    explicit AudioListenerService(kit::MainLoop& loop);

    float Volume() const { return _volume; }
    // Clamped to 0..1; a value that is not a number is refused.
    void SetVolume(float volume);
    bool Paused() const { return _paused; }
    void SetPaused(bool paused);

    const std::vector<AudioListenerChange>& Changes() const { return _changes; }

private:
    void Record();

    kit::MainLoop& _loop;
    float _volume = 1.0f;
    bool _paused = false;
    std::vector<AudioListenerChange> _changes;
};

} // namespace engine
