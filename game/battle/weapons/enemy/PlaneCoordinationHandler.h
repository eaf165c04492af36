#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/startup/IInitializableAfterAll.h"
#include "game/core/util/tasks/ObservableEvent.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"

namespace engine {
class Transform;
}

namespace Game {
class GamePauseStateHandler;
}

namespace Game::Weapons {
class IHaveHealthPoints;
class IPlayerRevealedSignal;
class IUnitDestroyedSignal;
class PlayerVehicleInitializationHandler;
} // namespace Game::Weapons

namespace Game::Units {

class CoreGameUnit;
class IUnitsContainer;
class PlaneGameUnit;
class PlaneSquad;

// Commands the level's enemy planes of the newer movement: at each level
// load it groups the planes that start close together into squads, and
// gives every squad a task: circling the player's vehicle while the player
// is hidden, attacking it once revealed (by the player's first shot or a
// level's own reveal). Planes that spawn during the level join a squad with
// room nearby or make their own; squads stand still with the level's pause
// and at its end, fly again when a lost level is continued, and are thrown
// away at the unload. Lives as long as the mission scene's container.
//
// Every squad task is awaited on its own: its end is seen on a later turn of
// the main loop, never inside the call that started it, and decides the
// squad's next task, so a squad that cannot fly (paused, empty) asks again
// every turn. A task that a newer one of the same squad replaced leaves the
// deciding to the newer one's wait.
class PlaneCoordinationHandler final : public Core::IInitializableAfterAll, public kit::IDisposable {
public:
    using SquadPtr = std::shared_ptr<PlaneSquad>;

    static constexpr int DefaultMaximumSquadSize = 5;
    // Two planes belong together this close (200 units).
    static constexpr float SquadDistanceSquared = 40000.0f;
    static constexpr size_t SquadCapacity = 8;

    PlaneCoordinationHandler();
    ~PlaneCoordinationHandler() override;
    PlaneCoordinationHandler(const PlaneCoordinationHandler&) = delete;
    PlaneCoordinationHandler& operator=(const PlaneCoordinationHandler&) = delete;

    void Inject(kit::DiContainer& container);
    void OnAllInitFinished() override;
    void Dispose() override;

    // Most planes a squad takes. A plane hunt sets its own; nothing resets
    // it, so a later level in the same mission scene keeps that value.
    int MaximumSquadSize() const { return _maximumSquadSize; }
    void SetMaximumSquadSize(int value) { _maximumSquadSize = value; }

    void DecideSquadTask(const SquadPtr& squad);
    void Attack(const SquadPtr& squad, Weapons::IHaveHealthPoints* target);
    void AttackPlayer();
    void AttackPlayer(const SquadPtr& squad);
    // Developer tool (the debug options page), in development builds only:
    // shoots down the captain of a squad drawn at random.
    void KillTheCaptain();

    // The squads of the level in creation order.
    const std::vector<SquadPtr>& ActiveSquads() const { return _activeSquads; }
    bool IsPlayerRevealed() const { return _isPlayerRevealed; }

private:
    void StartListening();
    void OnLevelLoadComplete();
    void OnLevelStart();
    void OnLevelEnded();
    void OnLevelResumed();
    void OnLevelUnloadRequest();
    void OnUnitSpawned(CoreGameUnit* unit);
    void OnPlaneDestroyed(const Weapons::IUnitDestroyedSignal& signal);
    void OnPlayerRevealed(const Weapons::IPlayerRevealedSignal& signal);
    void OnSquadWiped(PlaneSquad& squad);
    void ToggleSquadPauseState(bool isPaused);
    void AddSquad(SquadPtr squad);
    void ConstructInitialSquads();
    void AwaitTask(const SquadPtr& squad, kit::Task<> task);
    kit::Task<> AwaitTaskAsync(SquadPtr squad, kit::Task<> task, kit::CancellationToken levelToken);
    kit::Task<> RemoveWipedSquadAsync(std::weak_ptr<PlaneSquad> squad);
    void DisposeLevelElements();
    SquadPtr MakeSquad(const std::vector<PlaneGameUnit*>& members, bool isPaused);
    engine::Transform* PlayerVehicleTransform() const;
    Weapons::IHaveHealthPoints* PlayerVehicleHealth() const;

    kit::SignalBus* _signalBus = nullptr;
    Weapons::PlayerVehicleInitializationHandler* _playerVehicleInitializationHandler = nullptr;
    IUnitsContainer* _unitsContainer = nullptr;
    GamePauseStateHandler* _gamePauseStateHandler = nullptr;
    kit::CompositeDisposable _mainEventHandles;
    kit::CompositeDisposable _levelDisposables;
    kit::CancellationTokenSource _squadTaskCts;
    std::vector<SquadPtr> _activeSquads;
    bool _isPlayerRevealed = false;
    int _maximumSquadSize = DefaultMaximumSquadSize;
    Core::ObservableEvent<CoreGameUnit*>::Handler _onUnitSpawned;
    bool _listensToSpawns = false;
    // The waits for squad tasks and the wiped squads' removals: they die
    // with the handler.
    kit::TaskGroup _tasks;
};

} // namespace Game::Units
