#pragma once

#include "engine/scene/Object.h"

namespace engine {

// A pluggable pass of the pipeline (night vision, post-processing, water).
// The game derives its features from this; an inactive feature adds no pass.
// Nothing is drawn, so only the switch and the feature's own settings matter.
class ScriptableRendererFeature : public Object {
public:
    bool isActive() const { return _active; }
    void SetActive(bool active) { _active = active; }

    // Called once when the feature is added to a renderer.
    virtual void Create() {}

private:
    bool _active = true;
};

} // namespace engine
