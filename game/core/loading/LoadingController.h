#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "engine/scene/Transient.h"
#include "game/core/startup/IInitializableAfter.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "kit/di/IInjectable.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TasksFwd.h"

namespace backends {
class IPublisherSdk;
}
namespace Game::Data {
class DataManager;
}
namespace Game::GameFlow {
class ScenePerformanceManager;
}
namespace Game::Online {
class IForcedUpdateHandler;
}

namespace Game::Core {

class GameFlowManager;
class GameSceneManager;
class UIManager;

// The loader scene's sequence: 0.1 s after the scene opens it switches on
// the scene's context (which builds the project and loading containers),
// shows the start-up's progress, preloads the menu, runs the forced-update
// check and hands over to the title scene behind the fade panel. Nothing in
// it times out: a start-up source that never finishes keeps the loader on
// screen.
//
// LoadingProgress grows by LoadPercentPerStep every 0.1 s while a stage
// lasts, passes the stage's cap by at most one step, and is set to the cap
// exactly when the stage completes: 0.5 once the configuration is ready, 0.9
// once the player data is, 1.0 once every after-all listener has run.
class LoadingController final : public engine::MonoBehaviour,
                                public kit::IInjectable,
                                public IInitializableAfterConfig,
                                public IInitializableAfterAll {
public:
    static constexpr float LoadPercentPerStep = 0.05f;
    static constexpr double StepInterval = 0.1;

    LoadingController();
    LoadingController(const LoadingController& other);
    ~LoadingController() override;

    // The scene's context object, inactive in the scene until the sequence
    // switches it on.
    void SetSceneContext(engine::GameObject* sceneContext);

    void Inject(kit::DiContainer& container) override;
    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& source) override;
    void OnAllInitFinished() override;

    float LoadingProgress() const { return _loadingProgress; }

    // One stage of the bar; see the class comment.
    kit::Task<> WaitForTask(float finalProgress, std::function<bool()> isComplete);

protected:
    void Awake() override;
    void Start() override;

private:
    kit::Task<> InitialLoad();
    kit::Task<> LoadGameScene();
    void InitializeExceptionLogging();

    engine::Ref<engine::GameObject> _sceneContext;
    GameSceneManager* _gameSceneManager = nullptr;
    GameFlow::ScenePerformanceManager* _performanceManager = nullptr;
    Data::DataManager* _dataManager = nullptr;
    Online::IForcedUpdateHandler* _forcedUpdateHandler = nullptr;
    UIManager* _uiManager = nullptr;
    GameFlowManager* _gameFlowManager = nullptr;
    backends::IPublisherSdk* _sdk = nullptr;

    bool _configReady = false;
    bool _allInitFinished = false;
    float _loadingProgress = 0.0f;
    engine::Transient<std::unique_ptr<kit::TaskGroup>> _tasks;
};

} // namespace Game::Core
