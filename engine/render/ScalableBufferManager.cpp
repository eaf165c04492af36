/*
 * Keeps the latest buffer scale and a running count in one service of the current main loop, which
 * the static calls all reach through Instance().
 */
#include "engine/render/ScalableBufferManager.h"

#include <algorithm>

namespace engine {
namespace {

float Kept(float scale) {
    return scale > 0.0f ? std::min(scale, 1.0f) : 1.0f;
}

} // namespace

ScalableBufferManager& ScalableBufferManager::Instance() {
    return kit::MainLoop::Require().Service<ScalableBufferManager>();
}

void ScalableBufferManager::ResizeBuffers(float widthScale, float heightScale) {
    ScalableBufferManager& self = Instance();
    self._width = Kept(widthScale);
    self._height = Kept(heightScale);
    // Counts calls, even when the scale is unchanged.
    ++self._resizes;
}

float ScalableBufferManager::widthScaleFactor() {
    return Instance()._width;
}

float ScalableBufferManager::heightScaleFactor() {
    return Instance()._height;
}

int ScalableBufferManager::resizeCount() {
    return Instance()._resizes;
}

} // namespace engine
