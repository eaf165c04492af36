/*
 * Turns gameplay signals, screen openings and the end of start-up into coroutine flows that move
 * the player between scenes. OnAllInitFinished launches InitializeAsync, which waits for the first
 * scene and only then calls Subscribe, so no request is handled before that point. Handlers pass
 * their work to Run, and the flows share LoadScene, FadeIn, FadeOut and TryShowInter as building
 * blocks. _currentProgression links them: the 4X flows set it, and it shapes both the mission
 * request and the scene shown after a mission. Inject must come first, because the required
 * pointers it fills are used without a check.
 */
#include "game/core/flow/GameFlowManager.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "backends/publisher/IPublisherSdk.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/battle/flow/types/MissionResultData.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/containers/SignalBusExtensions.h"
#include "game/core/flow/GameSceneManager.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/flow/types/IMissionStartRequest.h"
#include "game/core/startup/InitializablesManager.h"
#include "game/core/ui/FadePopupProperties.h"
#include "game/core/ui/IArmoryScreen.h"
#include "game/core/ui/IFadePanel.h"
#include "game/core/ui/IFleetManagementScreen.h"
#include "game/core/ui/IMenuScreen.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/ads/CustomAdsConfig.h"
#include "game/data/config/sections/fleet/FleetConfiguration.h"
#include "game/data/config/sections/gameplay/CoreGameConfiguration.h"
#include "game/data/config/sections/progression/PortsConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/TransientData.h"
#include "game/modes/fleet/types/FleetSignals.h"
#include "game/modes/fourx/types/FourXSignals.h"
#include "game/online/ads/AdSignals.h"
#include "game/online/ads/PKAdsManager.h"
#include "game/online/crosspromo/CrossPromo.h"
#include "game/online/performance/ScenePerformanceManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"

namespace Game::Core {
namespace {

using Lumarth::UIFramework::OnScreenEvent;
using Lumarth::UIFramework::ScreenState;
using Pellan::PellanKeltaIntegration::AdResultSignal;
using Pellan::PellanKeltaIntegration::EAdsPlacementType;
using Pellan::PellanKeltaIntegration::Load::CoreGameConfiguration;
using Pellan::PellanKeltaIntegration::Load::CustomAdsConfig;
using Pellan::PellanKeltaIntegration::Load::FleetConfiguration;
using Pellan::PellanKeltaIntegration::Load::PortsConfiguration;

constexpr float FadeOutLimit = 1.0f;
// Added to the fade duration to limit the wait for the opened callback: FadeIn(0.3) goes on after
// 0.3 + 0.1 = 0.4 seconds at the latest.
constexpr float FadeInGrace = 0.1f;
// Seconds a mission start is held back, chosen by TitleScene: 2.0 while it is Menu, 0.2 once it is
// Fleet. A fleet battle skips this delay.
constexpr double TitleSceneWaitMenu = 2.0;
constexpr double TitleSceneWaitFleet = 0.2;
// Seconds between the 4X scene's load and its fade-out, so the panel still covers the scene's
// first moments.
constexpr double FourXSettleDelay = 0.15;

// A screen this build has no template for never opens, so there is nothing
// to follow; the UI manager refuses to name it.
template <class TScreen>
void ListenToOpening(UIManager& ui, kit::CompositeDisposable& disposables, std::function<void()> handler) {
    // Caught here, per screen, so Subscribe carries on with the remaining screens; otherwise one
    // absent screen would cut off the registrations after it.
    try {
        disposables.Add(ui.AddEventForScreen<TScreen>(OnScreenEvent::Opening, std::move(handler)));
    } catch (const std::invalid_argument& error) {
        kit::Log::Warning(std::string("GameFlowManager: ") + error.what());
    }
}

// A wait on a flag that gives up after `limit` seconds of scaled frame time.
kit::ConditionWait WaitForFlagOrTime(std::shared_ptr<bool> flag, double limit) {
    // Read when the wait is made, not at its first poll. A wait made at time 10.0 with a limit of
    // 0.4 ends when the flag is set or the time reaches 10.4.
    const double start = engine::Time::time();
    return kit::WaitUntil(
        [flag = std::move(flag), start, limit] { return *flag || engine::Time::time() - start >= limit; });
}

} // namespace

GameFlowManager::GameFlowManager() : _flows(std::make_unique<kit::TaskGroup>()) {}

// Defined here because destroying the unique_ptr needs the complete TaskGroup, whose header is
// included in this file only.
GameFlowManager::~GameFlowManager() = default;

void GameFlowManager::Inject(kit::DiContainer& container) {
    // The required services are kept as plain pointers, so they must outlive every flow that runs
    // here.
    _bus = &container.Resolve<kit::SignalBus>();
    _sceneManager = &container.Resolve<GameSceneManager>();
    _uiManager = &container.Resolve<UIManager>();
    _adsManager = &container.Resolve<Pellan::PellanKeltaIntegration::PKAdsManager>();
    _performanceManager = &container.Resolve<GameFlow::ScenePerformanceManager>();
    _configManager = &container.Resolve<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>();
    // Until the player data is bound in every build, the flow runs without
    // it: no first-run shortcut and no transient flags.
    _dataManager = container.TryResolve<Data::DataManager>();
    // May be null, like the player data; InitializeAsync tests it before use.
    _sdk = container.TryResolve<backends::IPublisherSdk>();
}

void GameFlowManager::Dispose() {
    // Subscriptions go before the flows, so no signal can start a new flow once the running ones
    // are killed.
    _disposables.Clear();
    _flows->KillAll();
}

SceneType GameFlowManager::TitleScene() const {
    // Asked on every call rather than kept, so callers follow a fleet unlock that happens while
    // the game is running.
    return _configManager->Get<FleetConfiguration>().IsUnlocked() ? SceneType::Fleet : SceneType::Menu;
}

void GameFlowManager::SetProgression(MissionProgressType type) {
    // Setting the same value again fires nothing, so a handler can take the signal as a real
    // change.
    if (_currentProgression.Value() == type) {
        return;
    }
    // Written before the signal, so a handler that reads CurrentProgression already sees the new
    // value.
    _currentProgression.SetValue(type);
    _bus->Fire(MissionProgressTypeChangedSignal(type));
}

// The direct start needs the configuration flag, bound player data and level 0 together. A player
// at level 1, or a build without player data, goes to the title scene.
void GameFlowManager::OnAllInitFinished() {
    // Devices must not rotate the game to portrait; the headless engine has
    // no screen orientation, so there is nothing to switch off here.
    const bool openMissionDirectly = _configManager->Get<CoreGameConfiguration>().ShouldDirectlyStartTutorialLevel &&
                                     _dataManager && _dataManager->CurrentLevel() == 0;
    Run(InitializeAsync(openMissionDirectly), "GameFlow.Initialize");
}

kit::Task<> GameFlowManager::InitializeAsync(bool openMissionDirectly) {
    // Sampled before any wait: the checks further down ask where the game started, not where it is
    // by then.
    const SceneType activeScene = _sceneManager->GetActiveSceneFromManager();
    if (activeScene != SceneType::Loader) {
        // Started from another scene than the loader, as in the editor.
        // The scene manager took the engine's active scene as ActiveScene
        // when its start-up finished, so it already names this one.
        openMissionDirectly = false;
        co_await kit::DelayFrame(3);
    } else {
        // The loader activates the title scene and nothing else, so the first
        // scene after it is the title scene. Waiting for that instead of
        // comparing with TitleScene leaves the fleet's unlock question until
        // the player's progress can answer it.
        GameSceneManager* scenes = _sceneManager;
        auto titleActive = [scenes] { return scenes->ActiveScene().Value() != SceneType::Loader; };
        co_await kit::WaitUntil(titleActive);
    }
    co_await kit::WaitForEndOfFrame();
    // Left until the first scene is active, so a signal fired during loading cannot start a
    // transition on top of it.
    Subscribe();

    if (openMissionDirectly && activeScene != SceneType::Mission) {
        // Runs as a flow of its own while this one ends. The title scene is not announced on this
        // path; LoadScene inside StartGameplayScene announces the mission instead.
        Run(StartGameplayScene(SceneType::Mission), "GameFlow.StartGameplayScene");
        co_return;
    }
    // Read again because the loader path has moved on: activeScene still says Loader while the
    // engine is in the title scene.
    const SceneType current = _sceneManager->GetActiveSceneFromManager();
    // The scope moves before the signal goes out, so handlers of SceneChangedSignal find the new
    // scene's scope as the latest.
    UpdateLatestScope(current);
    _bus->Fire(SceneChangedSignal(current, SceneType::Loader));
    _performanceManager->SceneLoaded(current);
    // A game started straight in the mission scene has no title screen to ask for.
    if (activeScene != SceneType::Mission) {
        _bus->Fire(ShowTitleScreenRequestSignal{});
    }
    // The loader left the fade panel open.
    co_await FadeOut();
    if (_sdk) {
        _sdk->NotifyGameInteractive();
    }
}

void GameFlowManager::Subscribe() {
    _disposables.Add(_bus->Subscribe<IMissionStartRequest>(
        [this](const IMissionStartRequest& request) { OnMissionStartRequested(request); }));
    _disposables.Add(_bus->Subscribe<PortButtonPressedSignal>(
        [this] { Run(LoadScene(SceneType::Meta, true), "GameFlow.LoadScene"); }));
    _disposables.Add(_bus->Subscribe<MissionEndedSignal>([this](const MissionEndedSignal& signal) {
        // The signal is copied to shared storage because the flow runs on for many frames after
        // the handler, and the reference it was given, are gone.
        Run(OnMissionEnded(std::make_shared<const MissionEndedSignal>(signal)), "GameFlow.OnMissionEnded");
    }));
    _disposables.Add(_bus->Subscribe<MissionRestartSignal>(
        [this] { Run(TryShowInter(InterPlacement::Restart), "GameFlow.TryShowInter"); }));
    _disposables.Add(_bus->Subscribe<FourX::FourXModeOpenRequestSignal>(
        [this] { Run(OpenFourXModeAsync(), "GameFlow.OpenFourXMode"); }));
    _disposables.Add(_bus->Subscribe<FourX::FourXModeUnloadSignal>(
        [this] { Run(CloseFourXModeAsync(), "GameFlow.CloseFourXMode"); }));
    ListenToOpening<IMenuScreen>(*_uiManager, _disposables,
                                 [this] { Run(OnMenuScreenOpening(), "GameFlow.MenuOpening"); });
    ListenToOpening<IArmoryScreen>(*_uiManager, _disposables,
                                   [this] { Run(LoadScene(SceneType::Menu, true), "GameFlow.LoadScene"); });
    ListenToOpening<Fleet::IFleetManagementScreen>(
        *_uiManager, _disposables, [this] { Run(LoadScene(SceneType::Fleet, true), "GameFlow.LoadScene"); });
}

kit::Task<> GameFlowManager::OnMenuScreenOpening() {
    // One frame is left so that an armory opened together with the menu is seen as open. The
    // armory's own handler loads Menu; loading the title scene as well could put Fleet in its
    // place.
    co_await kit::NextFrame();
    if (!_uiManager->IsOpen<IArmoryScreen>()) {
        kit::Task<> load = LoadScene(TitleScene(), true);
        co_await load;
    }
}

void GameFlowManager::OnMissionStartRequested(const IMissionStartRequest& request) {
    // The request is read only during this call, so it needs no copy. A type without a case
    // changes no scene and is logged by its number.
    switch (request.MissionType()) {
    case MissionGameplayType::FleetBattle:
        Run(StartGameplayScene(SceneType::Fleet), "GameFlow.StartGameplayScene");
        return;
    case MissionGameplayType::FirstPersonBattle:
        Run(StartGameplayScene(SceneType::Mission), "GameFlow.StartGameplayScene");
        return;
    }
    kit::Log::Warning("Scene is not implemented for gameplay type: (" +
                      std::to_string(static_cast<int32_t>(request.MissionType())) + ")");
}

kit::Task<> GameFlowManager::StartGameplayScene(SceneType sceneType) {
    Pellan::Utils::PellanKeltaIntegration::CrossPromo::CountGamesStarted();
    BlockInput();
    _bus->Fire(GameplayWillStartSignal{});
    if (sceneType == SceneType::Mission) {
        co_await kit::Delay(TitleScene() == SceneType::Menu ? TitleSceneWaitMenu : TitleSceneWaitFleet);
    }
    // The ad runs without this manager's input block, which is taken again before the fade starts.
    UnblockInput();
    kit::Task<> preLevel = TryShowInter(InterPlacement::PreLevel);
    co_await preLevel;
    BlockInput();
    kit::Task<> fadeIn = FadeIn(FadeDuration);
    co_await fadeIn;
    // No fade inside LoadScene: this flow has already faded in, and the panel must stay until the
    // mission has been built below.
    kit::Task<> load = LoadScene(sceneType, false);
    co_await load;
    co_await kit::NextFrame();
    if (sceneType == SceneType::Mission) {
        // The progression is read after the ad and the load, so the mission gets the value that
        // holds when it is built.
        const MissionLoadRequestSignal request(_currentProgression.Value());
        kit::Task<MissionLoadCompleteSignal> loaded =
            SignalBusExtensions::FireAndSubscribe<MissionLoadRequestSignal, MissionLoadCompleteSignal>(*_bus, request,
                                                                                                       false);
        co_await loaded;
    }
    // Unlike the mission, the fleet battle is only told to open; the fade-out does not wait for an
    // answer.
    if (sceneType == SceneType::Fleet) {
        _bus->Fire(Fleet::FleetSignals::FleetBattleOpenRequestSignal{});
    }
    kit::Task<> fadeOut = FadeOut();
    co_await fadeOut;
    UnblockInput();
}

kit::Task<> GameFlowManager::LoadScene(SceneType current, bool withFade) {
    const SceneType activeScene = _sceneManager->ActiveScene().Value();
    // Returning before BlockInput leaves nothing to undo, and no signal is fired.
    if (activeScene == current) {
        co_return;
    }
    // Told while the old scene is still the current one, ahead of the fade and the activation.
    _performanceManager->SceneWillUnload(activeScene);
    BlockInput();
    if (withFade) {
        kit::Task<> fadeIn = FadeIn(FadeDuration);
        co_await fadeIn;
    }
    kit::Task<> activation = _sceneManager->Activate(current, engine::LoadSceneMode::Additive);
    co_await activation;
    _performanceManager->SceneLoaded(current);
    // The mission scene counts as ready only when its own start-up is done; announcing it earlier
    // would let handlers of SceneChangedSignal meet a half-built mission.
    if (current == SceneType::Mission) {
        kit::Task<> missionInit = WaitForMissionSceneInit();
        co_await missionInit;
    }
    // With the fleet unlocked, TitleScene is Fleet, yet Menu still asks for the title screen.
    // Meta, Mission and the 4X scene do not.
    if (current == TitleScene() || current == SceneType::Menu) {
        _bus->Fire(ShowTitleScreenRequestSignal{});
    }
    UpdateLatestScope(current);
    // The second value is the scene being left, sampled before the activation replaced it.
    _bus->Fire(SceneChangedSignal(current, activeScene));
    if (withFade) {
        kit::Task<> fadeOut = FadeOut();
        co_await fadeOut;
    }
    UnblockInput();
}

kit::Task<> GameFlowManager::WaitForMissionSceneInit() {
    // Looked up at every poll rather than kept: the menu scene's single-mode
    // activation unloads the mission scene with its container, and the next
    // mission brings a new one.
    auto allFinished = [] {
        InitializablesManager* manager = nullptr;
        // The lookup fails while no mission container exists, and the && then keeps the null
        // manager from being used.
        return PKSceneContext::TryResolveUsingDi(SceneContextType::Mission, manager) && manager->AllInitFinished();
    };
    co_await kit::WaitUntil(allFinished);
}

kit::Task<> GameFlowManager::OnMissionEnded(std::shared_ptr<const MissionEndedSignal> signal) {
    BlockInput();
    kit::Task<> fadeIn = FadeIn(FadeDuration);
    co_await fadeIn;
    _bus->Fire(MissionUnloadRequestSignal{});

    // A signal without a result counts as a failed mission.
    const bool success = signal->MissionResult && signal->MissionResult->MissionSuccess;
    const bool showArmory = _dataManager && _dataManager->Get<Data::TransientData>().ShowArmory;
    SceneType sceneToShow = SceneType::Menu;
    if (_currentProgression.Value() == MissionProgressType::FourXMap) {
        sceneToShow = SceneType::FourXMode;
    } else {
        // Asked whatever the armory flag says: it consumes the meta flag.
        const bool showMeta = ShouldShowMetaAfterMission();
        if (showArmory || showMeta) {
            // Meta wins over the armory. The armory flag alone leads to Menu, the scene its screen
            // belongs to, and with neither flag the title scene is shown.
            sceneToShow = showMeta ? SceneType::Meta : SceneType::Menu;
        } else {
            sceneToShow = TitleScene();
        }
    }
    // True for one case: a mission from the 4X map that failed with the armory flag set. The
    // player then leaves the map instead of returning to it.
    const bool shouldUnloadFourX = !success && showArmory && sceneToShow == SceneType::FourXMode;
    co_await kit::DelayFrame(2);
    // CloseFourXModeAsync has its own fades. Its FadeIn returns at once because the panel is open,
    // and the FadeOut at the end of this flow returns at once because the panel has been closed by
    // then.
    if (shouldUnloadFourX) {
        kit::Task<> close = CloseFourXModeAsync();
        co_await close;
    } else {
        kit::Task<> load = LoadScene(sceneToShow, false);
        co_await load;
    }
    kit::Task<> postLevel = TryShowInter(InterPlacement::PostLevel);
    co_await postLevel;
    kit::Task<> fadeOut = FadeOut();
    co_await fadeOut;
    UnblockInput();
}

bool GameFlowManager::ShouldShowMetaAfterMission() {
    // With ports off or no player data the flag is not touched, so a pending request survives.
    if (!_configManager->Get<PortsConfiguration>().PortsOn || !_dataManager) {
        return false;
    }
    auto& transient = _dataManager->Get<Data::TransientData>();
    if (!transient.IsMeta) {
        return false;
    }
    // Cleared on reading, so one request shows the meta scene after one mission.
    transient.IsMeta = false;
    return true;
}

kit::Task<> GameFlowManager::OpenFourXModeAsync() {
    BlockInput();
    kit::Task<> fadeIn = FadeIn(FadeDuration);
    co_await fadeIn;
    kit::Task<> load = LoadScene(SceneType::FourXMode, false);
    co_await load;
    // Set once the 4X scene is loaded. From here missions are requested with FourXMap, and
    // OnMissionEnded brings the player back to the map.
    SetProgression(MissionProgressType::FourXMap);
    co_await kit::Delay(FourXSettleDelay);
    kit::Task<> fadeOut = FadeOut();
    co_await fadeOut;
    UnblockInput();
}

kit::Task<> GameFlowManager::CloseFourXModeAsync() {
    BlockInput();
    kit::Task<> fadeIn = FadeIn(FadeDuration);
    co_await fadeIn;
    // Unloading leaves ActiveScene as it was, so LoadScene below still sees a change of scene and
    // names the one being left in its signal.
    kit::Task<> unload = _sceneManager->Unload(SceneType::FourXMode);
    co_await unload;
    // Back to Regular before the title scene is announced, so its handlers do not read the 4X
    // progression.
    SetProgression(MissionProgressType::Regular);
    kit::Task<> load = LoadScene(TitleScene(), false);
    co_await load;
    kit::Task<> fadeOut = FadeOut();
    co_await fadeOut;
    UnblockInput();
}

kit::Task<> GameFlowManager::TryShowInter(InterPlacement placement) {
    if (!_adsManager->CanDisplayInterstitial()) {
        co_return;
    }
    const CustomAdsConfig& ads = _configManager->Get<CustomAdsConfig>();
    // Each placement has its own configuration switch and ad type. These defaults mean a value
    // without a case shows no ad.
    bool allowed = false;
    EAdsPlacementType adPlacement = EAdsPlacementType::None;
    switch (placement) {
    case InterPlacement::PreLevel:
        allowed = ads.fsBeforeLevelStart;
        adPlacement = EAdsPlacementType::StartMission;
        break;
    case InterPlacement::Restart:
        allowed = ads.fsAfterLevelRestart;
        adPlacement = EAdsPlacementType::LevelRestart;
        break;
    case InterPlacement::PostLevel:
        allowed = ads.fsAfterLevelFinish;
        adPlacement = EAdsPlacementType::LevelEnd;
        break;
    }
    if (!allowed) {
        co_return;
    }
    // Listening before asking: the ads manager may answer inside the call.
    auto answered = std::make_shared<bool>(false);
    // Held by name to the end of the function, so the subscription covers the whole wait. Whatever
    // the result says, its arrival lets the flow go on.
    kit::Disposable listener = _bus->Subscribe<AdResultSignal>([answered] { *answered = true; });
    _adsManager->ShowInterstitial(nullptr, adPlacement);
    auto isAnswered = [answered] { return *answered; };
    co_await kit::WaitUntil(isAnswered);
}

// False means closed or absent; HasFadePanel tells the two apart.
bool GameFlowManager::IsFadePanelOpen() {
    try {
        return _uiManager->IsOpen<Menus::IFadePanel>();
    } catch (const std::invalid_argument& error) {
        // A build without the panel still changes scenes, only without the
        // fade; say so once.
        if (!_missingFadePanelLogged) {
            _missingFadePanelLogged = true;
            kit::Log::Error(std::string("GameFlowManager: ") + error.what());
        }
        return false;
    }
}

bool GameFlowManager::HasFadePanel() {
    // Called for its side effect: a missing panel sets _missingFadePanelLogged, which is read
    // next. The flag is not reset, so the answer stays false from then on.
    IsFadePanelOpen();
    return !_missingFadePanelLogged;
}

kit::Task<> GameFlowManager::FadeIn(float duration) {
    if (!HasFadePanel() || IsFadePanelOpen()) {
        co_return;
    }
    auto properties = std::make_shared<Menus::FadePopupProperties>();
    properties->ShowDuration = duration;
    // Shared with the callback, which may arrive after the time limit has ended this flow and its
    // locals.
    auto opened = std::make_shared<bool>(false);
    properties->OnOpened = [opened] { *opened = true; };
    _uiManager->Open<Menus::IFadePanel>(properties);
    co_await WaitForFlagOrTime(opened, duration + FadeInGrace);
}

kit::Task<> GameFlowManager::FadeOut() {
    Menus::IFadePanel* panel = nullptr;
    // The order matters: the first test absorbs the exception for a missing panel, and the state
    // is read only after TryGetScreen has found one. A panel that another flow is closing is not
    // waited for.
    if (!IsFadePanelOpen() || !_uiManager->TryGetScreen(panel) || panel->GetState() == ScreenState::Closing) {
        co_return;
    }
    auto closed = std::make_shared<bool>(false);
    if (std::shared_ptr<Lumarth::UIFramework::ScreenPropertiesBase> properties = panel->PropertiesBase()) {
        // An existing handler is kept and called after the flag is set. A panel without properties
        // never sets the flag, so the wait then runs to FadeOutLimit.
        properties->OnClosed = [closed, previous = std::move(properties->OnClosed)] {
            *closed = true;
            if (previous) {
                previous();
            }
        };
    }
    // Closed only after the handler is in place, so a callback made inside this call is not
    // missed.
    _uiManager->Close<Menus::IFadePanel>();
    co_await WaitForFlagOrTime(closed, FadeOutLimit);
}

void GameFlowManager::UpdateLatestScope(SceneType scene) {
    switch (scene) {
    case SceneType::Mission:
        PKSceneContext::UpdateLatest(SceneContextType::Mission);
        break;
    case SceneType::FourXMode:
        PKSceneContext::UpdateLatest(SceneContextType::FourX);
        break;
    // Menu, Meta and Fleet share one scope, so moving between them keeps the same scope type.
    case SceneType::Menu:
    case SceneType::Meta:
    case SceneType::Fleet:
        PKSceneContext::UpdateLatest(SceneContextType::Meta);
        break;
    // The loader has no scope of its own and leaves the latest one as it is.
    case SceneType::Loader:
        break;
    }
}

void GameFlowManager::Run(kit::Task<>&& flow, const char* name) {
    _flows->Run(std::move(flow), name);
}

void GameFlowManager::BlockInput() {
    // The block is tied to this manager, not counted: after two BlockInput calls a single
    // UnblockInput is enough.
    _uiManager->RequestUIInteractionBlock(this);
}

void GameFlowManager::UnblockInput() {
    _uiManager->RequestUIInteractionUnblock(this);
}

} // namespace Game::Core
