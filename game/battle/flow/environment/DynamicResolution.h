#pragma once

#include <array>
#include <cstdint>

#include "engine/render/FrameTimingManager.h"
#include "engine/scene/Component.h"
#include "kit/core/MainLoop.h"

namespace Game {

// Lowers the render resolution in the frame the graphics processor misses
// its budget and raises it slowly while there is headroom. The adaptation's
// state is shared by every instance of one engine and outlives them.
class DynamicResolution : public engine::MonoBehaviour {
public:
    static constexpr uint32_t ScaleRaiseCounterLimit = 360;
    static constexpr uint32_t ScaleRaiseCounterSmallIncrement = 3;
    static constexpr uint32_t ScaleRaiseCounterBigIncrement = 10;
    static constexpr double HeadroomThreshold = 0.06;
    static constexpr double DeltaThreshold = 0.035;
    static constexpr float ScaleIncreaseBasis = 0.035f;
    static constexpr float ScaleIncreaseSmallFactor = 0.25f;
    static constexpr float ScaleIncreaseBigFactor = 1.0f;
    static constexpr double ScaleHeadroomClampMin = 0.1;
    static constexpr double ScaleHeadroomClampMax = 0.5;
    static constexpr uint32_t NumFrameTimings = 1;
    static constexpr float MinScaleFactor = 0.5f;
    static constexpr float MaxScaleFactor = 1.0f;

    // The state the instances share, per engine.
    struct SharedState : kit::LoopService {
        explicit SharedState(kit::MainLoop&) {}
        double DesiredFrameRate = 60.0;
        double DesiredFrameTime = 1000.0 / 60.0;
        float CurrentScaleFactor = 1.0f;
        bool CanUpdate = false;
        bool SystemEnabled = true;
        bool PlatformSupported = true;
    };
    static SharedState& State();

    static void Enable();
    static void Disable();
    static bool IsSupportedOnPlatform();
    static bool IsEnabled();
    static double GetTargetFramerate();
    static void SetTargetFramerate(double target);
    static void ResetScale();

    void GetFrameStats();
    void SetNewScale();

    uint32_t FrameCount = 0;
    std::array<engine::FrameTiming, NumFrameTimings> FrameTimings{};
    double GPUFrameTime = 0.0;
    double CPUFrameTime = 0.0;
    double GPUTimeDelta = 0.0;
    uint32_t ScaleRaiseCounter = 0;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static bool GateOn();
};

} // namespace Game
