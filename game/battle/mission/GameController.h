#pragma once

#include <memory>
#include <vector>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/flow/types/LoseType.h"
#include "game/battle/hud/types/HudFwd.h"
#include "game/core/util/tasks/ObservableEvent.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Core {
class UIManager;
}
namespace Game::Units {
class CoreGameUnit;
class IUnitsContainer;
struct BehaviourTypeChange;
} // namespace Game::Units
namespace Game::Weapons {
class ITorpedoTrajectoryCalculator;
class IUnitDestroyedSignal;
class PlayerVehicleInitializationHandler;
} // namespace Game::Weapons

class AverageShotGapCalculator;

// The referee of a running level: counts its targets, turns destroyed units
// into the level's statistics, ends the level with LevelEndedSignal when its
// targets are done or when it is lost (a sunk vehicle, a friendly hospital
// ship hit while torpedoes are left, a loss request), holds the level still
// on a loss and lets it go on a continue. Also carries out the skip-level
// reward. A level ends once: LevelInGameData::LevelEnded guards it.
//
// Levels without end conditions (bonus levels that end themselves) never
// lose, never complete on their own and ignore loss requests.
class GameController final : public kit::IDisposable {
public:
    GameController();
    ~GameController() override;
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    // Subscribes the level's lifecycle for the container's lifetime.
    void Inject(kit::DiContainer& container);
    void Dispose() override;

    // The level's targets still alive: enemy ships, and enemy planes too
    // when planes are main targets (bonus levels).
    int TargetsActive() const;
    // The open battle HUD of the current level, or none.
    Game::Core::UI::IBattleUi* GetBattleUIPanel() const { return _battleUiPanel; }
    // For the debug page: destroys every target and ends the level as won,
    // not as skipped.
    void ForceFinishDebug();

private:
    bool MakePlanesMainTarget() const;
    bool HasLevelEndConditions() const;
    bool IsPlayerAlive() const;
    void OnLevelStart(const Game::LevelStartedSignal& signal);
    void OnLevelResume();
    void UnsubscribeFromGameEvents();
    void UpdateEnemyCount(int count);
    void OnShipFatallyDamaged(const Game::Weapons::IUnitDestroyedSignal& signal);
    void OnShipConverted(const Game::Units::BehaviourTypeChange& change);
    void RegisterUnitElimination(Game::Units::CoreGameUnit& unit);
    void CheckLevelCompleteConditions();
    void OnPlayerHealthDepleted();
    void OnGameLoseRequest(Game::LoseType loseType);
    void LevelCompleted(Game::LoseType loseType, bool skipLevel);
    void OnSkipLevel(bool skipLevel);
    void DestroyAllTargets();
    void StopWatchingConversions();
    void OnUnitSpawnedDuringLevel(Game::Units::CoreGameUnit* unit);

    Game::Core::UIManager* _uiManager = nullptr;
    kit::SignalBus* _signalBus = nullptr;
    Game::Units::IUnitsContainer* _unitsContainer = nullptr;
    AverageShotGapCalculator* _shotGapCalculator = nullptr;
    Game::Weapons::ITorpedoTrajectoryCalculator* _torpedoTrajectoryCalculator = nullptr;
    Game::Weapons::PlayerVehicleInitializationHandler* _playerVehicleInitializationHandler = nullptr;
    Game::Core::UI::IBattleUi* _battleUiPanel = nullptr;
    Game::Core::UI::IResultPropertiesFactory* _resultPropertiesFactory = nullptr;
    std::shared_ptr<Game::LevelRuntimeConfig> _runtimeConfig;
    std::shared_ptr<Game::LevelInGameData> _inGameData;
    kit::CompositeDisposable _disposables;
    kit::CompositeDisposable _targetCountEventHandles;
    kit::CompositeDisposable _levelEventHandles;
    // The conversion handler as added to each enemy ship, to take it off
    // again. A ship that left the enemy list keeps it until it goes; the
    // handler does nothing once this controller is gone.
    Game::Core::ObservableEvent<Game::Units::BehaviourTypeChange>::Handler _onShipConverted;
    // Ships that join a level while it runs (a spawner's) are targets like
    // the level's own.
    Game::Core::ObservableEvent<Game::Units::CoreGameUnit*>::Handler _onUnitSpawned;
    bool _watchingSpawns = false;
    bool _destroyingAllTargets = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
