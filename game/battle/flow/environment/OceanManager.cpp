/*
 * Reacts to signals of the mission scene by switching ocean objects, skybox values and renderer
 * features. Inject hides every set and subscribes; a level request stores the runtime
 * configuration, and the completed load picks the ocean from it and the quality setting. SetOcean
 * and SetUnderwater each hide the other sets before showing their own. The skybox exposure is
 * cached once per level load, and night vision and the restoring steps on disable, quit and
 * destruction all work from that cached value.
 */
#include "game/battle/flow/environment/OceanManager.h"

#include <stdexcept>
#include <string>

#include "engine/device/Application.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Water.h"
#include "engine/render/WaterRendererFeature.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/hud/types/ISkipBombingPanel.h"
#include "game/battle/player/types/BoosterType.h"
#include "game/battle/player/types/IPlayerVehicle.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/services/MobilePostProcessingFeature.h"
#include "game/core/services/NightvisionFeature.h"
#include "game/core/services/quality/IQualitySettingsHandler.h"
#include "game/core/services/quality/QualitySettingsChangedSignal.h"
#include "game/core/ui/UIManager.h"
#include "game/core/util/scene/DeviceUtil.h"
#include "game/core/util/scene/RenderPipelineUtil.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/device/OptimizationConfiguration.h"
#include "game/data/config/sections/ui/UIAndVisualsConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/SettingsData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/tasks/Waits.h"
#include "kit/tween/Tweener.h"
#include "engine/render/MaterialTweens.h"

namespace Game {
namespace {

using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
using Core::RenderPipelineUtil;

constexpr const char* ExposureProperty = "_Exposure";
constexpr const char* GradientProperty = "_GradientDefinition";
constexpr const char* HorizonProperty = "_HorizonOffset";

// Gives a default-constructed section while there is no manager or its initialisation is
// unfinished, so callers need no check of their own.
template <class T> T ConfigOrDefault() {
    ConfigManager* config = ConfigManager::Instance();
    return config && config->InitFinished() ? config->Get<T>() : T{};
}

// The engine's last injected manager.
struct OceanManagerInstance : kit::LoopService {
    explicit OceanManagerInstance(kit::MainLoop&) {}
    engine::Ref<OceanManager> manager;
};

// Tests bits, so a value that combines several flags matches each of them. The level load compares
// whole values instead.
bool Has(LevelEnvironmentType value, LevelEnvironmentType flag) {
    return (static_cast<int32_t>(value) & static_cast<int32_t>(flag)) != 0;
}

} // namespace

OceanManager::OceanManager() = default;

OceanManager::~OceanManager() = default;

// Null without a current main loop, before any manager has been injected, or once the registered
// one has cleared itself.
OceanManager* OceanManager::Instance() {
    kit::MainLoop* loop = kit::MainLoop::Current();
    OceanManagerInstance* instance = loop ? loop->FindService<OceanManagerInstance>() : nullptr;
    return instance ? instance->manager.Get() : nullptr;
}

void OceanManager::Inject(kit::DiContainer& container) {
    // A later manager simply replaces an earlier one here; OnDestroy takes this into account.
    kit::MainLoop::Require().Service<OceanManagerInstance>().manager = this;
    _qualitySettingsHandler = container.TryResolve<Core::IQualitySettingsHandler>();
    if (!_qualitySettingsHandler) {
        _qualitySettingsHandler = &Core::IQualitySettingsHandler::Instance();
    }
    // The bus is required. The UI and data managers may be missing, and the code using them checks
    // for null.
    _bus = &container.Resolve<kit::SignalBus>();
    _uiManager = container.TryResolve<Core::UIManager>();
    _dataManager = container.TryResolve<Data::DataManager>();

    HideAllSets();

    _subscriptions->Add(_bus->Subscribe<LevelLoadRequestSignal>([this](const LevelLoadRequestSignal& signal) {
        // Kept from the request until the next one. A request without chunk data clears it, and
        // the level then counts as Regular.
        _levelRuntimeConfig = signal.MissionChunkData ? signal.MissionChunkData->RuntimeConfig : nullptr;
    }));
    _subscriptions->Add(_bus->Subscribe<LevelLoadCompleteSignal>([this] { OnLevelLoadComplete(); }));
    _subscriptions->Add(_bus->Subscribe<MissionUnloadRequestSignal>([] {
        RenderPipelineUtil::SetRendererFeatureActive<Core::NightvisionFeature>(false);
        RenderPipelineUtil::SetRendererFeatureActive<Core::MobilePostProcessingFeature>(false);
    }));
    _subscriptions->Add(
        _bus->Subscribe<CoreSignals::ApplyBoosterSignal>([this](const CoreSignals::ApplyBoosterSignal& s) {
            if (s.BoosterType() == BoosterType::ThermalVision) {
                SetThermalVisionState(true);
            }
        }));
    _subscriptions->Add(_bus->Subscribe<Weapons::PlayerVehicleInitializedSignal>(
        [this](const Weapons::PlayerVehicleInitializedSignal& s) {
            OnPlayerVehicleInitialized(s.Vehicle ? s.Vehicle->BodyTransform() : nullptr);
        }));
    _subscriptions->Add(_bus->Subscribe<Core::QualitySettingsChangedSignal>([this] {
        // Before the first level there is no ocean to rebuild, so the change is ignored; the level
        // load reads the current quality anyway.
        if (!_levelRuntimeConfig) {
            return;
        }
        if (_levelRuntimeConfig->EnvironmentType() == LevelEnvironmentType::Underwater) {
            SetUnderwater();
        } else {
            SetupOcean();
        }
    }));
    _subscriptions->Add(_bus->Subscribe<Weapons::PlayerVehicleEnvironmentTypeChangedSignal>(
        [this](const Weapons::PlayerVehicleEnvironmentTypeChangedSignal& s) { OnEnvironmentChanged(s.EnvironmentType); }));
    *_quitSubscription = engine::Application::OnQuitting([this] { OnApplicationQuit(); });
}

bool OceanManager::FallbackToAndroidOcean() {
    const auto optimization = ConfigOrDefault<Pellan::PellanKeltaIntegration::Load::OptimizationConfiguration>();
    return FallbackToAndroidOcean(optimization.GlesOceanFallback, optimization.AndroidHighestTierForOceanFallback);
}

bool OceanManager::FallbackToAndroidOcean(bool glesOceanFallback, int32_t highestTierForOceanFallback) {
    if (glesOceanFallback && Core::DeviceUtil::IsUsingOpenGl()) {
        return true;
    }
    // Tiers at or above the threshold fall back: with a threshold of 3, tier 3 takes the cheap
    // ocean and tier 2 does not. OpenGL with the flag set has already returned true, whatever its
    // tier.
    return Core::DeviceUtil::DeviceTier() >= highestTierForOceanFallback;
}

engine::Material* OceanManager::Skybox() {
    // Read from the active render settings on each call, so a skybox changed since the last call
    // is picked up. Callers must handle null.
    _skybox = engine::RenderSettings::Active().skybox.Get();
    return _skybox.Get();
}

void OceanManager::SetSetActive(const std::vector<engine::Ref<engine::GameObject>>& set, bool active) {
    for (const auto& object : set) {
        if (object) {
            object->SetActive(active);
        }
    }
}

// Touches game objects only; the water renderer feature that ShowOceanV3 turns on is left as it
// is.
void OceanManager::HideAllSets() {
    SetSetActive(_iosAssets, false);
    SetSetActive(_androidAssets, false);
    if (_oceanV3) {
        _oceanV3->SetActive(false);
    }
    SetSetActive(_underwaterObjects, false);
}

void OceanManager::SetupOcean() {
    using Q = Core::QualitySettingType;
    // The handler is null only before Inject; that case is treated like the Default quality.
    const Q quality = _qualitySettingsHandler ? _qualitySettingsHandler->CurrentSettingType() : Q::Default;
    switch (quality) {
    case Q::VeryLow:
    case Q::Low:
        SetOcean(OceanType::Low);
        break;
    case Q::Medium:
        // Medium and High show the same ocean object; its shader and the skybox gradient tell them
        // apart.
        if (_waterComponent) {
            _waterComponent->SetAlternativeShader(true);
        }
        SetOcean(OceanType::Medium);
        break;
    case Q::High:
        if (_waterComponent) {
            _waterComponent->SetAlternativeShader(false);
        }
        SetOcean(OceanType::High);
        break;
    case Q::VeryHigh:
    case Q::Ultra:
        SetOcean(OceanType::High);
        break;
    case Q::Default:
        // Without an explicit quality the device decides: Low if it falls back, otherwise Medium.
        // No quality leads to OceanType::Ultra, which takes a direct SetOcean call.
        SetOcean(FallbackToAndroidOcean() ? OceanType::Low : OceanType::Medium);
        break;
    }
}

void OceanManager::SetOcean(OceanType type) {
    engine::Material* skybox = Skybox();
    if (skybox) {
        // Writes the surface horizon for every type, None included. A level that needs another
        // horizon must set it after this call.
        skybox->SetFloat(HorizonProperty, _surfaceHorizon);
    }
    // Hides everything first, the underwater set included, so at most one ocean is visible
    // whichever was shown before.
    HideAllSets();
    switch (type) {
    case OceanType::Ultra:
        SetSetActive(_iosAssets, true);
        if (skybox) {
            skybox->SetVector(GradientProperty, _highHorizonDef);
        }
        break;
    case OceanType::High:
        ShowOceanV3();
        if (skybox) {
            skybox->SetVector(GradientProperty, _highHorizonDef);
        }
        break;
    case OceanType::Medium:
        if (skybox) {
            skybox->SetVector(GradientProperty, _v3HorizonDef);
        }
        ShowOceanV3();
        break;
    case OceanType::Low:
        SetSetActive(_androidAssets, true);
        if (skybox) {
            skybox->SetVector(GradientProperty, _v3HorizonDef);
        }
        break;
    case OceanType::None:
        break;
    }
    CurrenType = type;
    // The refresh is a delayed task, started only while the object is active in the hierarchy.
    if (gameObject()->activeInHierarchy()) {
        RefreshPostProcessing();
    }
}

void OceanManager::ShowOceanV3() {
    if (_oceanV3) {
        _oceanV3->SetActive(true);
    }
    RenderPipelineUtil::SetRendererFeatureActive<engine::WaterRendererFeature>(true);
    // Registered once for the manager's life: registering at every showing
    // (each level and quality change) would pile up handlers that all fire.
    if (_skipBombEventsRegistered || !_uiManager) {
        return;
    }
    // Set before the attempt, so a refused registration is not tried again at the next showing.
    // Without a UI manager the flag stays false and a later call may still register.
    _skipBombEventsRegistered = true;
    using Lumarth::UIFramework::OnScreenEvent;
    try {
        _skipBombEvents->Add(
            _uiManager->AddEventForScreen<Core::UI::ISkipBombingPanel>(OnScreenEvent::Opening, [this] {
                if (_oceanV3) {
                    // Doubles the ocean while the panel is open. Closing writes 1 rather than a
                    // saved value, so the object is expected to have a scale of 1 in the scene.
                    _oceanV3->transform()->SetLocalScale(engine::Vector3(2.0f));
                }
            }));
        _skipBombEvents->Add(
            _uiManager->AddEventForScreen<Core::UI::ISkipBombingPanel>(OnScreenEvent::Closing, [this] {
                if (_oceanV3 && _oceanV3->activeSelf()) {
                    _oceanV3->transform()->SetLocalScale(engine::Vector3(1.0f));
                }
            }));
    } catch (const std::invalid_argument&) {
        // The screen frame refuses an interface no screen answers; the ocean
        // then keeps its size, and the level goes on.
        kit::Log::Warning("OceanManager: no skip-bomb panel is registered; the ocean is not scaled while it is open");
    }
}

// Leaves CurrenType, the horizon and the post-processing alone; after a level load the horizon is
// written by OnLevelLoadComplete.
void OceanManager::SetUnderwater() {
    SetSetActive(_iosAssets, false);
    SetSetActive(_androidAssets, false);
    if (_oceanV3) {
        _oceanV3->SetActive(false);
    }
    SetSetActive(_underwaterObjects, true);
}

void OceanManager::RefreshPostProcessing() {
    _tasks->Run(RefreshPostProcessingAfterDelay(), "OceanManager.RefreshPostProcessing");
}

kit::Task<> OceanManager::RefreshPostProcessingAfterDelay() {
    // Falls back to the global data manager when none was injected. The pointer is held across the
    // wait below, so the data manager must outlive the delay or the task be killed first.
    Data::DataManager* data = _dataManager ? _dataManager : Data::DataManager::Instance();
    if (!data) {
        co_return;
    }
    // With post-processing off in the configuration the feature is not touched at all, neither on
    // nor off.
    if (!ConfigOrDefault<Pellan::PellanKeltaIntegration::Load::UIAndVisualsConfiguration>().UsePostProcessing) {
        co_return;
    }
    co_await kit::Delay(PostProcessingRefreshDelay);
    // The option is read after the wait, so a change made during that second still counts.
    // Overlapping refreshes are harmless to the result, as each writes the option's current value.
    RenderPipelineUtil::SetRendererFeatureActive<Core::MobilePostProcessingFeature>(
        data->Get<Data::SettingsData>().PostprocessingEnabled);
}

void OceanManager::OnLevelLoadComplete() {
    engine::Material* skybox = Skybox();
    // Must come before SetThermalVisionState, which overwrites the exposure. Without a skybox the
    // cache holds 0, which RestoreExposure treats as unusable.
    _cachedSkyBoxExposure = skybox ? skybox->GetFloat(ExposureProperty) : 0.0f;
    const LevelEnvironmentType environment =
        _levelRuntimeConfig ? _levelRuntimeConfig->EnvironmentType() : LevelEnvironmentType::Regular;
    if (environment == LevelEnvironmentType::Underwater) {
        SetUnderwater();
    } else {
        SetupOcean();
    }
    // Has to follow SetupOcean, because SetOcean writes the surface horizon itself. Only a Regular
    // level keeps -0.1; any other environment gets -0.26.
    if (engine::Material* sky = Skybox()) {
        sky->SetFloat(HorizonProperty,
                      environment == LevelEnvironmentType::Regular ? _surfaceHorizon : _underwaterHorizon);
    }
    if (environment == LevelEnvironmentType::NightVision) {
        SetThermalVisionState(false);
    } else {
        // Turns off night vision that may still be on from the level before.
        RenderPipelineUtil::SetRendererFeatureActive<Core::NightvisionFeature>(false);
    }
}

void OceanManager::SetThermalVisionState(bool isThermalBooster) {
    RenderPipelineUtil::SetRendererFeatureActive<Core::NightvisionFeature>(true);
    const Core::NightvisionSettingData& data = isThermalBooster ? _thermalVision : _defaultNightVision;
    if (engine::Material* skybox = Skybox()) {
        // Multiplies the cached exposure and not the current one, so repeated calls do not add up:
        // with 1.2 cached and a multiplier of 0.5 the result is 0.6 every time.
        skybox->SetFloat(ExposureProperty, _cachedSkyBoxExposure * data.SkyboxExposureMultiplier);
    }
    if (auto* feature = RenderPipelineUtil::GetRendererFeature<Core::NightvisionFeature>()) {
        feature->Settings.Noise = data.NoiseSettings;
        feature->Settings.Power = data.Power;
        feature->Settings.ColorMultiplier = data.ColorMultiplier;
        feature->Settings.EffectColor = data.EffectColor;
    }
    // Only the booster changes the ship's emission; a night vision level leaves it as it is.
    if (isThermalBooster && _bus) {
        _bus->Fire(Core::SetShipEmission(data.ShipEmissionMultiplier));
    }
}

void OceanManager::OnEnvironmentChanged(LevelEnvironmentType environment) {
    // Finishes a running tween first, so two tweens never write the horizon at the same time.
    if (_skyboxSeq.IsActive()) {
        _skyboxSeq.Complete();
    }
    const bool underwater = Has(environment, LevelEnvironmentType::Underwater);
    _skyboxSeq = engine::MaterialTweens::DOFloat(Skybox(), HorizonProperty,
                                                 underwater ? _underwaterHorizon : _surfaceHorizon,
                                                 HorizonTweenDuration);
    // Sent for every change to an environment without the Underwater flag, whatever the
    // environment was before.
    if (!underwater && _bus) {
        _bus->Fire(Weapons::RequestPeriscopeWetnessSignal(PeriscopeWetnessDuration));
    }
}

void OceanManager::OnPlayerVehicleInitialized(engine::Transform* vehicle) {
    // Needs both the UseOceanV3 option and a device that falls back; otherwise the cheap ocean
    // stays where the scene put it.
    if (!vehicle ||
        !ConfigOrDefault<Pellan::PellanKeltaIntegration::Load::OptimizationConfiguration>().UseOceanV3 ||
        !FallbackToAndroidOcean()) {
        return;
    }
    const engine::Vector3 at = vehicle->position();
    for (const auto& object : _androidAssets) {
        if (object) {
            const engine::Vector3 own = object->transform()->position();
            // Centres the cheap ocean on the vehicle once, keeping its own height: a vehicle at
            // (120, 3, -40) and an object at height -0.5 give (120, -0.5, -40). It does not follow
            // the vehicle afterwards.
            object->transform()->SetPosition(engine::Vector3(at.x, own.y, at.z));
        }
    }
}

void OceanManager::RestoreExposure(float floor) {
    if (engine::Material* skybox = Skybox()) {
        // With a floor of 0 only a cached value of exactly 0 is replaced by 1; with a positive
        // floor anything below it is. A cached 0.1 is therefore written back as 0.1 by OnDisable
        // but as 1 by OnDestroy, which passes 0.2.
        const bool unusable = floor > 0.0f ? _cachedSkyBoxExposure < floor : _cachedSkyBoxExposure == 0.0f;
        skybox->SetFloat(ExposureProperty, unusable ? 1.0f : _cachedSkyBoxExposure);
    }
}

void OceanManager::OnDisable() {
    RestoreExposure(0.0f);
}

void OceanManager::OnApplicationQuit() {
    RestoreExposure(0.0f);
    RenderPipelineUtil::SetRendererFeatureActive<Core::NightvisionFeature>(false);
}

void OceanManager::OnDestroy() {
    // Subscriptions go first, so no signal reaches the manager while the rest is taken down.
    _subscriptions->Clear();
    _quitSubscription->Dispose();
    RestoreExposure(0.2f);
    _skipBombEvents->Clear();
    // Ends a post-processing refresh still waiting out its delay, which would otherwise resume
    // after the manager is gone.
    _tasks->KillAll();
    // Clears the entry only if it still refers to this manager, so destroying an old one does not
    // unregister its successor. Instance() is null without a main loop, so Require is reached only
    // when there is one.
    if (OceanManager::Instance() == this) {
        kit::MainLoop::Require().Service<OceanManagerInstance>().manager = nullptr;
    }
}

} // namespace Game
