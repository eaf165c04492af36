/*
 * Runs a play head for the main clip and a countdown for each one-shot, and notes every change in
 * the engine's journal. The calls set the shared state, and EngineUpdate moves it on each frame
 * and ends what has run out. Enabling may call Play, and disabling goes through Stop.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "kit/core/Log.h"

namespace engine {

void AudioSource::Note(AudioJournal::Kind kind, const AudioClip* what, float atVolume) {
    if (!gameObject()) {
        return;
    }
    gameObject()->engine().Service<AudioJournal>().Record(kind, name(), what ? what->name() : std::string(), atVolume,
                                                           pitch, loop);
}

void AudioSource::Play() {
    // An inactive source cannot sound, as on a device.
    if (!isActiveAndEnabled()) {
        kit::Log::Warning("Can not play a disabled audio source");
        return;
    }
    if (!clip) {
        return;
    }
    // Playing again restarts the clip from 0, even when paused, and leaves running one-shots
    // alone.
    State& s = *_state;
    s.playing = true;
    s.paused = false;
    s.time = 0.0f;
    Note(AudioJournal::Kind::Play, clip.Get(), volume);
}

void AudioSource::Stop() {
    State& s = *_state;
    // A paused clip still counts, as pausing leaves `playing` set. Stopping a silent source, as
    // when an idle one is disabled, records nothing.
    const bool wasSounding = s.playing || !s.oneShotsLeft.empty();
    s.playing = false;
    s.paused = false;
    s.time = 0.0f;
    s.oneShotsLeft.clear();
    if (wasSounding) {
        Note(AudioJournal::Kind::Stop, clip.Get(), volume);
    }
}

void AudioSource::Pause() {
    if (_state->playing && !_state->paused) {
        _state->paused = true;
        Note(AudioJournal::Kind::Pause, clip.Get(), volume);
    }
}

void AudioSource::UnPause() {
    if (_state->paused) {
        _state->paused = false;
        Note(AudioJournal::Kind::UnPause, clip.Get(), volume);
    }
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) {
        return;
    }
    // Holds the clip seconds left, so a later change of pitch also affects one-shots already
    // running. Pause does not hold them.
    _state->oneShotsLeft.push_back(oneShot->length);
    Note(AudioJournal::Kind::PlayOneShot, oneShot, volume * volumeScale);
}

bool AudioSource::isPlaying() const { return (_state->playing && !_state->paused) || !_state->oneShotsLeft.empty(); }

void AudioSource::OnEnable() {
    if (playOnAwake && clip) {
        Play();
    }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::EngineUpdate() {
    State& s = *_state;
    // A negative pitch also moves the head forward. At pitch 2, a 0.02 s frame advances 0.04 s.
    const float step = Time::unscaledDeltaTime() * std::fabs(pitch);
    if (!s.oneShotsLeft.empty()) {
        for (float& left : s.oneShotsLeft) {
            left -= step;
        }
        std::erase_if(s.oneShotsLeft, [](float left) { return left <= 0.0f; });
    }
    if (!s.playing || s.paused || !clip) {
        return;
    }
    s.time += step;
    const float length = clip->length;
    // A clip without length never ends here, which also keeps fmod from a zero divisor.
    if (s.time < length || length <= 0.0f) {
        return;
    }
    if (loop) {
        // Keeps the overshoot: 0.06 s into a 0.05 s clip goes on at 0.01 s.
        s.time = std::fmod(s.time, length);
        return;
    }
    s.playing = false;
    s.time = 0.0f;
    Note(AudioJournal::Kind::Finished, clip.Get(), volume);
}

} // namespace engine
