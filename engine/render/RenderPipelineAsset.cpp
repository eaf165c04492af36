/*
 * Creates, clones and fills the pipeline's settings asset.
 */
#include "engine/render/RenderPipelineAsset.h"

#include <algorithm>

#include "engine/render/ScriptableRendererData.h"

namespace engine {

// The copy takes over the list of references, so a clone names the same renderer data as its
// source.
std::unique_ptr<Object> RenderPipelineAsset::CloneAsset() const { return std::make_unique<RenderPipelineAsset>(*this); }

RenderPipelineAsset* RenderPipelineAsset::Create() { return Object::Create<RenderPipelineAsset>(); }

// For example, 0.05 becomes 0.1 and 3 becomes 2.
void RenderPipelineAsset::SetRenderScale(float scale) { _renderScale = std::clamp(scale, 0.1f, 2.0f); }

void RenderPipelineAsset::AddRendererData(ScriptableRendererData* renderer) {
    if (renderer) {
        _renderers.emplace_back(renderer);
    }
}

} // namespace engine
