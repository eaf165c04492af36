/*
 * Adapts the render buffer size to the measured GPU time. Start checks that frame timing is
 * available and lets updates run; each Update then takes a reading, compares it with the frame
 * budget and moves a shared factor between 0 and 1, which SetNewScale turns into a buffer scale.
 * Drops apply at once, while rises wait for a counter to fill. Timings and the counter belong to
 * the instance, but the factor and switches are shared, and the configuration gate is asked again
 * on each use.
 */
#include "game/battle/flow/environment/DynamicResolution.h"

#include <algorithm>

#include "engine/render/ScalableBufferManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/device/OptimizationConfiguration.h"

namespace Game {

DynamicResolution::SharedState& DynamicResolution::State() {
    return kit::MainLoop::Require().Service<SharedState>();
}

bool DynamicResolution::GateOn() {
    using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
    ConfigManager* config = ConfigManager::Instance();
    return config && config->InitFinished() &&
           config->Get<Pellan::PellanKeltaIntegration::Load::OptimizationConfiguration>().DynamicResolutionActive;
}

void DynamicResolution::Enable() {
    SharedState& state = State();
    if (GateOn() && state.PlatformSupported) {
        state.SystemEnabled = true;
    }
}

void DynamicResolution::Disable() {
    SharedState& state = State();
    if (GateOn() && state.PlatformSupported) {
        state.SystemEnabled = false;
        ResetScale();
    }
}

bool DynamicResolution::IsSupportedOnPlatform() {
    return State().PlatformSupported;
}

bool DynamicResolution::IsEnabled() {
    return State().SystemEnabled;
}

double DynamicResolution::GetTargetFramerate() {
    return State().DesiredFrameRate;
}

void DynamicResolution::SetTargetFramerate(double target) {
    SharedState& state = State();
    state.DesiredFrameRate = target;
    // Budgets are in milliseconds: a target of 30 gives about 33.3.
    state.DesiredFrameTime = 1000.0 / target;
    ResetScale();
}

void DynamicResolution::ResetScale() {
    State().CurrentScaleFactor = 1.0f;
    engine::ScalableBufferManager::ResizeBuffers(1.0f, 1.0f);
}

void DynamicResolution::Start() {
    if (!GateOn()) {
        return;
    }
    SharedState& state = State();
    // A timer frequency of zero means there are no timings to work from. No method here sets
    // PlatformSupported back to true, so Enable has no effect from then on.
    if (engine::FrameTimingManager::GetCpuTimerFrequency() == 0 ||
        engine::FrameTimingManager::GetGpuTimerFrequency() == 0) {
        state.SystemEnabled = false;
        state.PlatformSupported = false;
    }
    state.CanUpdate = true;
}

void DynamicResolution::GetFrameStats() {
    if (FrameCount < NumFrameTimings) {
        ++FrameCount;
        return;
    }
    engine::FrameTimingManager::CaptureFrameTimings();
    const uint32_t read = engine::FrameTimingManager::GetLatestTimings(NumFrameTimings, FrameTimings.data());
    // Without a usable record the previous figures stay in place, and Update carries on with
    // those.
    if (read == 0 || FrameTimings[0].cpuTimeFrameComplete < FrameTimings[0].cpuTimePresentCalled) {
        return;
    }
    // Zero marks that no reading exists yet; otherwise the first frame's whole time would count as
    // a sudden rise.
    if (GPUFrameTime != 0.0) {
        GPUTimeDelta = FrameTimings[0].gpuFrameTime - GPUFrameTime;
    }
    GPUFrameTime = FrameTimings[0].gpuFrameTime;
    CPUFrameTime = FrameTimings[0].cpuFrameTime;
}

void DynamicResolution::Update() {
    if (!GateOn()) {
        return;
    }
    SharedState& state = State();
    if (!state.SystemEnabled || !state.CanUpdate) {
        return;
    }
    GetFrameStats();
    const double budget = state.DesiredFrameTime;
    const double headroom = budget - GPUFrameTime;
    // Over budget, the factor falls by the overshoot's share of the budget. At 20 ms against 16.67
    // the share is 0.2, so 1.0 becomes 0.8 and the buffers go to 0.9.
    if (headroom < 0.0) {
        ScaleRaiseCounter = 0;
        state.CurrentScaleFactor =
            std::clamp(state.CurrentScaleFactor + static_cast<float>(headroom / budget), 0.0f, 1.0f);
        SetNewScale();
        return;
    }
    // Still within budget, but another rise as large as the last would exceed it, so the factor
    // drops beforehand.
    if (GPUTimeDelta > headroom) {
        ScaleRaiseCounter = 0;
        state.CurrentScaleFactor =
            std::clamp(state.CurrentScaleFactor - static_cast<float>(GPUTimeDelta / budget), 0.0f, 1.0f);
        SetNewScale();
        return;
    }
    // Falling GPU times fill the counter in 36 frames; steady ones with enough headroom take 120.
    // Frames that meet neither condition leave it as it is.
    if (GPUTimeDelta < 0.0) {
        ScaleRaiseCounter += ScaleRaiseCounterBigIncrement;
    } else if (headroom > HeadroomThreshold * budget && GPUTimeDelta < DeltaThreshold * budget) {
        ScaleRaiseCounter += ScaleRaiseCounterSmallIncrement;
    }
    if (ScaleRaiseCounter < ScaleRaiseCounterLimit) {
        return;
    }
    ScaleRaiseCounter = 0;
    // Spare time between 10% and 50% of the budget sets the size of the step. At 30%, t is 0.5 and
    // the factor 0.625, which raises the scale factor by about 0.022.
    const double t = std::clamp((headroom / budget - ScaleHeadroomClampMin) /
                                    (ScaleHeadroomClampMax - ScaleHeadroomClampMin),
                                0.0, 1.0);
    const float factor = ScaleIncreaseSmallFactor +
                         (ScaleIncreaseBigFactor - ScaleIncreaseSmallFactor) * static_cast<float>(t);
    state.CurrentScaleFactor = std::clamp(state.CurrentScaleFactor + ScaleIncreaseBasis * factor, 0.0f, 1.0f);
    SetNewScale();
}

void DynamicResolution::SetNewScale() {
    // Maps 0 to 1 onto 0.5 to 1.0 per axis, so the lowest setting still renders a quarter of the
    // pixels.
    const float scale = std::clamp(MinScaleFactor + (MaxScaleFactor - MinScaleFactor) * State().CurrentScaleFactor,
                                   MinScaleFactor, MaxScaleFactor);
    engine::ScalableBufferManager::ResizeBuffers(scale, scale);
}

void DynamicResolution::OnDestroy() {
    if (GateOn() && State().SystemEnabled) {
        ResetScale();
    }
}

} // namespace Game
