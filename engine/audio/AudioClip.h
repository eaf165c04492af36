#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace engine {

// A sound asset: a name and a length. Nothing is decoded or heard.
class AudioClip : public Object {
public:
    AudioClip() = default;
    AudioClip(std::string name, float length);

    static AudioClip* Create(std::string name, float length);

    // Seconds at pitch 1.
    float length = 0.0f;
    int frequency = 44100;
    int channels = 1;

protected:
    std::unique_ptr<Object> CloneAsset() const override { return std::make_unique<AudioClip>(*this); }
};

} // namespace engine
