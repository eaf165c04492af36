#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioJournal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"

namespace engine {

// A sound source. Playing is recorded in the engine's AudioJournal and its
// play head advances in real (unscaled) time times |pitch|, as sound is not
// slowed by the game's time scale: a clip that does not loop ends by itself.
// One-shots play beside the main clip. Disabling the source stops it; an
// enabled source with playOnAwake starts its clip.
class AudioSource : public Behaviour {
public:
    Ref<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    // 0 (2D) to 1 (3D); kept for the game to read.
    float spatialBlend = 0.0f;
    int priority = 128;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);
    // The main clip or a one-shot is sounding.
    bool isPlaying() const;
    // Seconds into the main clip.
    float time() const { return _state->time; }
    void SetTime(float time) { _state->time = time < 0.0f ? 0.0f : time; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void EngineUpdate() override;

private:
    struct State {
        bool playing = false;
        bool paused = false;
        float time = 0.0f;
        std::vector<float> oneShotsLeft;
    };
    void Note(AudioJournal::Kind kind, const AudioClip* what, float atVolume);

    Transient<State> _state;
};

} // namespace engine
