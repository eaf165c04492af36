#pragma once

#include "engine/render/RenderFwd.h"
#include "engine/scene/Object.h"

namespace engine {

// A pluggable pass of the pipeline (night vision, post-processing, water).
// The game derives its features from this; an inactive feature adds no pass.
// Nothing is drawn: what a feature's passes ask of the frame is recorded
// (ScriptableRenderContext).
class ScriptableRendererFeature : public Object {
public:
    bool isActive() const { return _active; }
    void SetActive(bool active) { _active = active; }

    // Called once when the feature is added to a renderer.
    virtual void Create() {}
    // Asked once per camera and frame while active: enqueue the passes.
    virtual void AddRenderPasses(ScriptableRenderer& renderer, RenderingData& renderingData) {
        (void)renderer;
        (void)renderingData;
    }

private:
    bool _active = true;
};

} // namespace engine
