/*
 * Gathers the passes of the active features, executes them in event order and then runs the
 * commands each one records for cleanup.
 */
#include "engine/render/ScriptableRenderer.h"

#include <algorithm>

#include "engine/render/ScriptableRenderContext.h"
#include "engine/render/ScriptableRenderPass.h"
#include "engine/render/ScriptableRendererData.h"

namespace engine {

// Null is dropped here because the sort and the loops in RenderCamera dereference entries
// unchecked. The pointers are not owned.
void ScriptableRenderer::EnqueuePass(ScriptableRenderPass* pass) {
    if (pass) {
        _passes.push_back(pass);
    }
}

void ScriptableRenderer::RenderCamera(ScriptableRenderContext& context, RenderingData& renderingData) {
    // Clearing at the start, not the end, leaves enqueuedPasses() readable after the frame.
    _passes.clear();
    for (const auto& feature : _data.rendererFeatures()) {
        if (feature && feature->isActive()) {
            feature->AddRenderPasses(*this, renderingData);
        }
    }
    std::stable_sort(_passes.begin(), _passes.end(), [](const ScriptableRenderPass* a, const ScriptableRenderPass* b) {
        return a->renderPassEvent < b->renderPassEvent;
    });
    for (ScriptableRenderPass* pass : _passes) {
        pass->Execute(context, renderingData);
    }
    // A separate loop, so what one pass releases in cleanup stays held while later passes execute.
    for (ScriptableRenderPass* pass : _passes) {
        CommandBuffer cleanup("FrameCleanup");
        pass->FrameCleanup(cleanup);
        context.ExecuteCommandBuffer(cleanup);
    }
}

} // namespace engine
