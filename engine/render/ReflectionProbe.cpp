/*
 * Counts probe renders and notes the frame of the latest one.
 */
#include "engine/render/ReflectionProbe.h"

#include "engine/core/Time.h"

namespace engine {

int ReflectionProbe::RenderProbe() {
    ++_renderCount;
    _lastRenderFrame = Time::frameCount();
    // The count doubles as the id: the first render returns 1, and IsFinishedRendering(1) is true
    // from then on.
    return _renderCount;
}

void ReflectionProbe::Awake() {
    // Baked and custom probes never render by themselves, whatever their refresh mode.
    if (mode == ReflectionProbeMode::Realtime && refreshMode == ReflectionProbeRefreshMode::OnAwake) {
        RenderProbe();
    }
}

void ReflectionProbe::EngineUpdate() {
    if (mode == ReflectionProbeMode::Realtime && refreshMode == ReflectionProbeRefreshMode::EveryFrame) {
        RenderProbe();
    }
}

} // namespace engine
