#pragma once

#include "engine/math/Color.h"
#include "engine/render/ScriptableRendererFeature.h"

namespace Game::Core {

// The night-vision pass's noise; its fields belong to the battle scene's
// renderer and are added there.
struct NoiseSettings {
    bool operator==(const NoiseSettings&) const = default;
};

struct NightvisionSettings {
    NoiseSettings Noise;
    float Power = 20.0f;
    float ColorMultiplier = 1.0f;
    engine::Color EffectColor = engine::Color::white();
};

// The night-vision render feature of the mission's pipeline: the settings
// the battle scene tunes and the shared settings record copies.
class NightvisionFeature : public engine::ScriptableRendererFeature {
public:
    NightvisionSettings settings;
};

} // namespace Game::Core
