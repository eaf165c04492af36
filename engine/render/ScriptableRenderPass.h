#pragma once

#include "engine/render/RenderFwd.h"

namespace engine {

// When a pass runs in the camera's frame; passes of one event keep the order
// they were enqueued in.
enum class RenderPassEvent {
    BeforeRendering = 0,
    AfterRenderingOpaques = 300,
    AfterRenderingTransparents = 500,
    BeforeRenderingPostProcessing = 550,
    AfterRenderingPostProcessing = 600,
    AfterRendering = 1000,
};

// The camera and screen a frame renders for.
struct RenderingData {
    Camera* camera = nullptr;
};

// One pass a renderer feature enqueues for a camera's frame.
class ScriptableRenderPass {
public:
    virtual ~ScriptableRenderPass() = default;

    RenderPassEvent renderPassEvent = RenderPassEvent::AfterRenderingOpaques;

    virtual void Execute(ScriptableRenderContext& context, RenderingData& renderingData) = 0;
    // After the camera's frame, for what the pass took for it.
    virtual void FrameCleanup(CommandBuffer& cmd) { (void)cmd; }
};

} // namespace engine
