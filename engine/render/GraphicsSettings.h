#pragma once

#include "engine/render/RenderFwd.h"

namespace engine {

// The pipeline in use: the current quality level's, else the default one.
class GraphicsSettings {
public:
    static RenderPipelineAsset* defaultRenderPipeline();
    static void SetDefaultRenderPipeline(RenderPipelineAsset* asset);
    static RenderPipelineAsset* currentRenderPipeline();
};

} // namespace engine
