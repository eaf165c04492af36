/*
 * Turns a key into a playing source and back: the key is resolved to an AudioData, checked against
 * the mute switch and the limits, given a component popped from the pool, and entered under that
 * component's id. A sound's end or stop comes back through Release, which needs the id to find the
 * source and push it. Music draws on the same pool but sits in one reference of its own and is not
 * entered by id, so the sound limits and StopAllSounds pass it by. All methods share one State,
 * and nothing can sound until Initialize has built the pool.
 */
#include "game/core/services/audio/AudioManager.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/pools/objectpooling/SceneObjectPool.h"
#include "game/core/services/audio/AudioComponent.h"
#include "game/core/services/audio/AudioDatabase.h"
#include "game/core/util/GameLog.h"

namespace Game::Core {
namespace {

constexpr std::string_view AudioTag = "Audio";

} // namespace

void AudioManager::Initialize() {
    State& state = *_state;
    state.database = AudioDatabase::Load();
    if (!state.database) {
        GameLog::LogError(AudioTag, "No audio database could be loaded: nothing will sound");
        // With an empty database BindAudio can still add sounds, and the pool still gets the
        // default 20 sources.
        state.database = std::make_shared<AudioDatabase>();
    }
    state.database->CacheLookUp();

    engine::GameObject* root = engine::GameObject::Create("AudioRoot");
    engine::Object::DontDestroyOnLoad(root);
    state.audioRoot = root;

    engine::GameObject* audioTemplate = engine::GameObject::Create("Audio");
    audioTemplate->SetActive(false);
    audioTemplate->AddComponent<engine::AudioSource>()->playOnAwake = false;
    audioTemplate->AddComponent<AudioComponent>();
    engine::Object::DontDestroyOnLoad(audioTemplate);
    state.audioTemplate = audioTemplate;

    state.pool = Lumarth::ObjectPooling::SceneObjectPool::CreatePool(audioTemplate);
    // A push runs the component's Dispose through this handler, which is why GiveBack does no more
    // than push.
    state.pushed = state.pool->OnInstancePushed.Subscribe([](engine::GameObject& instance) {
        if (auto* component = instance.GetComponent<AudioComponent>()) {
            component->Dispose();
        }
    });
    state.pool->Allocate(state.database->InitialAudioPoolSize);
}

void AudioManager::Dispose() {
    State& state = *_state;
    // Sounds still known would give their sources back to a pool that is gone.
    state.componentsById.clear();
    state.activeCounts.clear();
    state.musicComponent = nullptr;
    if (engine::GameObject* audioTemplate = state.audioTemplate.Get()) {
        engine::Object::Destroy(audioTemplate);
    }
    state.audioTemplate = nullptr;
    if (state.pool) {
        state.pool->DisposePool();
    }
    state.pushed = {};
    // The database, the mute switches and the remembered track stay. A later play request gets no
    // further than TakeSource, which returns null without a pool.
    state.pool.reset();
    if (engine::GameObject* root = state.audioRoot.Get()) {
        engine::Object::Destroy(root);
    }
    state.audioRoot = nullptr;
}

void AudioManager::BindAudio(std::shared_ptr<AudioData> data) {
    if (_state->database) {
        _state->database->AddRuntimeData(data);
    }
}

AudioComponent* AudioManager::TakeSource() {
    State& state = *_state;
    if (!state.pool) {
        return nullptr;
    }
    engine::Transform* root = state.audioRoot ? state.audioRoot->transform() : nullptr;
    engine::GameObject* instance =
        state.pool->Pop(engine::Vector3(0.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), root);
    return instance ? instance->GetComponent<AudioComponent>() : nullptr;
}

void AudioManager::GiveBack(AudioComponent* component) {
    if (component && _state->pool) {
        _state->pool->Push(component->gameObject());
    }
}

// The lookup enters a clip not seen before with a count of 0. With MaxCount 2, counts 0 and 1 pass
// and 2 is refused; a MaxCount of 0 or less is no cap.
bool AudioManager::UnderCap(const AudioData& data) {
    int& count = _state->activeCounts[data.ClipName()];
    return data.MaxCount <= 0 || count < data.MaxCount;
}

// Must follow InitOneShot or InitLoop, as in both callers, so that Id() is the new sound's.
// PlayLoop registers too, so a loop's start also holds back a one-shot of the same clip.
void AudioManager::Register(AudioComponent* component, const AudioData& data) {
    State& state = *_state;
    const std::string name = data.ClipName();
    state.componentsById[component->Id()] = component;
    state.lastPlayTimes[name] = engine::Time::realtimeSinceStartup();
    state.activeCounts[name] += 1;
}

void AudioManager::Release(int id) {
    State& state = *_state;
    const auto found = state.componentsById.find(id);
    if (found == state.componentsById.end()) {
        return;
    }
    AudioComponent* component = found->second.Get();
    // Forgotten before the push below, so a second call with this id ends at the lookup above.
    state.componentsById.erase(found);
    if (!component) {
        return;
    }
    // The count is settled while the component still belongs to this sound; GiveBack then runs its
    // disposal.
    if (const std::shared_ptr<AudioData>& data = component->GetAudioData()) {
        int& count = state.activeCounts[data->ClipName()];
        if (count > 0) {
            --count;
        }
    }
    GiveBack(component);
}

// A clip name wins over a group of the same name. The Exists checks come first because the getters
// log an error for a missing name, and an unknown key is to stay silent.
void AudioManager::PlayOneShot(const std::string& key, float pitch) {
    State& state = *_state;
    if (state.soundMuted || !state.database) {
        return;
    }
    std::shared_ptr<AudioData> data;
    if (state.database->AudioDataExists(key)) {
        data = state.database->GetAudioData(key);
    } else if (state.database->AudioGroupExists(key)) {
        const std::optional<std::string> drawn = state.database->GetAudioGroup(key)->GetRandomClipName();
        if (!drawn) {
            return;
        }
        data = state.database->GetAudioData(*drawn);
    }
    if (!data) {
        return;
    }
    // The limits go by the clip drawn, not by the key, so the clips of a group are each limited
    // separately.
    const std::string name = data->ClipName();
    const double now = engine::Time::realtimeSinceStartup();
    // Equality also refuses: with a TimeBetween of 0.5 and a last start at 2.0, a call at 2.5 is
    // dropped and one at 2.75 plays. With 0, a clip still starts only once at any one time
    // reading.
    if (const auto last = state.lastPlayTimes.find(name);
        last != state.lastPlayTimes.end() && now - last->second <= static_cast<double>(data->TimeBetween)) {
        return;
    }
    // Checked before a source is taken, so a refused sound never makes the pool grow.
    if (!UnderCap(*data)) {
        return;
    }
    AudioComponent* component = TakeSource();
    if (!component) {
        return;
    }
    // The callback may outlive the manager, so it holds a Ref and does nothing once Get returns
    // null.
    engine::Ref<AudioManager> self(this);
    component->InitOneShot(data, pitch, [self](int id) {
        if (AudioManager* manager = self.Get()) {
            manager->Release(id);
        }
    });
    Register(component, *data);
}

LoopingAudio AudioManager::PlayLoop(const std::string& key, float pitch) {
    State& state = *_state;
    // The lookup comes before the mute check, so an unknown key is logged even while sounds are
    // off. TimeBetween is not checked for loops.
    const std::shared_ptr<AudioData> data = state.database ? state.database->GetAudioData(key) : nullptr;
    if (!data || state.soundMuted || !UnderCap(*data)) {
        return LoopingAudio{};
    }
    AudioComponent* component = TakeSource();
    if (!component) {
        return LoopingAudio{};
    }
    component->InitLoop(data, pitch);
    Register(component, *data);
    engine::Ref<AudioManager> self(this);
    return LoopingAudio{component->Id(), [self](int id) {
                            if (AudioManager* manager = self.Get()) {
                                manager->Release(id);
                            }
                        }};
}

void AudioManager::PlayMusic(const std::string& key, float pitch) {
    State& state = *_state;
    // Stored before any check, so even an unknown key is remembered. When TurnOnMusic calls, key
    // refers to this same string, and the self-assignment leaves it unchanged.
    state.lastPlayedMusicKey = key;
    if (state.musicMuted || !state.database) {
        return;
    }
    const std::shared_ptr<AudioData> data = state.database->GetAudioData(key);
    // Returning before StopMusic leaves the current track playing when the new key is unknown.
    if (!data) {
        return;
    }
    // One track: the one playing would otherwise go on for good, with no
    // way left to stop it or to have its source back.
    StopMusic();
    AudioComponent* component = TakeSource();
    if (!component) {
        return;
    }
    component->InitLoop(data, pitch);
    state.musicComponent = component;
}

void AudioManager::TurnOffSounds() {
    if (_state->soundMuted) {
        return;
    }
    _state->soundMuted = true;
    StopAllSounds();
}

void AudioManager::TurnOnSounds() {
    _state->soundMuted = false;
}

void AudioManager::TurnOffMusic() {
    if (_state->musicMuted) {
        return;
    }
    _state->musicMuted = true;
    StopMusic();
}

void AudioManager::TurnOnMusic(bool playLastMusic) {
    State& state = *_state;
    if (!state.musicMuted) {
        return;
    }
    state.musicMuted = false;
    if (playLastMusic && state.lastPlayedMusicKey) {
        // The pitch is 1 whatever the track was first played at. StopMusic does not clear the key,
        // so a track stopped before muting starts again as well.
        PlayMusic(*state.lastPlayedMusicKey, 1.0f);
    }
}

void AudioManager::StopAllSounds() {
    State& state = *_state;
    // Taken out first: giving a source back runs its disposal, and nothing
    // may find these ids again.
    std::map<int, engine::Ref<AudioComponent>> playing = std::move(state.componentsById);
    // A moved-from map is valid but its contents are unspecified, so it is emptied explicitly.
    state.componentsById.clear();
    for (auto& [id, component] : playing) {
        if (AudioComponent* live = component.Get()) {
            live->StopPlaying();
            GiveBack(live);
        }
    }
    // The loop above goes round Release, so no count was lowered; all are dropped at once.
    state.activeCounts.clear();
    state.lastPlayTimes.clear();
}

void AudioManager::StopMusic() {
    State& state = *_state;
    AudioComponent* music = state.musicComponent.Get();
    // Cleared before the push, so MusicComponent never returns a source that is already back in
    // the pool.
    state.musicComponent = nullptr;
    if (music) {
        music->StopPlaying();
        GiveBack(music);
    }
}

// Keyed by clip name: a group's name gives 0 unless a clip bears it too.
double AudioManager::GetLastPlayTime(const std::string& key) const {
    const auto found = _state->lastPlayTimes.find(key);
    return found == _state->lastPlayTimes.end() ? 0.0 : found->second;
}

int AudioManager::ActiveCount(const std::string& clipName) const {
    const auto found = _state->activeCounts.find(clipName);
    return found == _state->activeCounts.end() ? 0 : found->second;
}

} // namespace Game::Core
