/*
 * Answers which render pipeline applies, reading the default from the running engine's
 * GraphicsState. With no engine running, the default reads as null and setting it does nothing.
 */
#include "engine/render/GraphicsSettings.h"

#include "engine/render/GraphicsState.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/ScriptableRendererData.h"

namespace engine {

RenderPipelineAsset* GraphicsSettings::defaultRenderPipeline() {
    GraphicsState* state = GraphicsState::Current();
    return state ? state->defaultRenderPipeline.Get() : nullptr;
}

void GraphicsSettings::SetDefaultRenderPipeline(RenderPipelineAsset* asset) {
    if (GraphicsState* state = GraphicsState::Current()) {
        state->defaultRenderPipeline = asset;
    }
}

RenderPipelineAsset* GraphicsSettings::currentRenderPipeline() {
    // The quality level's own pipeline wins. The result can still be null when neither the level
    // nor the default has one.
    if (RenderPipelineAsset* level = QualitySettings::renderPipeline()) {
        return level;
    }
    return defaultRenderPipeline();
}

} // namespace engine
