/*
 * Finds the render settings of a scene by its handle in the current GraphicsState.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/GraphicsState.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

RenderSettings& RenderSettings::Active() {
    GraphicsState* state = GraphicsState::Current();
    if (!state) {
        // Static, so the returned reference stays valid after the call. Changes made to it last
        // until the program ends, and Active and Of each keep their own.
        static RenderSettings fallback;
        return fallback;
    }
    return state->SettingsFor(SceneManager::GetActiveScene().handle());
}

RenderSettings& RenderSettings::Of(const Scene& scene) {
    GraphicsState* state = GraphicsState::Current();
    if (!state) {
        static RenderSettings fallback;
        return fallback;
    }
    return state->SettingsFor(scene.handle());
}

} // namespace engine
