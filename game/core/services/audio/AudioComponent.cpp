/*
 * Plays one sound at a time on the object's AudioSource, as a loop or as a one-shot that reports
 * its end. Both Init methods go through Begin, and Update watches the one-shot's end time.
 */
#include "game/core/services/audio/AudioComponent.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/core/flow/IdGenerator.h"

namespace Game::Core {

engine::AudioSource* AudioComponent::Source() const {
    return gameObject() ? gameObject()->GetComponent<engine::AudioSource>() : nullptr;
}

void AudioComponent::Begin(const std::shared_ptr<AudioData>& data, float pitch, bool loop) {
    State& state = *_state;
    state.id = IdGenerator::GetNewId();
    state.data = data;
    // Drops the handler and wait of an earlier one-shot, so that its timer cannot end the sound
    // that starts now.
    state.onFinished = nullptr;
    state.waiting = false;
    if (engine::AudioSource* source = Source()) {
        source->volume = data ? data->Volume : 1.0f;
        source->loop = loop;
        source->pitch = pitch;
        source->clip = data ? data->Clip.Get() : nullptr;
        source->Play();
    }
}

void AudioComponent::InitOneShot(std::shared_ptr<AudioData> data, float pitch, std::function<void(int)> onFinished) {
    Begin(data, pitch, false);
    State& state = *_state;
    state.onFinished = std::move(onFinished);
    state.waiting = true;
    // A clip of 2.5 s started at time 10 ends at the first Update from 12.5 on; without a clip,
    // the next Update ends it.
    state.endsAt = engine::Time::time() + (data && data->Clip ? static_cast<double>(data->Clip->length) : 0.0);
}

void AudioComponent::InitLoop(std::shared_ptr<AudioData> data, float pitch) {
    Begin(data, pitch, true);
}

// Stops only the source. The wait goes on, so a one-shot still reports at its end time unless
// Dispose or a new start comes first.
void AudioComponent::StopPlaying() {
    if (engine::AudioSource* source = Source()) {
        source->Stop();
    }
}

void AudioComponent::Dispose() {
    State& state = *_state;
    if (engine::AudioSource* source = Source()) {
        source->clip = nullptr;
    }
    state.data.reset();
    state.onFinished = nullptr;
    state.waiting = false;
}

void AudioComponent::Update() {
    State& state = *_state;
    if (!state.waiting || engine::Time::time() < state.endsAt) {
        return;
    }
    // Cleared before the handler runs, so a wait that the handler starts on this component is
    // kept.
    state.waiting = false;
    StopPlaying();
    // Moved out first: the handler gives this object back to its pool, which
    // disposes this component.
    std::function<void(int)> finished = std::move(state.onFinished);
    if (finished) {
        finished(state.id);
    }
}

} // namespace Game::Core
