#pragma once

#include "engine/audio/AudioFwd.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Game::Core {

// Varies a sound a little each time its object is enabled: pitch and volume
// drawn from their ranges (both ends included) with the engine's generator.
class RandomizeSfx : public engine::MonoBehaviour {
public:
    engine::Vector2 pitchRange{0.9f, 1.1f};
    engine::Vector2 volumeRange{0.3f, 0.4f};

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::AudioSource> _source;
};

} // namespace Game::Core
