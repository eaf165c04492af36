#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ReflectionProbeMode { Baked = 0, Realtime = 1, Custom = 2 };
enum class ReflectionProbeRefreshMode { OnAwake = 0, EveryFrame = 1, ViaScripting = 2 };
enum class ReflectionProbeTimeSlicingMode { AllFacesAtOnce = 0, IndividualFaces = 1, NoTimeSlicing = 2 };

// An environment reflection probe. Renders are counted, not drawn: a
// realtime probe renders once when it wakes (OnAwake), every frame
// (EveryFrame) or when told (ViaScripting); each render finishes at once.
class ReflectionProbe : public Behaviour {
public:
    ReflectionProbeMode mode = ReflectionProbeMode::Baked;
    ReflectionProbeRefreshMode refreshMode = ReflectionProbeRefreshMode::OnAwake;
    ReflectionProbeTimeSlicingMode timeSlicingMode = ReflectionProbeTimeSlicingMode::AllFacesAtOnce;
    Vector3 size{10.0f, 10.0f, 10.0f};
    Vector3 center{0.0f};
    float intensity = 1.0f;
    int importance = 1;
    int resolution = 128;

    // Starts a render and returns its id.
    int RenderProbe();
    bool IsFinishedRendering(int renderId) const { return renderId > 0 && renderId <= _renderCount; }
    int renderCount() const { return _renderCount; }
    // The frame of the last render, -1 before the first.
    long long lastRenderFrame() const { return _lastRenderFrame; }

protected:
    void Awake() override;
    void EngineUpdate() override;

private:
    int _renderCount = 0;
    long long _lastRenderFrame = -1;
};

} // namespace engine
