/*
 * Finds the audio source once in Awake and redraws its pitch and volume at each enable.
 */
#include "game/core/services/RandomizeSfx.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Core {

void RandomizeSfx::Awake() {
    _source = GetComponent<engine::AudioSource>();
}

void RandomizeSfx::OnEnable() {
    if (!_source) {
        return;
    }
    // The generator is shared, so these two draws also advance the sequence for its other users.
    auto& random = kit::EngineRandom::Shared();
    _source->pitch = random.Range(pitchRange.x, pitchRange.y);
    _source->volume = random.Range(volumeRange.x, volumeRange.y);
}

} // namespace Game::Core
