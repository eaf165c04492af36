#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/core/flow/types/CoreFlowFwd.h"
#include "game/core/flow/types/MissionProgressType.h"
#include "game/core/flow/types/SceneType.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "game/data/player/IGameFlowProgression.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/reactive/ReactiveProperty.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TasksFwd.h"

namespace backends {
class IPublisherSdk;
}
namespace Pellan::PellanKeltaIntegration {
class PKAdsManager;
namespace RemoteConfig {
class ConfigManager;
}
} // namespace Pellan::PellanKeltaIntegration
namespace Game::Data {
class DataManager;
}
namespace Game::GameFlow {
class ScenePerformanceManager;
}
namespace Game::Menus {
class FadePopupProperties;
}

namespace Game::Core {

class GameSceneManager;
class InitializablesManager;
class UIManager;

// Owns every change of scene and the progression the player is in. Every
// change runs the same way: block input, fade in, activate the scene, point
// the registry's latest scope at it, announce it with SceneChangedSignal,
// fade out, unblock. Scene-specific work is handed over by signals.
//
// The flows are not serialised against each other: the fade panel (a second
// FadeIn returns at once) and the input-block set (this manager is one
// requester, however often it blocks) keep overlapping transitions harmless.
// A flow runs as a task owned by the manager and dies with it; an exception
// ends that flow and is logged as an unobserved task exception.
class GameFlowManager final : public IInitializableAfterAll, public Data::IGameFlowProgression, public kit::IDisposable {
public:
    enum class InterPlacement : int32_t { PreLevel = 0, Restart = 1, PostLevel = 2 };

    static constexpr float FadeDuration = 0.3f;

    GameFlowManager();
    ~GameFlowManager() override;
    GameFlowManager(const GameFlowManager&) = delete;
    GameFlowManager& operator=(const GameFlowManager&) = delete;

    void Inject(kit::DiContainer& container);
    // Starts the game: the title scene once the loader has activated it, or
    // the tutorial mission at once on a first run when the configuration
    // asks for it.
    void OnAllInitFinished() override;
    void Dispose() override;

    const kit::IReadOnlyReactiveProperty<MissionProgressType>& CurrentProgression() const override {
        return _currentProgression;
    }
    // Fleet once the fleet mode is unlocked, else Menu. Reads the
    // configuration: only after its start-up.
    SceneType TitleScene() const;
    // Fires MissionProgressTypeChangedSignal when the value changes.
    void SetProgression(MissionProgressType type);

    // Runs a battle scene: Mission or Fleet.
    kit::Task<> StartGameplayScene(SceneType sceneType);
    // Switches to `current`; nothing at all when it is already active.
    kit::Task<> LoadScene(SceneType current, bool withFade);
    // Opens the fade panel; at once when it is open. Waits for its opened
    // callback at most duration + 0.1 s of scaled time.
    kit::Task<> FadeIn(float duration);
    // Closes the fade panel; at once when it is not open. Waits for its
    // closed callback at most 1 s of scaled time.
    kit::Task<> FadeOut();

private:
    kit::Task<> InitializeAsync(bool openMissionDirectly);
    void Subscribe();
    void OnMissionStartRequested(const IMissionStartRequest& request);
    kit::Task<> OnMissionEnded(std::shared_ptr<const MissionEndedSignal> signal);
    kit::Task<> OnMenuScreenOpening();
    bool ShouldShowMetaAfterMission();
    kit::Task<> OpenFourXModeAsync();
    kit::Task<> CloseFourXModeAsync();
    kit::Task<> WaitForMissionSceneInit();
    kit::Task<> TryShowInter(InterPlacement placement);
    // False, logged once, when the build has no fade panel registered.
    bool HasFadePanel();
    bool IsFadePanelOpen();
    void UpdateLatestScope(SceneType scene);
    void Run(kit::Task<>&& flow, const char* name);
    void BlockInput();
    void UnblockInput();

    kit::SignalBus* _bus = nullptr;
    GameSceneManager* _sceneManager = nullptr;
    UIManager* _uiManager = nullptr;
    Pellan::PellanKeltaIntegration::PKAdsManager* _adsManager = nullptr;
    GameFlow::ScenePerformanceManager* _performanceManager = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _configManager = nullptr;
    Data::DataManager* _dataManager = nullptr;
    backends::IPublisherSdk* _sdk = nullptr;

    kit::ReactiveProperty<MissionProgressType> _currentProgression{MissionProgressType::Regular};
    bool _missingFadePanelLogged = false;
    kit::CompositeDisposable _disposables;
    std::unique_ptr<kit::TaskGroup> _flows;
};

} // namespace Game::Core
