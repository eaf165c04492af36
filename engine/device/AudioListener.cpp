/*
 * Passes each static volume and pause call to the AudioListenerService of the current main loop,
 * which must exist, and keeps no state itself.
 */
#include "engine/device/AudioListener.h"

#include "engine/device/AudioListenerService.h"

namespace engine {
namespace {
AudioListenerService& L() { return kit::MainLoop::Require().Service<AudioListenerService>(); }
} // namespace

float AudioListener::volume() { return L().Volume(); }
void AudioListener::SetVolume(float volume) { L().SetVolume(volume); }
bool AudioListener::pause() { return L().Paused(); }
void AudioListener::SetPause(bool paused) { L().SetPaused(paused); }

} // namespace engine
