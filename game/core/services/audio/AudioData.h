#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Ref.h"

namespace Game::Core {

// One playable sound of the audio database; its clip's name is its key.
struct AudioData {
    engine::Ref<engine::AudioClip> Clip;
    // The source's volume while it plays.
    float Volume = 1.0f;
    // Seconds of real time a new one-shot of this clip waits after the last
    // start: a start at exactly this interval is still refused.
    float TimeBetween = 0.0f;
    // Copies playing at once; 0 or less is no limit.
    int32_t MaxCount = 10;

    // The key: the clip's name, empty without a clip.
    std::string ClipName() const { return Clip ? Clip->name() : std::string(); }
};

} // namespace Game::Core
