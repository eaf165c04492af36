#pragma once

#include <memory>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/flow/types/LoseType.h"
#include "game/battle/flow/types/MissionState.h"
#include "game/battle/hud/types/HudFwd.h"
#include "game/battle/mission/types/MissionFwd.h"
#include "game/battle/player/types/PlayerFwd.h"
#include "game/core/flow/types/MissionProgressType.h"
#include "game/events/leagues/types/LeaguesFwd.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/di/IInitializable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/TasksFwd.h"

namespace Game::Core {
class GameFlowManager;
class UIManager;
struct LevelEndedSignal;
} // namespace Game::Core
namespace Game::Data {
class DataManager;
class IRankManager;
} // namespace Game::Data
namespace Game::GameFlow {
class ScenePerformanceManager;
}
namespace Game::Player {
class ExperienceGainAttribute;
}
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game {

class GamePauseStateHandler;

// Runs one mission from the game flow's load request to its end: asks for
// the next mission, has each chunk built by the battle world, starts the
// level, and answers every level end: the next chunk through a transition,
// the mission's win with its rewards and the win screen, or the loss screen
// with its continue, restart and abort. The mission scene stays loaded
// between missions, so one instance serves every mission of the run.
//
// The battle's units read the two public fields (enemies wait for Ongoing);
// only this manager writes them in a game (tests of those readers set them).
// Its flows are tasks owned by the manager: they die with the mission
// container, and one that throws is logged as an unobserved task exception.
class MissionManager final : public kit::IInitializable, public kit::IDisposable {
public:
    MissionManager();
    ~MissionManager() override;
    MissionManager(const MissionManager&) = delete;
    MissionManager& operator=(const MissionManager&) = delete;

    void Inject(kit::DiContainer& container);
    // Subscribes the mission load request, the level end and the win
    // screen's dismissal.
    void Initialize() override;
    void Dispose() override;

    // The running mission (the last one after its end); none before the
    // first load.
    std::shared_ptr<MissionConfig> CurrentMissionConfig;
    MissionState CurrentMissionState = MissionState::PreLevel;

private:
    kit::Task<> OnMissionLoadRequest(Core::MissionProgressType progressType);
    // True once the chunk's world is built; false when its load failed.
    kit::Task<bool> LoadLevel(std::shared_ptr<MissionChunkData> chunk, bool isChunkTransition);
    kit::Task<> OnLevelEnd(std::shared_ptr<const Core::LevelEndedSignal> signal);
    void OnLevelSuccess(const Core::LevelEndedSignal& signal);
    void OnMissionSuccess(const Core::LevelEndedSignal& signal);
    void MissionSuccessTransactions(MissionResultData& result);
    int GetEarnedRankPoints(const MissionResultData& result);
    // The first experience gain among the mission vehicle's attributes; none
    // without a vehicle or one.
    static const Player::ExperienceGainAttribute* FirstExperienceGain(const MissionResultData& result);
    kit::Task<> ShowWinUI(std::shared_ptr<MissionResultData> result, bool delayed);
    kit::Task<> OnMissionWinUiDismiss();
    kit::Task<> ChunkTransition();
    kit::Task<> OnLevelFail(std::shared_ptr<const Core::LevelEndedSignal> signal);
    kit::Task<> RestartLevel(std::shared_ptr<LevelInGameData> inGameData);
    kit::Task<> MissionAbort(std::shared_ptr<LevelInGameData> inGameData, bool armory);
    kit::Task<> EndMission(std::shared_ptr<MissionResultData> result);
    // A mission that cannot be played: said once, the load answered and the
    // mission ended without a result, so the game flow goes back.
    kit::Task<> AbandonMission();
    void Run(kit::Task<>&& task, const char* name);

    kit::SignalBus* _bus = nullptr;
    Data::DataManager* _dataManager = nullptr;
    Core::UIManager* _uiManager = nullptr;
    Core::GameFlowManager* _gameFlowManager = nullptr;
    const Player::IUpgradePointsProvider* _upgradeController = nullptr;
    Data::IRankManager* _rankManager = nullptr;
    IDeathRecordHandler* _deathRecordHandler = nullptr;
    IMissionConfigManager* _configManager = nullptr;
    Leagues::ILeaguesPlayerData* _leaguesPlayerData = nullptr;
    GameFlow::ScenePerformanceManager* _performanceManager = nullptr;
    GamePauseStateHandler* _gamePauseStateHandler = nullptr;
    std::shared_ptr<MissionResultData> _lastMissionResult;
    Core::UI::IResultPropertiesFactory* _resultPropertiesFactory = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _remoteConfig = nullptr;
    kit::CompositeDisposable _disposables;
    bool _anyLevelSkipped = false;
    std::unique_ptr<kit::TaskGroup> _tasks;
};

} // namespace Game
