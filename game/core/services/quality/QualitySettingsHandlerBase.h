#pragma once

#include <memory>
#include <optional>

#include "game/core/services/quality/IQualitySettingsHandler.h"
#include "kit/di/IInjectable.h"
#include "kit/signals/SignalsFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {
class OptimizationConfiguration;
}

namespace Game::Core {

class IQualitySetting;
class IQualitySettingsProvider;

// What every platform's handler shares: the choice of the level once the
// configuration is ready, and what applying a level does to the frame rate
// and the render resolution.
//
// The level at start: the stored "quality_type" (clamped to the levels) when
// the player or an earlier run chose one; otherwise the platform's default
// when UseNewQualitySettings is on, else Default.
//
// Applying a level (ForceSetQualitySetting), when its asset is shipped:
//   VeryLow, Low   lower the render scale by the screen's density, 30 fps;
//   Medium         the same, 60 fps;
//   Default        the same, 30 fps on devices of the capping tier or weaker
//                  (else the rate stays as it is);
//   High and up    60 fps.
// Then the level is stored under "quality_type" and QualitySettingsChangedSignal
// fires. A level without an asset is logged and changes nothing at all.
//
// Setting a frame rate checks, 30 frames later at the end of that frame,
// what the device renders at; a device that settles below the target is
// asked for one frame per second more. The target and the check are the
// engine's, shared by every handler of it.
class QualitySettingsHandlerBase : public IQualitySettingsHandler, public kit::IInjectable {
public:
    static constexpr const char* QualityTypeKey = "quality_type";
    // The frame-rate check comes this many frames after a new target.
    static constexpr int FrameRateCheckDelayFrames = 30;

    QualitySettingsHandlerBase();
    ~QualitySettingsHandlerBase() override;
    QualitySettingsHandlerBase(const QualitySettingsHandlerBase&) = delete;
    QualitySettingsHandlerBase& operator=(const QualitySettingsHandlerBase&) = delete;

    // The signal bus and the shipped levels; then waits for the
    // configuration (at once when it is ready already).
    void Inject(kit::DiContainer& container) override;

    void SetQualitySetting(QualitySettingType type) override;
    QualitySettingType CurrentSettingType() const override { return _currentSettingType; }
    // Also lets go of the container's services: the handler outlives its
    // container across a reload, until the next one injects it.
    void Dispose() override;

    // Applies the level even when it is the current one.
    void ForceSetQualitySetting(QualitySettingType type);

protected:
    // Hooks of the platform variants.
    virtual void OnInitialized() {}
    virtual void OnQualitySettingChanged(IQualitySetting& setting) { (void)setting; }
    virtual QualitySettingType ReturnDefaultQualityType() = 0;

    // The stored "quality_type" clamped to the levels; none when never stored.
    static std::optional<QualitySettingType> StoredQualityType();

private:
    void OnConfigInitFinished();
    QualitySettingType ChooseStartLevel();
    const Pellan::PellanKeltaIntegration::Load::OptimizationConfiguration& Optimization() const;
    void SetResolution(const IQualitySetting& setting);
    void SetTierBasedFps();
    void SetFps(int rate);

    QualitySettingType _currentSettingType = QualitySettingType::VeryLow;
    kit::SignalBus* _signalBus = nullptr;
    IQualitySettingsProvider* _provider = nullptr;
    const Pellan::PellanKeltaIntegration::Load::OptimizationConfiguration* _optimization = nullptr;
    // The configuration's start-up may call back after the handler went.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

} // namespace Game::Core
