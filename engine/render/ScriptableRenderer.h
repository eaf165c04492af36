#pragma once

#include <vector>

#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderFwd.h"

namespace engine {

// Renders one camera's frame for a renderer of the pipeline: every active
// feature is asked for its passes, which then run in event order and clean up.
class ScriptableRenderer {
public:
    explicit ScriptableRenderer(ScriptableRendererData& data) : _data(data) {}

    // The colour texture the camera renders into before the final target.
    RenderTargetIdentifier cameraColorTarget() const { return RenderTargetIdentifier("_CameraColorTexture"); }
    void EnqueuePass(ScriptableRenderPass* pass);
    const std::vector<ScriptableRenderPass*>& enqueuedPasses() const { return _passes; }

    void RenderCamera(ScriptableRenderContext& context, RenderingData& renderingData);

private:
    ScriptableRendererData& _data;
    std::vector<ScriptableRenderPass*> _passes;
};

} // namespace engine
