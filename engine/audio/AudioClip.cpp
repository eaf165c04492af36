/*
 * Builds clips from a name and a length, directly or through Object's typed Create.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

AudioClip::AudioClip(std::string name, float length_) : length(length_) { SetName(std::move(name)); }

AudioClip* AudioClip::Create(std::string name, float length) {
    return Object::Create<AudioClip>(std::move(name), length);
}

} // namespace engine
