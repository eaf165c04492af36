#pragma once

#include "engine/math/Color.h"
#include "engine/render/RenderFwd.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };

// The lighting, fog and skybox of a scene. What the game reads and writes is
// the active scene's (Active()); each scene keeps its own, so switching the
// active scene switches the look.
struct RenderSettings {
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    float ambientIntensity = 1.0f;
    float reflectionIntensity = 1.0f;
    Ref<Material> skybox;
    Ref<Light> sun;

    // The active scene's settings (a process-wide fallback without an engine).
    static RenderSettings& Active();
    static RenderSettings& Of(const Scene& scene);
};

} // namespace engine
