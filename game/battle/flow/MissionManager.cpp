/*
 * Runs a mission from the load request to the unload as coroutines started by signals. A load
 * builds the first chunk and starts play; the end of a level leads to the next chunk, the win
 * screen or the lose screen, whose choice resumes, restarts or aborts. The flows share the current
 * config, the mission state and the last result. They talk to the battle world and the game flow
 * by firing a signal and waiting for the answer, so listeners are set up before the firing. All
 * flows run in one task group, which Dispose stops.
 */
#include "game/battle/flow/MissionManager.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/battle/flow/GamePauseStateHandler.h"
#include "game/battle/flow/MissionTrackingHelper.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/IDeathRecordHandler.h"
#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionResultData.h"
#include "game/battle/flow/types/MissionRewardValues.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/hud/types/BattleUiPanelProperties.h"
#include "game/battle/hud/types/IBattleUi.h"
#include "game/battle/hud/types/IKillCamPanel.h"
#include "game/battle/hud/types/ILiteLoseScreen.h"
#include "game/battle/hud/types/ILiteWinScreen.h"
#include "game/battle/hud/types/ILoseScreen.h"
#include "game/battle/hud/types/IResultPropertiesFactory.h"
#include "game/battle/hud/types/IWinScreen.h"
#include "game/battle/hud/types/LoseScreenProperties.h"
#include "game/battle/hud/types/WinScreenProperties.h"
#include "game/battle/flow/types/MissionVehicleData.h"
#include "game/battle/mission/types/IMissionConfigManager.h"
#include "game/battle/player/types/ExperienceGainAttribute.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/player/types/IUpgradePointsProvider.h"
#include "game/core/flow/GameFlowManager.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/SceneType.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/MissionRewardSections.h"
#include "game/data/config/sections/leagues/LeaguesConfig.h"
#include "game/data/config/sections/ui/UIAndVisualsConfiguration.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/IRankManager.h"
#include "game/data/player/LocalData.h"
#include "game/data/player/PortData.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/TransientData.h"
#include "game/events/leagues/types/ILeaguesPlayerData.h"
#include "game/events/leagues/types/UserProfileData.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "game/online/crosspromo/CrossPromo.h"
#include "game/online/performance/ScenePerformanceManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/Math.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"

namespace Game {
namespace {

using Core::MissionProgressType;
using Core::UI::IBattleUi;
using Core::UI::IKillCamPanel;
using Core::UI::ILiteLoseScreen;
using Core::UI::ILiteWinScreen;
using Core::UI::ILoseScreen;
using Core::UI::IWinScreen;
using Core::UI::LoseScreenProperties;
using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::Placement;
using Pellan::PellanKeltaIntegration::Load::LeaguesConfig;
using Pellan::PellanKeltaIntegration::Load::MissionRewardSections;
using Pellan::PellanKeltaIntegration::Load::UIAndVisualsConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
using Pellan::Utils::PellanKeltaIntegration::CrossPromo;

constexpr float TransitionFade = 0.3f;
constexpr int LevelEndFrames = 2;
constexpr double WinScreenFirstDelay = 0.5;
// Comes on top of the first delay: 0.5 + 2.5 = 3.0 in all, or 0.5 + 6.0 = 6.5 when the skip
// control is offered and not pressed.
constexpr double WinScreenEndDelay = 2.5;
constexpr double WinScreenEndDelayWithSkip = 6.0;
constexpr double RestartDelay = 0.3;

std::string ProgressName(MissionProgressType type) {
    switch (type) {
    case MissionProgressType::Regular:
        return "Regular";
    case MissionProgressType::RaidEvent:
        return "RaidEvent";
    case MissionProgressType::FourXMap:
        return "FourXMap";
    case MissionProgressType::FleetBattle:
        return "FleetBattle";
    }
    // A value outside the named ones is logged as its number, so an error message still tells
    // which progression was asked for.
    return std::to_string(static_cast<int>(type));
}

// One wait for whichever of several events comes first: each handler notes
// its outcome only when none came before it.
struct LoseScreenChoice {
    // None means that nothing was chosen yet; the lose flow waits until the kind differs from it.
    enum class Kind { None, Restart, Continue, Abort };
    Kind kind = Kind::None;
    // Set only together with Continue, as the flag below is only with Abort.
    Core::UI::EgpReward reward;
    bool armory = false;
};

} // namespace

// The group exists from construction on, so Run and Dispose use it without a null check.
MissionManager::MissionManager() : _tasks(std::make_unique<kit::TaskGroup>()) {}

MissionManager::~MissionManager() = default;

void MissionManager::Inject(kit::DiContainer& container) {
    // The flows use these five without null checks, so a container that lacks one cannot run a
    // mission.
    _bus = &container.Resolve<kit::SignalBus>();
    _uiManager = &container.Resolve<Core::UIManager>();
    _gameFlowManager = &container.Resolve<Core::GameFlowManager>();
    _configManager = &container.Resolve<IMissionConfigManager>();
    _gamePauseStateHandler = &container.Resolve<GamePauseStateHandler>();
    // The services below belong to later parts of the game or to the player's
    // data; a run without one plays on without what it adds.
    _dataManager = container.TryResolve<Data::DataManager>();
    _upgradeController = container.TryResolve<Player::IUpgradePointsProvider>();
    _rankManager = container.TryResolve<Data::IRankManager>();
    _deathRecordHandler = container.TryResolve<IDeathRecordHandler>();
    _leaguesPlayerData = container.TryResolve<Leagues::ILeaguesPlayerData>();
    _performanceManager = container.TryResolve<GameFlow::ScenePerformanceManager>();
    _resultPropertiesFactory = container.TryResolve<Core::UI::IResultPropertiesFactory>();
    _remoteConfig = container.TryResolve<ConfigManager>();
}

void MissionManager::Initialize() {
    _disposables.Add(_bus->Subscribe<MissionLoadRequestSignal>([this](const MissionLoadRequestSignal& signal) {
        Run(OnMissionLoadRequest(signal.ProgressType), "MissionManager.OnMissionLoadRequest");
    }));
    _disposables.Add(_bus->Subscribe<Core::LevelEndedSignal>([this](const Core::LevelEndedSignal& signal) {
        // OnLevelEnd reads the signal some frames after the fire has returned, so it gets a copy
        // of its own.
        Run(OnLevelEnd(std::make_shared<const Core::LevelEndedSignal>(signal)), "MissionManager.OnLevelEnd");
    }));
    _disposables.Add(_bus->Subscribe<MissionWinUiDismissSignal>(
        [this] { Run(OnMissionWinUiDismiss(), "MissionManager.OnMissionWinUiDismiss"); }));
}

void MissionManager::Dispose() {
    // Subscriptions go first; otherwise a signal could start a new flow after the group was
    // stopped.
    _disposables.Clear();
    _tasks->KillAll();
}

// Hands the flow to the group and does not wait for its end, so the calling handler or flow goes
// on while this one is suspended.
void MissionManager::Run(kit::Task<>&& task, const char* name) {
    _tasks->Run(std::move(task), name);
}

// Started by the load signal and also awaited by RestartLevel. Each failure ends in
// AbandonMission, because the game flow waits behind its fade for an answer to the load and would
// stay there without one.
kit::Task<> MissionManager::OnMissionLoadRequest(MissionProgressType progressType) {
    std::shared_ptr<MissionConfig> config;
    // An exception leaves the config null, so it takes the same way out as a manager that returns
    // nothing. The log then holds two lines, the cause and the missing mission.
    try {
        config = _configManager->GetNextMissionConfig(progressType);
    } catch (const std::exception& error) {
        kit::Log::Error("MissionManager: no mission for progression " + ProgressName(progressType) + ": " +
                        error.what());
    }
    // A mission without a first chunk cannot start and is treated like no mission.
    std::shared_ptr<MissionChunkData> chunk = config ? config->GetChunk(0) : nullptr;
    if (!chunk) {
        if (config) {
            kit::Log::Error("MissionManager: the mission of progression " + ProgressName(progressType) +
                            " has no chunk");
        } else {
            kit::Log::Error("MissionManager: the handler of progression " + ProgressName(progressType) +
                            " gave no mission");
        }
        kit::Task<> abandon = AbandonMission();
        co_await abandon;
        co_return;
    }
    // Set only once a chunk is known, so a request that finds no mission leaves the previous
    // config and state in place.
    CurrentMissionConfig = config;
    CurrentMissionState = MissionState::PreLevel;

    kit::Task<bool> load = LoadLevel(chunk, false);
    const bool loaded = co_await load;
    if (!loaded) {
        kit::Task<> abandon = AbandonMission();
        co_await abandon;
        co_return;
    }
    // Fired before the fade-out, since the game flow holds its fade until the load is answered.
    _bus->Fire(MissionLoadCompleteSignal{});
    _bus->Fire(MissionStartedSignal(config));

    kit::Task<> fadeOut = _gameFlowManager->FadeOut();
    co_await fadeOut;
    // Releases the block a restart placed; nothing when there is none.
    _uiManager->RequestUIInteractionUnblock(this);

    // The pre-mission loadout and the intro sequence hold the pause.
    GamePauseStateHandler* pause = _gamePauseStateHandler;
    auto paused = [pause] { return pause->IsGamePaused(); };
    // A pause taken at any time during the load or the fade delays the start until the last holder
    // lets go.
    co_await kit::WaitWhile(paused);

    CurrentMissionState = MissionState::Ongoing;
    // The false marks a mission's first level; ChunkTransition passes true for the later ones.
    _bus->Fire(LevelStartedSignal(*chunk, false));
    MissionTrackingHelper::SendLevelStartEvent(*chunk, _dataManager);
    // Cleared per mission and not per chunk: a skip counts until the result of this mission has
    // been built.
    _anyLevelSkipped = false;
}

// Gives true once the battle world reports the level built and false when it reports a failure.
// The HUD opens before the build is asked for and stays open after a failure, so the callers pass
// a false on to AbandonMission, which closes it.
kit::Task<bool> MissionManager::LoadLevel(std::shared_ptr<MissionChunkData> chunk, bool isChunkTransition) {
    _uiManager->Open<IBattleUi>(std::make_shared<Core::UI::BattleUiPanelProperties>(chunk->RuntimeConfig));

    // Listening before asking: the battle world may answer inside the fire.
    // A failed build answers with its own signal, or the wait would never end.
    auto answer = std::make_shared<int>(0); // 1 built, -1 failed
    kit::CompositeDisposable listeners;
    listeners.Add(_bus->Subscribe<LevelLoadCompleteSignal>([answer] {
        // The first answer stands; a second signal that comes before the wait resumes does not
        // change it.
        if (*answer == 0) {
            *answer = 1;
        }
    }));
    listeners.Add(_bus->Subscribe<LevelLoadFailedSignal>([answer](const LevelLoadFailedSignal& failed) {
        // The same guard keeps a failure reported after a success from turning the result around
        // and from being logged.
        if (*answer == 0) {
            *answer = -1;
            kit::Log::Error("MissionManager: the level " + failed.LevelFileName + " could not be built");
        }
    }));
    _bus->Fire(LevelLoadRequestSignal(chunk, isChunkTransition));
    auto answered = [answer] { return *answer != 0; };
    co_await kit::WaitUntil(answered);
    co_return *answer > 0;
}

// The common way out when a level cannot be loaded, at the start of a mission or between chunks.
// It ends the mission with a null result.
kit::Task<> MissionManager::AbandonMission() {
    // The game flow waits behind its fade for the load to be answered; it
    // goes back to the title once the mission has ended without a result.
    _bus->Fire(MissionLoadCompleteSignal{});
    kit::Task<> fadeOut = _gameFlowManager->FadeOut();
    co_await fadeOut;
    // A failed restart comes here with its block still in place; after a failed chunk transition
    // it has been released already.
    _uiManager->RequestUIInteractionUnblock(this);
    _uiManager->TryClose<IBattleUi>();
    kit::Task<> end = EndMission(nullptr);
    co_await end;
}

kit::Task<> MissionManager::OnLevelEnd(std::shared_ptr<const Core::LevelEndedSignal> signal) {
    // Two frames pass before the outcome is handled; the signal is read only after them, from the
    // shared copy.
    co_await kit::DelayFrame(LevelEndFrames);
    if (signal->Success) {
        OnLevelSuccess(*signal);
    } else {
        // The lose screen waits for the player, so it runs as a flow of its own and this one ends.
        Run(OnLevelFail(signal), "MissionManager.OnLevelFail");
    }
}

// Decides whether the mission goes on. The level's end is tracked first, also when there is no
// current mission, as long as the signal carries level data.
void MissionManager::OnLevelSuccess(const Core::LevelEndedSignal& signal) {
    if (signal.InGameData) {
        MissionTrackingHelper::SendLevelEndEvent(*signal.InGameData, _dataManager);
    }
    if (!CurrentMissionConfig) {
        kit::Log::Error("MissionManager: a level ended without a mission");
        return;
    }
    // Must come before Completed is asked, so that the chunk just won is counted. It also moves
    // the mission on, which ChunkTransition relies on for its previous and current chunk.
    CurrentMissionConfig->ChunkCompleted();
    if (signal.SkippedLevel) {
        _anyLevelSkipped = true;
    }
    // A skipped level wins the whole mission, even when chunks are left.
    if (CurrentMissionConfig->Completed() || signal.SkippedLevel) {
        OnMissionSuccess(signal);
    } else {
        Run(ChunkTransition(), "MissionManager.ChunkTransition");
    }
}

// Builds the result, books the rewards and then starts the win screen, so the screen's properties
// are made from a result that already holds the league positions.
void MissionManager::OnMissionSuccess(const Core::LevelEndedSignal& signal) {
    CurrentMissionState = MissionState::Finished;
    _bus->Fire(Core::MissionWonSignal{});
    std::shared_ptr<MissionConfig> mission = CurrentMissionConfig;
    if (signal.InGameData) {
        // Prefers the mission the ended level belonged to. The lock gives null when no shared
        // pointer owns that mission any more, and the current one is used instead.
        if (std::shared_ptr<MissionConfig> ended =
                signal.InGameData->MissionChunkData().MissionConfig().weak_from_this().lock()) {
            mission = std::move(ended);
        }
    }
    _lastMissionResult =
        std::make_shared<MissionResultData>(mission, _upgradeController, _deathRecordHandler, true, _anyLevelSkipped);
    MissionSuccessTransactions(*_lastMissionResult);
    // The end of a skipped level goes to the win screen without the delays.
    Run(ShowWinUI(_lastMissionResult, !signal.SkippedLevel), "MissionManager.ShowWinUI");
}

// Books what a won mission brings: level, currencies, rank points and league position. Each part
// is left out when its data or service is missing.
void MissionManager::MissionSuccessTransactions(MissionResultData& result) {
    const MissionProgressType progress = result.MissionConfig->MissionProgressType;
    // A raid event books nothing here, neither rewards nor progress.
    if (progress == MissionProgressType::RaidEvent) {
        return;
    }
    Data::ProgressData* progressData = _dataManager ? _dataManager->Find<Data::ProgressData>() : nullptr;
    // Only a regular mission that is no bonus moves the player's level, for example from 12 to 13.
    // The config manager below hears of a win in the other progressions too, and of a bonus.
    if (progress == MissionProgressType::Regular && !result.MissionConfig->IsBonus() && progressData) {
        progressData->SetLevel(progressData->Level() + 1);
    }
    _configManager->OnMissionSuccess(progress);

    std::shared_ptr<MissionChunkData> firstChunk = result.MissionConfig->GetChunk(0);
    // Without a first chunk the placement carries no level identifier, and the currencies are
    // still added.
    const AnalyticsPlacement placement(
        Placement::level_end, firstChunk ? std::optional(firstChunk->RuntimeConfig->LevelIdentifier) : std::nullopt);
    if (Data::CurrencyData* currencies = _dataManager ? _dataManager->Find<Data::CurrencyData>() : nullptr) {
        // Read once, so both currencies are worked out from the same reward values.
        const MissionRewardValues values = MissionRewardSections::Current();
        currencies->Add(Data::CurrencyType::UpgradePoints, result.GetUpgradePoints(values), placement);
        currencies->Add(Data::CurrencyType::GoldHammers, result.GetGoldHammerReward(values), placement);
    }
    // Checked here because GetEarnedRankPoints uses the rank manager without a test of its own.
    if (_rankManager) {
        _rankManager->AddProgress(GetEarnedRankPoints(result));
    }

    // The remote config is tested before its league section is read, so the order of these
    // conditions matters.
    if (_leaguesPlayerData && _leaguesPlayerData->HasPlayerJoinedLeague() && _remoteConfig &&
        _remoteConfig->Get<LeaguesConfig>().LeaguesActivated) {
        int32_t from = 0;
        int32_t to = 0;
        _leaguesPlayerData->IteratePosition(from, to, 1.0f);
        if (_remoteConfig->Get<LeaguesConfig>().IsPromoteOnTopEnabled) {
            // The callback may run after this method has returned, so it shares ownership of the
            // result. That is the same object as the parameter, since OnMissionSuccess stores it
            // before calling here.
            std::shared_ptr<MissionResultData> kept = _lastMissionResult;
            _leaguesPlayerData->CheckPromoteOnTop(false, [kept](std::shared_ptr<Leagues::UserProfileData> user) {
                kept->SetLeaderboardPromoted(std::move(user));
            });
        }
        result.SetLeaderboardResult(from, to);
    }
}

// Base points come from the rank manager and are then scaled by the vehicle's experience gain, if
// it has one. Requires a rank manager; missing port data counts as a multiplier of 1.
int MissionManager::GetEarnedRankPoints(const MissionResultData& result) {
    const Data::PortData* ports = _dataManager ? _dataManager->Find<Data::PortData>() : nullptr;
    const float multiplier = ports ? ports->GetPortsMultiplier() : 1.0f;
    const MissionRewardValues values = MissionRewardSections::Current();
    const int points =
        _rankManager->GetRankPointsEarn(result.GetUpgradePoints(values), result.GetRankPointsBonus(multiplier, values));
    // The mission vehicle's first experience gain scales them, in single
    // precision as the attribute holds it, halves to even.
    const Player::ExperienceGainAttribute* gain = FirstExperienceGain(result);
    if (gain == nullptr) {
        return points;
    }
    const float scaled = static_cast<float>(points) * gain->XpMultiplier;
    // With 5 points a multiplier of 1.5 gives 7.5 and rounds to 8, while 0.5 gives 2.5 and rounds
    // to 2.
    return kit::Math::RoundToInt(static_cast<double>(scaled));
}

// Returns the first gain in the order of the attribute list and ignores later ones. Null means no
// scaling: no vehicle, no attribute list or no gain in it. The pointer belongs to the blueprint's
// attributes, so it must not be kept longer than they live.
const Player::ExperienceGainAttribute* MissionManager::FirstExperienceGain(const MissionResultData& result) {
    const MissionConfig* mission = result.MissionConfig.get();
    const Player::PlayerVehicleBlueprint* vehicle =
        mission != nullptr && mission->VehicleData ? mission->VehicleData->PlayerVehicleBp : nullptr;
    if (vehicle == nullptr || !vehicle->ObjectData().VehicleAttributes) {
        return nullptr;
    }
    for (const std::shared_ptr<Player::VehicleAttribute>& attribute : *vehicle->ObjectData().VehicleAttributes) {
        // The cast gives null for other kinds of attribute and for an empty pointer, so both are
        // passed over.
        if (const auto* gain = dynamic_cast<const Player::ExperienceGainAttribute*>(attribute.get())) {
            return gain;
        }
    }
    return nullptr;
}

// Waits out the end of the battle, settles the bonus level and replaces the battle panels with the
// win screen. It holds the result by shared pointer, as a good deal of time may pass before it is
// used.
kit::Task<> MissionManager::ShowWinUI(std::shared_ptr<MissionResultData> result, bool delayed) {
    if (delayed) {
        kit::CancellationTokenSource skip;
        double endDelay = WinScreenEndDelay;
        // Runs its full length, because nothing that could cancel the source has been handed out
        // yet.
        co_await kit::Delay(WinScreenFirstDelay, skip.Token()).SuppressCancellationThrow();
        if (_remoteConfig && _remoteConfig->Get<UIAndVisualsConfiguration>().ShowSkipEnd) {
            IBattleUi* hud = nullptr;
            if (_uiManager->TryGetScreen(hud)) {
                // The HUD may keep the control past this wait; a late press
                // then finds the source disposed and does nothing.
                hud->ShowSkip([skip]() mutable {
                    // The callback holds its own copy of the source, which stays usable after this
                    // flow has moved on.
                    if (!skip.IsDisposed()) {
                        skip.Cancel();
                    }
                });
            }
            // The longer wait applies whenever the setting is on, also if no HUD was found to show
            // the control.
            endDelay = WinScreenEndDelayWithSkip;
        }
        // A press ends this wait early. The cancellation must not throw, or the win screen below
        // would not open.
        co_await kit::Delay(endDelay, skip.Token()).SuppressCancellationThrow();
        // From here on the HUD's callback sees a disposed source.
        skip.Dispose();
    }
    if (Data::LocalData* local = _dataManager ? _dataManager->Find<Data::LocalData>() : nullptr) {
        if (local->BonusLevelActive() && result->MissionConfig->MissionProgressType == MissionProgressType::Regular) {
            // Switched off as the index moves on, so one bonus level advances it once, for example
            // from 2 to 3.
            local->SetBonusLevelActive(false);
            local->SetBonusIndex(local->BonusIndex() + 1);
        }
    }
    _bus->Fire(CoreSignals::CameraRotationFreezeSignal{});
    _uiManager->TryClose<IKillCamPanel>();
    _uiManager->TryClose<IBattleUi>();
    _uiManager->TryClose<ILiteWinScreen>();
    // A win screen that is already up keeps its properties and is not opened again.
    if (!_uiManager->IsOpen<IWinScreen>()) {
        std::shared_ptr<Core::UI::WinScreenProperties> properties =
            _resultPropertiesFactory ? _resultPropertiesFactory->GetWinProperties(result)
                                     : std::make_shared<Core::UI::WinScreenProperties>();
        _uiManager->Open<IWinScreen>(properties);
    }
    // Stays up until EndMission hides it.
    CrossPromo::Show();
}

// The win screen closes only after EndMission has returned, so it stays up until the game flow has
// asked for the unload.
kit::Task<> MissionManager::OnMissionWinUiDismiss() {
    kit::Task<> end = EndMission(_lastMissionResult);
    co_await end;
    _uiManager->TryClose<IWinScreen>();
}

// Leads from a won chunk to the next: fade in, unload the old level, show the departure, fade in
// again, build the new level, then show the arrival. Interaction stays blocked from the first fade
// until the arrival or a failed load.
kit::Task<> MissionManager::ChunkTransition() {
    // Keeps the mission and its chunks alive through the waits below, even if the current config
    // is replaced meanwhile.
    std::shared_ptr<MissionConfig> mission = CurrentMissionConfig;
    // ChunkCompleted has already moved the mission on, so the chunk just won is the previous one
    // and the next to play is the current one.
    std::shared_ptr<MissionChunkData> origin = mission->GetPrevChunk();
    std::shared_ptr<MissionChunkData> destination = mission->GetCurrentChunk();

    _uiManager->RequestUIInteractionBlock(this);
    kit::Task<> fadeIn = _gameFlowManager->FadeIn(TransitionFade);
    co_await fadeIn;
    _uiManager->TryClose<IBattleUi>();
    // Sent only after the fade has finished, so the level is not torn down in view. The true sets
    // a change of chunk apart from the unloads of a restart or a mission's end.
    _bus->Fire(LevelUnloadRequestSignal(true));

    // The transition may raise its events before this flow waits for them,
    // so they are noted from the start.
    ChunkTransitionRequestSignal request(*origin->RuntimeConfig, *destination->RuntimeConfig);
    auto departed = std::make_shared<bool>(false);
    auto arrived = std::make_shared<bool>(false);
    // Kept in named variables, because the same handlers are needed again to detach them from the
    // events.
    Core::ObservableEvent<>::Handler onDeparted = [departed] { *departed = true; };
    Core::ObservableEvent<>::Handler onArrived = [arrived] { *arrived = true; };
    *request.DepartureCompleted += onDeparted;
    *request.ArrivalCompleted += onArrived;
    _bus->Fire(request);

    kit::Task<> fadeOut = _gameFlowManager->FadeOut();
    co_await fadeOut;
    auto hasDeparted = [departed] { return *departed; };
    // Passes at once if the departure was raised during the fire or the fade.
    co_await kit::WaitUntil(hasDeparted);

    // The second fade covers the building of the new level, so it begins only after the departure
    // is over.
    kit::Task<> fadeInAgain = _gameFlowManager->FadeIn(TransitionFade);
    co_await fadeInAgain;
    kit::Task<bool> load = LoadLevel(destination, true);
    const bool loaded = co_await load;
    if (!loaded) {
        *request.DepartureCompleted -= onDeparted;
        *request.ArrivalCompleted -= onArrived;
        // AbandonMission leads to the end of the mission, so the block and the event handlers of
        // this flow are cleared before it.
        _uiManager->RequestUIInteractionUnblock(this);
        kit::Task<> abandon = AbandonMission();
        co_await abandon;
        co_return;
    }
    kit::Task<> fadeOutAgain = _gameFlowManager->FadeOut();
    co_await fadeOutAgain;
    auto hasArrived = [arrived] { return *arrived; };
    // The new level is already in view here; the arrival may still be playing.
    co_await kit::WaitUntil(hasArrived);
    *request.DepartureCompleted -= onDeparted;
    *request.ArrivalCompleted -= onArrived;

    _uiManager->RequestUIInteractionUnblock(this);
    GamePauseStateHandler* pause = _gamePauseStateHandler;
    auto paused = [pause] { return pause->IsGamePaused(); };
    // The same gate as at a mission's start: a pause held at this point delays the start of the
    // chunk.
    co_await kit::WaitWhile(paused);
    _bus->Fire(LevelStartedSignal(*destination, true));
    MissionTrackingHelper::SendLevelStartEvent(*destination, _dataManager);
}

// Shows the lose screen, waits for the first choice made there and hands over to the flow that
// carries it out. Continuing is handled here, since the level stays loaded.
kit::Task<> MissionManager::OnLevelFail(std::shared_ptr<const Core::LevelEndedSignal> signal) {
    CurrentMissionState = MissionState::LoseScreen;
    const LoseType loseType = signal->LoseType;

    _bus->Fire(CoreSignals::CameraRotationFreezeSignal{});
    IBattleUi* hud = nullptr;
    if (_uiManager->TryGetScreen(hud) && _uiManager->IsOpen<IBattleUi>()) {
        hud->OnHideWhenLoseScreenShowing();
    }
    // Without a factory or level data the screen gets default properties, whose events still carry
    // the player's choice.
    std::shared_ptr<LoseScreenProperties> properties =
        _resultPropertiesFactory && signal->InGameData
            ? _resultPropertiesFactory->GetLoseProperties(*signal->InGameData, loseType)
            : std::make_shared<LoseScreenProperties>();
    if (!_uiManager->IsOpen<ILoseScreen>()) {
        _uiManager->Open<ILoseScreen>(properties);
    }
    _uiManager->TryClose<ILiteLoseScreen>();
    _uiManager->TryClose<IKillCamPanel>();

    // Whichever choice comes first; the handlers go with this flow, also
    // when the mission container ends it while the screen is up.
    auto choice = std::make_shared<LoseScreenChoice>();
    Core::ObservableEvent<>::Handler onRestart = [choice] {
        // Only the first event counts; a second press before the wait resumes does not replace it.
        if (choice->kind == LoseScreenChoice::Kind::None) {
            choice->kind = LoseScreenChoice::Kind::Restart;
        }
    };
    Core::ObservableEvent<Core::UI::EgpReward>::Handler onReward = [choice](const Core::UI::EgpReward& reward) {
        if (choice->kind == LoseScreenChoice::Kind::None) {
            choice->kind = LoseScreenChoice::Kind::Continue;
            choice->reward = reward;
        }
    };
    Core::ObservableEvent<bool>::Handler onAbort = [choice](const bool& armory) {
        if (choice->kind == LoseScreenChoice::Kind::None) {
            choice->kind = LoseScreenChoice::Kind::Abort;
            choice->armory = armory;
        }
    };
    // Detaches the handlers in its destructor, which runs on the normal way out of the block and
    // also when the coroutine is destroyed while it waits. It holds the properties by shared
    // pointer, so they still exist at that moment.
    struct Handlers {
        std::shared_ptr<LoseScreenProperties> properties;
        Core::ObservableEvent<>::Handler restart;
        Core::ObservableEvent<Core::UI::EgpReward>::Handler reward;
        Core::ObservableEvent<bool>::Handler abort;
        ~Handlers() {
            properties->OnGameRestarted -= restart;
            properties->RewardGranted -= reward;
            properties->OnAbort -= abort;
        }
    };
    properties->OnGameRestarted += onRestart;
    properties->RewardGranted += onReward;
    properties->OnAbort += onAbort;
    {
        // The block ends right after the wait, so the handlers are detached before the chosen flow
        // begins.
        Handlers handlers{properties, onRestart, onReward, onAbort};
        auto chosen = [choice] { return choice->kind != LoseScreenChoice::Kind::None; };
        co_await kit::WaitUntil(chosen);
    }

    switch (choice->kind) {
    case LoseScreenChoice::Kind::Continue:
        // A reward without healing sends no heal request. With one, the heal goes out before the
        // level resumes.
        if (choice->reward.HealPercent > 0) {
            _bus->Fire(Core::VehicleHealRequestSignal(choice->reward.HealPercent, false));
        }
        // Set before the resume signal, so its listeners find the mission ongoing.
        CurrentMissionState = MissionState::Ongoing;
        _bus->Fire(LevelResumeSignal(loseType, choice->reward.Torpedo));
        _uiManager->TryClose<ILoseScreen>();
        break;
    case LoseScreenChoice::Kind::Abort:
        // Abort and restart run as flows of their own and close the lose screen themselves, which
        // covers the level until then.
        Run(MissionAbort(signal->InGameData, choice->armory), "MissionManager.MissionAbort");
        break;
    case LoseScreenChoice::Kind::Restart:
        Run(RestartLevel(signal->InGameData), "MissionManager.RestartLevel");
        break;
    // The wait above ends only with a choice, so this case just completes the switch.
    case LoseScreenChoice::Kind::None:
        break;
    }
}

// Tears the level down behind a fade and goes through the normal load again, which asks the config
// manager for the mission anew.
kit::Task<> MissionManager::RestartLevel(std::shared_ptr<LevelInGameData> inGameData) {
    if (inGameData) {
        MissionTrackingHelper::SendLevelEndEvent(*inGameData, _dataManager);
    }
    if (_performanceManager) {
        // Told before anything is torn down, while the current config is still that of the mission
        // being left.
        _performanceManager->SceneWillUnload(Core::SceneType::Mission, CurrentMissionConfig.get());
    }
    _bus->Fire(MissionRestartSignal{});
    // Not released in this method: the load lifts the block after its fade-out, and a failed load
    // lifts it in AbandonMission.
    _uiManager->RequestUIInteractionBlock(this);
    kit::Task<> fadeIn = _gameFlowManager->FadeIn(TransitionFade);
    co_await fadeIn;
    _uiManager->TryClose<ILoseScreen>();
    _uiManager->TryClose<IKillCamPanel>();
    _uiManager->TryClose<IBattleUi>();
    // The panels are closed first and the level is unloaded after them, all behind the finished
    // fade.
    _bus->Fire(LevelUnloadRequestSignal(false));

    // Leaves time between the unload request and the next load.
    co_await kit::Delay(RestartDelay);
    const MissionProgressType progress =
        inGameData ? inGameData->MissionConfig().MissionProgressType : CurrentMissionConfig->MissionProgressType;
    // Returns only when the new level has started or the mission was abandoned, so the performance
    // manager hears of the loaded scene after that.
    kit::Task<> load = OnMissionLoadRequest(progress);
    co_await load;
    if (_performanceManager) {
        _performanceManager->SceneLoaded(Core::SceneType::Mission);
    }
}

// Ends the mission as lost. The result is built from the current config with no success and no
// skipped level.
kit::Task<> MissionManager::MissionAbort(std::shared_ptr<LevelInGameData> inGameData, bool armory) {
    if (inGameData) {
        MissionTrackingHelper::SendLevelEndEvent(*inGameData, _dataManager);
    }
    _lastMissionResult = std::make_shared<MissionResultData>(CurrentMissionConfig, _upgradeController,
                                                             _deathRecordHandler, false, false);
    if (Data::TransientData* transient = _dataManager ? _dataManager->Find<Data::TransientData>() : nullptr) {
        // Stored before the end of the mission is announced, so it is in place when the game flow
        // reacts.
        transient->ShowArmory = armory;
    }
    kit::Task<> end = EndMission(_lastMissionResult);
    co_await end;
    // The lose screen and the HUD stay up until the unload has been requested, as the win screen
    // does.
    _uiManager->TryClose<ILoseScreen>();
    _uiManager->TryClose<IBattleUi>();
}

// The last step of a dismissed win, an abort and an abandoned load. Announces the end, waits for
// the game flow's unload request and only then asks for the level to be unloaded. A null result
// means that the mission ended without one.
kit::Task<> MissionManager::EndMission(std::shared_ptr<MissionResultData> result) {
    CrossPromo::Hide();
    // Listening before telling: the game flow fires the unload request after
    // its own fade, but a flow without a fade may do so at once.
    auto unloadRequested = std::make_shared<bool>(false);
    kit::Disposable listener =
        _bus->Subscribe<MissionUnloadRequestSignal>([unloadRequested] { *unloadRequested = true; });
    // The result is moved into the signal, so it must not be used after this.
    _bus->Fire(MissionEndedSignal(std::move(result)));
    auto requested = [unloadRequested] { return *unloadRequested; };
    // Has no time limit: the flow stays here until the request comes or Dispose stops the group.
    co_await kit::WaitUntil(requested);
    // This flow needs just one request, so it stops listening before it fires the level's unload.
    listener.Dispose();
    _bus->Fire(LevelUnloadRequestSignal(false));
}

} // namespace Game
