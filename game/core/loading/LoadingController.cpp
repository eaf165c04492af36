#include "game/core/loading/LoadingController.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "backends/publisher/IPublisherSdk.h"
#include "engine/device/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/core/flow/GameFlowManager.h"
#include "game/core/flow/GameSceneManager.h"
#include "game/core/services/NightvisionFeature.h"
#include "game/core/ui/FadePopupProperties.h"
#include "game/core/ui/IFadePanel.h"
#include "game/core/ui/UIManager.h"
#include "game/core/util/scene/RenderPipelineUtil.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/player/DataManager.h"
#include "game/online/performance/ScenePerformanceManager.h"
#include "game/online/update/IForcedUpdateHandler.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"

namespace Game::Core {
namespace {

constexpr double ContextDelay = 0.1;
constexpr double TitleSceneDelay = 0.2;
constexpr float FadeDuration = 0.1f;
// Ten steps of 0.05 do not add up to exactly 0.5 in float; the cap must
// still count as reached so the bar stops one step above it.
constexpr float CapTolerance = 1e-4f;

} // namespace

LoadingController::LoadingController() = default;
LoadingController::LoadingController(const LoadingController& other)
    : engine::MonoBehaviour(other), kit::IInjectable(other), IInitializableAfterConfig(other),
      IInitializableAfterAll(other), _sceneContext(other._sceneContext) {}
LoadingController::~LoadingController() = default;

void LoadingController::SetSceneContext(engine::GameObject* sceneContext) {
    _sceneContext = sceneContext;
}

void LoadingController::Inject(kit::DiContainer& container) {
    _gameSceneManager = &container.Resolve<GameSceneManager>();
    _performanceManager = &container.Resolve<GameFlow::ScenePerformanceManager>();
    // A build without the player data bound holds the bar at its data stage.
    _dataManager = container.TryResolve<Data::DataManager>();
    _forcedUpdateHandler = &container.Resolve<Online::IForcedUpdateHandler>();
    _uiManager = &container.Resolve<UIManager>();
    _gameFlowManager = &container.Resolve<GameFlowManager>();
    _sdk = container.TryResolve<backends::IPublisherSdk>();
}

void LoadingController::Awake() {
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    _configReady = false;
    RenderPipelineUtil::SetRendererFeatureActive<NightvisionFeature>(false);
}

void LoadingController::Start() {
    _loadingProgress = 0.0f;
    *_tasks = std::make_unique<kit::TaskGroup>();
    (*_tasks)->Run(InitialLoad(), "LoadingController.InitialLoad");
}

void LoadingController::OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager&) {
    _configReady = true;
    InitializeExceptionLogging();
}

void LoadingController::OnAllInitFinished() {
    _allInitFinished = true;
    if (_sdk && _sdk->IsRemoteSettingsTimedOut()) {
        kit::Log::Error("SN Timed Out!");
    }
}

void LoadingController::InitializeExceptionLogging() {
    // Our engine's log is never switched off, exceptions included, so the
    // remote switch that turns exception logging back on has nothing to do.
}

kit::Task<> LoadingController::WaitForTask(float finalProgress, std::function<bool()> isComplete) {
    while (!isComplete()) {
        co_await kit::Delay(StepInterval);
        if (_loadingProgress <= finalProgress + CapTolerance) {
            _loadingProgress += LoadPercentPerStep;
        }
    }
    _loadingProgress = finalProgress;
}

kit::Task<> LoadingController::InitialLoad() {
    co_await kit::Delay(ContextDelay);
    if (engine::GameObject* context = _sceneContext.Get()) {
        context->SetActive(true);
    }
    // The context builds the containers when it starts, on the next frame,
    // and injects this controller then.
    auto injected = [this] { return _gameSceneManager != nullptr; };
    co_await kit::WaitUntil(injected);
    _performanceManager->SceneLoaded(SceneType::Loader);
    co_await kit::NextFrame();

    kit::Task<> config = WaitForTask(0.5f, [this] { return _configReady; });
    co_await config;
    Data::DataManager* data = _dataManager;
    kit::Task<> playerData = WaitForTask(0.9f, [data] { return data && data->Initialized().Value(); });
    co_await playerData;
    kit::Task<> allReady = WaitForTask(1.0f, [this] { return _allInitFinished; });
    co_await allReady;

    _gameSceneManager->StartLoadingSceneAsync(SceneType::Menu, engine::LoadSceneMode::Single);
    kit::Task<> versionCheck = _forcedUpdateHandler->CheckVersion();
    co_await versionCheck;
    co_await kit::Delay(TitleSceneDelay);
    (*_tasks)->Run(LoadGameScene(), "LoadingController.LoadGameScene");
}

kit::Task<> LoadingController::LoadGameScene() {
    auto properties = std::make_shared<Menus::FadePopupProperties>();
    properties->ShowDuration = FadeDuration;
    auto opened = std::make_shared<bool>(false);
    properties->OnOpened = [opened] { *opened = true; };
    try {
        _uiManager->Open<Menus::IFadePanel>(properties);
    } catch (const std::invalid_argument& error) {
        // Without the panel the title scene still comes, unfaded.
        kit::Log::Error(error.what());
        *opened = true;
    }
    auto isOpened = [opened] { return *opened; };
    co_await kit::WaitUntil(isOpened);
    _performanceManager->SceneWillUnload(SceneType::Loader);
    // The fade panel stays open: the game flow closes it once it has
    // announced the title scene. The activation belongs to the scene
    // manager, not to this scene, which the title scene replaces.
    _gameSceneManager->StartActivate(_gameFlowManager->TitleScene(), engine::LoadSceneMode::Additive);
}

} // namespace Game::Core
