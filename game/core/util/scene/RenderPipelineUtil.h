#pragma once

#include <typeindex>
#include <vector>

#include "engine/render/RenderFwd.h"
#include "engine/render/ScriptableRendererFeature.h"
#include "engine/scene/Ref.h"

namespace Game::Core {

// The render pipeline in use and the switches of its renderer features
// (night vision, mobile post-processing, water).
class RenderPipelineUtil {
public:
    using RendererDataList = std::vector<engine::Ref<engine::ScriptableRendererData>>;

    // The pipeline asset in use, or null.
    static engine::RenderPipelineAsset* GetPipelineAsset();
    // The asset's renderers (the current asset's without one); null without
    // an asset.
    static const RendererDataList* GetRendererDataList(engine::RenderPipelineAsset* asset = nullptr);
    // 1 without a pipeline asset; setting it without one does nothing.
    static float RenderScale();
    static void SetRenderScale(float scale);

    // The first feature of type T over the renderers of the active pipeline,
    // in order, or null. `asset` is not used: the search always covers the
    // active pipeline. A found feature is kept for the run and handed out
    // again while it lives; a miss is not kept, so a later call looks again.
    template <class T> static T* GetRendererFeature(engine::RenderPipelineAsset* asset = nullptr) {
        (void)asset;
        return static_cast<T*>(FindFeature(typeid(T), [](engine::ScriptableRendererFeature* feature) {
            return dynamic_cast<T*>(feature) != nullptr;
        }));
    }
    template <class T> static bool IsRendererFeatureActive(engine::RenderPipelineAsset* asset, bool defaultValue) {
        T* feature = GetRendererFeature<T>(asset);
        return feature ? feature->isActive() : defaultValue;
    }
    template <class T> static void SetRendererFeatureActive(bool active, engine::RenderPipelineAsset* asset = nullptr) {
        if (T* feature = GetRendererFeature<T>(asset)) {
            feature->SetActive(active);
        }
    }

    // Forgets the kept features (for a new engine in tests and tools).
    static void ClearFeatureCache();

private:
    using Matcher = bool (*)(engine::ScriptableRendererFeature*);
    static engine::ScriptableRendererFeature* FindFeature(std::type_index type, Matcher matches);
};

} // namespace Game::Core
