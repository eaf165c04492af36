#pragma once

#include <vector>

#include "engine/render/RenderFwd.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

// The render pipeline's settings asset: the render scale and the renderers,
// each with its ordered list of renderer features.
class RenderPipelineAsset : public Object {
public:
    static RenderPipelineAsset* Create();

    float renderScale() const { return _renderScale; }
    // Kept within [0.1, 2], as the pipeline does.
    void SetRenderScale(float scale);
    const std::vector<Ref<ScriptableRendererData>>& rendererDataList() const { return _renderers; }
    void AddRendererData(ScriptableRendererData* renderer);

protected:
    std::unique_ptr<Object> CloneAsset() const override;

private:
    float _renderScale = 1.0f;
    std::vector<Ref<ScriptableRendererData>> _renderers;
};

} // namespace engine
