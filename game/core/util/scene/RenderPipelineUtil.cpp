/*
 * Gives access to the current pipeline asset's scale and renderers, and finds renderer features by
 * type. FindFeature asks a process-wide cache first and walks the active pipeline's renderers only
 * on a miss. Calls that need an asset fall back to a neutral result when none is set.
 */
#include "game/core/util/scene/RenderPipelineUtil.h"

#include <map>

#include "engine/render/GraphicsSettings.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/ScriptableRendererData.h"

namespace Game::Core {
namespace {

// Shared by every engine in the process, so it can outlive the features it names; the Ref is what
// lets FindFeature notice a destroyed one.
std::map<std::type_index, engine::Ref<engine::ScriptableRendererFeature>>& FeatureCache() {
    static std::map<std::type_index, engine::Ref<engine::ScriptableRendererFeature>> cache;
    return cache;
}

} // namespace

engine::RenderPipelineAsset* RenderPipelineUtil::GetPipelineAsset() {
    return engine::GraphicsSettings::currentRenderPipeline();
}

const RenderPipelineUtil::RendererDataList*
RenderPipelineUtil::GetRendererDataList(engine::RenderPipelineAsset* asset) {
    if (!asset) {
        asset = GetPipelineAsset();
    }
    return asset ? &asset->rendererDataList() : nullptr;
}

float RenderPipelineUtil::RenderScale() {
    const engine::RenderPipelineAsset* asset = GetPipelineAsset();
    return asset ? asset->renderScale() : 1.0f;
}

void RenderPipelineUtil::SetRenderScale(float scale) {
    if (engine::RenderPipelineAsset* asset = GetPipelineAsset()) {
        asset->SetRenderScale(scale);
    }
}

void RenderPipelineUtil::ClearFeatureCache() {
    FeatureCache().clear();
}

engine::ScriptableRendererFeature* RenderPipelineUtil::FindFeature(std::type_index type, Matcher matches) {
    auto& cache = FeatureCache();
    // The cache comes before the pipeline, so a live feature found earlier is returned even after
    // another pipeline becomes current.
    const auto cached = cache.find(type);
    if (cached != cache.end()) {
        // A kept feature that has since been destroyed (its pipeline went with
        // an engine) is looked for again rather than handed out.
        if (engine::ScriptableRendererFeature* feature = cached->second.Get()) {
            return feature;
        }
        cache.erase(cached);
    }
    const RendererDataList* renderers = GetRendererDataList(GetPipelineAsset());
    if (!renderers) {
        return nullptr;
    }
    for (const auto& renderer : *renderers) {
        if (!renderer) {
            continue;
        }
        for (const auto& feature : renderer->rendererFeatures()) {
            // The matcher is a dynamic_cast, so a derived feature also matches. The cache key is
            // the requested type, so asking for the base and for the derived type makes separate
            // entries.
            if (feature && matches(feature.Get())) {
                cache[type] = feature.Get();
                return feature.Get();
            }
        }
    }
    return nullptr;
}

} // namespace Game::Core
