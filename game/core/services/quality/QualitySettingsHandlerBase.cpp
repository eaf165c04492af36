/*
 * Chooses, applies and remembers the graphics quality level. Inject waits for the configuration;
 * its arrival picks a start level and forces it through ForceSetQualitySetting, the path that
 * later changes take as well. That path switches the engine level, adjusts resolution and frame
 * rate, stores the choice and then fires the signal. The frame-rate target and its delayed check
 * are kept in a service of the main loop, which Dispose clears without creating it.
 */
#include "game/core/services/quality/QualitySettingsHandlerBase.h"

#include <algorithm>
#include <string>

#include "engine/device/Application.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/Screen.h"
#include "game/core/services/quality/IQualitySetting.h"
#include "game/core/services/quality/IQualitySettingsProvider.h"
#include "game/core/services/quality/QualitySettingsChangedSignal.h"
#include "game/core/util/scene/DeviceUtil.h"
#include "game/core/util/scene/RenderPipelineUtil.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/device/OptimizationConfiguration.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/Math.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskScheduler.h"
#include "kit/tasks/Waits.h"

namespace Game::Core {
namespace {

using Pellan::PellanKeltaIntegration::Load::OptimizationConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

constexpr int LowFrameRate = 30;
constexpr int HighFrameRate = 60;

// The frame-rate target and its pending check belong to the engine, whatever
// handler set them.
class FrameRateTarget final : public kit::LoopService {
public:
    explicit FrameRateTarget(kit::MainLoop& loop) {
        // Made first, so the scheduler outlives the check it runs.
        loop.Service<kit::TaskScheduler>();
    }

    // Holds one check at a time; a new frame rate replaces the check of the former one.
    kit::Task<> pendingCheck;
};

// Waits some frames, then compares the rate the device really renders with the target. If a target
// of 60 gives 30, the target becomes 61. It sets the target directly and not through SetFps, so no
// further check follows.
kit::Task<> CheckFrameRateLater(int rate) {
    co_await kit::DelayFrame(QualitySettingsHandlerBase::FrameRateCheckDelayFrames, kit::Phase::EndOfFrame);
    const int effective = engine::Application::effectiveRenderFrameRate();
    if (effective != rate) {
        kit::Log::Info("[Quality] The device renders " + std::to_string(effective) +
                       " frames per second for a target of " + std::to_string(rate) + "; the target becomes " +
                       std::to_string(rate + 1));
        engine::Application::SetTargetFrameRate(rate + 1);
    }
}

// Stands in until the configuration has been read, and again after Dispose.
const OptimizationConfiguration& DefaultOptimization() {
    static const OptimizationConfiguration defaults;
    return defaults;
}

} // namespace

QualitySettingsHandlerBase::QualitySettingsHandlerBase() = default;

QualitySettingsHandlerBase::~QualitySettingsHandlerBase() = default;

void QualitySettingsHandlerBase::Inject(kit::DiContainer& container) {
    _signalBus = &container.Resolve<kit::SignalBus>();
    _provider = &container.Resolve<IQualitySettingsProvider>();
    // The subscription can outlast the handler; the weak pointer lets the callback notice that and
    // do nothing.
    std::weak_ptr<int> life = _life;
    ConfigManager::SubscribeOnInitFinished([this, life] {
        if (life.lock()) {
            OnConfigInitFinished();
        }
    });
}

void QualitySettingsHandlerBase::Dispose() {
    // Dispose may run when no loop exists, and it only looks for the service, so nothing is
    // created just to be cleared.
    kit::MainLoop* loop = kit::MainLoop::Current();
    if (FrameRateTarget* target = loop ? loop->FindService<FrameRateTarget>() : nullptr) {
        target->pendingCheck = {};
    }
    _signalBus = nullptr;
    // Until the next Inject, applying a level logs an error and changes nothing.
    _provider = nullptr;
    _optimization = nullptr;
}

void QualitySettingsHandlerBase::OnConfigInitFinished() {
    ConfigManager* config = ConfigManager::Instance();
    // Also covers a callback that arrives after Dispose, when the provider is already cleared.
    if (!config || !_provider) {
        return;
    }
    _optimization = &config->Get<OptimizationConfiguration>();
    // Forced, because the current type reads VeryLow before anything was applied: a plain
    // SetQualitySetting(VeryLow) would see no change and skip the work.
    ForceSetQualitySetting(ChooseStartLevel());
    OnInitialized();
}

// A stored level wins even while UseNewQualitySettings is off; that switch decides only when
// nothing is stored.
QualitySettingType QualitySettingsHandlerBase::ChooseStartLevel() {
    if (const std::optional<QualitySettingType> stored = StoredQualityType()) {
        return *stored;
    }
    return Optimization().UseNewQualitySettings ? ReturnDefaultQualityType() : QualitySettingType::Default;
}

std::optional<QualitySettingType> QualitySettingsHandlerBase::StoredQualityType() {
    // -1 marks a missing entry, as no level has that value.
    const int stored = engine::PlayerPrefs::GetInt(QualityTypeKey, -1);
    if (stored == -1) {
        return std::nullopt;
    }
    // Numbers outside the enum move to its nearest end: 9 becomes Default and -3 becomes VeryLow.
    return static_cast<QualitySettingType>(std::clamp(stored, static_cast<int>(QualitySettingType::VeryLow),
                                                      static_cast<int>(QualitySettingType::Default)));
}

const OptimizationConfiguration& QualitySettingsHandlerBase::Optimization() const {
    return _optimization ? *_optimization : DefaultOptimization();
}

void QualitySettingsHandlerBase::SetQualitySetting(QualitySettingType type) {
    if (type != _currentSettingType) {
        ForceSetQualitySetting(type);
    }
}

void QualitySettingsHandlerBase::ForceSetQualitySetting(QualitySettingType type) {
    IQualitySetting* setting = nullptr;
    // A failed lookup returns before any change, so the current level, the stored one and the
    // frame rate stay as they were.
    if (!_provider || !_provider->TryGetSetting(type, setting) || !setting) {
        kit::Log::Error("ArgumentNullException: Couldn't find quality setting for type (parameter "
                        "'qualitySettingType': " +
                        QualitySettingTypeName(type) + ")");
        return;
    }
    setting->Apply();
    // Set before the hook and the signal, so listeners that read CurrentSettingType get the new
    // level.
    _currentSettingType = type;
    switch (setting->QualitySettingType()) {
    case QualitySettingType::VeryLow:
    case QualitySettingType::Low:
        SetResolution(*setting);
        SetFps(LowFrameRate);
        break;
    case QualitySettingType::Medium:
        SetResolution(*setting);
        SetFps(HighFrameRate);
        break;
    case QualitySettingType::Default:
        SetResolution(*setting);
        SetTierBasedFps();
        break;
    // The upper levels leave the render scale alone and set only the frame rate.
    case QualitySettingType::High:
    case QualitySettingType::VeryHigh:
    case QualitySettingType::Ultra:
        SetFps(HighFrameRate);
        break;
    }
    OnQualitySettingChanged(*setting);
    // The start level passes here too, so the next start finds it stored.
    engine::PlayerPrefs::SetInt(QualityTypeKey, static_cast<int>(setting->QualitySettingType()));
    if (_signalBus) {
        _signalBus->Fire(QualitySettingsChangedSignal(setting->QualitySettingType()));
    }
}

// Lowers the render scale on dense screens so that the picture has about the target dpi. Low on a
// 400 dpi screen: the target is 160 + 40 * 1 = 200, the scale 0.5.
void QualitySettingsHandlerBase::SetResolution(const IQualitySetting& setting) {
    if (!Optimization().DpiBasedResolutionActive) {
        return;
    }
    const float dpi = engine::Screen::dpi();
    // Keeps sparse screens at full resolution and also a reported dpi of zero out of the division
    // below.
    if (dpi <= 160.0f) {
        return;
    }
    float target = 0.0f;
    switch (setting.QualitySettingType()) {
    case QualitySettingType::VeryLow:
    case QualitySettingType::Low:
    case QualitySettingType::Medium:
        target = 160.0f + 40.0f * static_cast<float>(setting.QualitySettingType());
        break;
    default:
        // The target is the screen's own dpi, rounded, so the scale comes out near 1 and the
        // method returns below without setting it.
        target = static_cast<float>(kit::Math::Round(static_cast<double>(dpi)));
        break;
    }
    float scale = target / dpi;
    if (scale < 0.1f) {
        scale = 0.1f;
    } else if (scale >= 0.97f) {
        // A reduction of three percent or less is not applied.
        return;
    }
    RenderPipelineUtil::SetRenderScale(scale);
}

void QualitySettingsHandlerBase::SetTierBasedFps() {
    // Higher tier numbers mean weaker devices. With a threshold of 4, tiers 4 and 5 are held to 30
    // frames, while for tiers 1 to 3 no target is set here.
    if (DeviceUtil::DeviceTier() >= Optimization().AndroidHighestTierForFpsCapping) {
        SetFps(LowFrameRate);
    }
}

void QualitySettingsHandlerBase::SetFps(int rate) {
    FrameRateTarget& target = kit::MainLoop::Require().Service<FrameRateTarget>();
    engine::Application::SetTargetFrameRate(rate);
    // Replacing the task drops a check still waiting for an earlier rate, which would otherwise
    // compare against an outdated target.
    target.pendingCheck = CheckFrameRateLater(rate);
}

} // namespace Game::Core
