#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "engine/scene/Transient.h"
#include "game/core/services/audio/AudioData.h"
#include "game/core/services/audio/LoopingAudio.h"
#include "kit/core/Disposable.h"
#include "kit/di/IDisposable.h"
#include "kit/di/IInitializable.h"

namespace Lumarth::ObjectPooling {
class SceneObjectPool;
}

namespace Game::Core {

class AudioComponent;
class AudioDatabase;

// Plays sounds by name from the shipped audio database on pooled sources
// under "AudioRoot": one-shots (a clip or a random clip of a group) with a
// rate limit in real time and a cap on copies, loops with a stop handle, and
// one music track, with separate switches for sounds and music. Its container
// calls Initialize at its start and Dispose at its end.
//
// A sound is known by its id from the start until it ends, is stopped or
// StopAllSounds takes its source back; a stop or an end that comes for an id
// no longer known does nothing, so a source is never given back twice (or
// taken from the sound that plays on it next) and no count drops below zero.
class AudioManager : public engine::MonoBehaviour, public kit::IInitializable, public kit::IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

    // Adds a sound at run time (refused, logged, when its clip name is known).
    void BindAudio(std::shared_ptr<AudioData> data);
    // A clip name or a group name (a random clip of it); an unknown key is silent.
    void PlayOneShot(const std::string& key, float pitch = 1.0f);
    // Clip names only; the handle's id is -1 when nothing started.
    LoopingAudio PlayLoop(const std::string& key, float pitch = 1.0f);
    // The key is remembered even while music is off. A new track replaces the
    // one playing.
    void PlayMusic(const std::string& key, float pitch = 1.0f);

    void TurnOffSounds();
    void TurnOnSounds();
    bool IsSoundEnabled() const { return !_state->soundMuted; }
    void TurnOffMusic();
    void TurnOnMusic(bool playLastMusic);
    bool IsMusicEnabled() const { return !_state->musicMuted; }

    // Every one-shot and loop (not the music); the counts and last start times
    // start afresh.
    void StopAllSounds();
    void StopMusic();
    // Seconds of real time since the start at the clip's last start; 0 when it
    // never played (or not since StopAllSounds).
    double GetLastPlayTime(const std::string& key) const;

    // For tests and tools: copies of a clip playing, and sounds known by id.
    int ActiveCount(const std::string& clipName) const;
    size_t PlayingCount() const { return _state->componentsById.size(); }
    AudioComponent* MusicComponent() const { return _state->musicComponent.Get(); }
    const std::shared_ptr<AudioDatabase>& Database() const { return _state->database; }

private:
    struct State {
        std::shared_ptr<Lumarth::ObjectPooling::SceneObjectPool> pool;
        kit::Disposable pushed;
        std::shared_ptr<AudioDatabase> database;
        engine::Ref<engine::GameObject> audioRoot;
        engine::Ref<engine::GameObject> audioTemplate;
        std::map<std::string, double> lastPlayTimes;
        std::map<std::string, int> activeCounts;
        std::map<int, engine::Ref<AudioComponent>> componentsById;
        engine::Ref<AudioComponent> musicComponent;
        std::optional<std::string> lastPlayedMusicKey;
        bool soundMuted = false;
        bool musicMuted = false;
    };

    AudioComponent* TakeSource();
    void GiveBack(AudioComponent* component);
    bool UnderCap(const AudioData& data);
    void Register(AudioComponent* component, const AudioData& data);
    // The end of a one-shot or the stop of a loop: acts only on a known id.
    void Release(int id);

    engine::Transient<State> _state;
};

} // namespace Game::Core
