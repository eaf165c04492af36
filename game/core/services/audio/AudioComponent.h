#pragma once

#include <functional>
#include <memory>

#include "engine/audio/AudioFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"
#include "game/core/services/audio/AudioData.h"

namespace Game::Core {

// The part of a pooled sound object that plays one sound at a time: a fresh
// id per use, the object's source, and the sound it plays. A one-shot ends by
// a per-frame timer of the clip's length in game time (the pitch does not
// shorten it) and reports its id.
class AudioComponent : public engine::MonoBehaviour {
public:
    int Id() const { return _state->id; }
    engine::AudioSource* Source() const;

    void InitOneShot(std::shared_ptr<AudioData> data, float pitch, std::function<void(int)> onFinished);
    void InitLoop(std::shared_ptr<AudioData> data, float pitch);
    void StopPlaying();
    const std::shared_ptr<AudioData>& GetAudioData() const { return _state->data; }
    // Back in the pool: no clip, no sound, no wait.
    void Dispose();

protected:
    void Update() override;

private:
    struct State {
        int id = 0;
        std::shared_ptr<AudioData> data;
        std::function<void(int)> onFinished;
        bool waiting = false;
        double endsAt = 0.0;
    };
    void Begin(const std::shared_ptr<AudioData>& data, float pitch, bool loop);

    engine::Transient<State> _state;
};

} // namespace Game::Core
