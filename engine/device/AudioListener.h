#pragma once

namespace engine {

// Game code sets the master volume and pause through these, as it would on the
// engine's global audio listener; they go to the running loop's
// AudioListenerService.
class AudioListener {
public:
    static float volume();
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool paused);
};

} // namespace engine
