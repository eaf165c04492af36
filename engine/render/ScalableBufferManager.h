#pragma once

#include "kit/core/MainLoop.h"

namespace engine {

// The scale of the pipeline's dynamic-resolution buffers, per engine.
class ScalableBufferManager : public kit::LoopService {
public:
    explicit ScalableBufferManager(kit::MainLoop&) {}

    // Both factors are kept within (0, 1].
    static void ResizeBuffers(float widthScale, float heightScale);
    static float widthScaleFactor();
    static float heightScaleFactor();
    // How often the buffers were resized.
    static int resizeCount();

private:
    static ScalableBufferManager& Instance();

    float _width = 1.0f;
    float _height = 1.0f;
    int _resizes = 0;
};

} // namespace engine
