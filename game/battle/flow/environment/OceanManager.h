#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/render/RenderFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "engine/scene/Transient.h"
#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/core/services/NightvisionSettingData.h"
#include "kit/core/Disposable.h"
#include "kit/di/IInjectable.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tween/Tween.h"

namespace Game::Core {
class IQualitySettingsHandler;
class UIManager;
} // namespace Game::Core

namespace Game::Data {
class DataManager;
}

namespace engine {
class Water;
}

namespace Game {

// Chooses the ocean drawn (by the device's quality, or the underwater set),
// the skybox's horizon and exposure and the screen-wide effects (night
// vision, its thermal booster variant, the mobile post-processing) for each
// level of the mission scene.
class OceanManager : public engine::MonoBehaviour, public kit::IInjectable {
public:
    enum class OceanType : int32_t { None = 0, Ultra = 1, High = 2, Medium = 3, Low = 4 };

    // Skybox horizon offsets.
    static constexpr float _underwaterHorizon = -0.26f;
    static constexpr float _surfaceHorizon = -0.1f;
    // Seconds before the post-processing follows the player's option.
    static constexpr float PostProcessingRefreshDelay = 1.0f;
    static constexpr float HorizonTweenDuration = 0.01f;
    static constexpr float PeriscopeWetnessDuration = 4.0f;

    OceanManager();
    ~OceanManager() override;

    void Inject(kit::DiContainer& container) override;

    void SetOcean(OceanType type);
    void SetupOcean();
    void SetUnderwater();
    void SetThermalVisionState(bool isThermalBooster);
    // Weak or OpenGL devices take the cheap ocean.
    static bool FallbackToAndroidOcean();
    static bool FallbackToAndroidOcean(bool glesOceanFallback, int32_t highestTierForOceanFallback);

    // The last injected manager (the debug page's way in); null without one.
    static OceanManager* Instance();
    OceanType CurrenType = OceanType::None;

    // Scene data.
    std::vector<engine::Ref<engine::GameObject>> _iosAssets;
    std::vector<engine::Ref<engine::GameObject>> _androidAssets;
    engine::Ref<engine::GameObject> _oceanV3;
    std::vector<engine::Ref<engine::GameObject>> _underwaterObjects;
    engine::Ref<engine::Water> _waterComponent;
    Core::NightvisionSettingData _defaultNightVision;
    Core::NightvisionSettingData _thermalVision;
    engine::Vector4 _highHorizonDef{0.29f, 0.33f, 0.0f, 0.0f};
    engine::Vector4 _v3HorizonDef{-0.05f, 0.6f, 0.0f, 0.0f};

    float cachedSkyBoxExposure() const { return _cachedSkyBoxExposure; }
    const std::shared_ptr<LevelRuntimeConfig>& levelRuntimeConfig() const { return _levelRuntimeConfig; }

protected:
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit();

private:
    void ShowOceanV3();
    void SetSetActive(const std::vector<engine::Ref<engine::GameObject>>& set, bool active);
    void HideAllSets();
    void RefreshPostProcessing();
    kit::Task<> RefreshPostProcessingAfterDelay();
    void OnLevelLoadComplete();
    void OnEnvironmentChanged(LevelEnvironmentType environment);
    void OnPlayerVehicleInitialized(engine::Transform* vehicle);
    engine::Material* Skybox();
    void RestoreExposure(float floor);

    Core::IQualitySettingsHandler* _qualitySettingsHandler = nullptr;
    kit::SignalBus* _bus = nullptr;
    Core::UIManager* _uiManager = nullptr;
    Data::DataManager* _dataManager = nullptr;
    engine::Ref<engine::Material> _skybox;
    std::shared_ptr<LevelRuntimeConfig> _levelRuntimeConfig;
    float _cachedSkyBoxExposure = 0.0f;
    kit::Tween _skyboxSeq;
    engine::Transient<kit::CompositeDisposable> _subscriptions;
    // The skip-bomb panel's two events, made once: the ocean is shown again
    // at every level and quality change.
    engine::Transient<kit::CompositeDisposable> _skipBombEvents;
    bool _skipBombEventsRegistered = false;
    engine::Transient<kit::Disposable> _quitSubscription;
    engine::Transient<kit::TaskGroup> _tasks;
};

} // namespace Game
