/*
 * Groups the enemy planes of a level into squads and keeps them busy: they circle the player's
 * vehicle until the player is revealed and attack from then on. Level signals drive it: loading
 * builds paused squads, the start sets them going, the end pauses them and an unload request
 * disposes of them. Each task given to a squad is awaited by a coroutine that chooses the next one
 * when it finishes. Inject must come before OnAllInitFinished, which subscribes through the
 * injected bus.
 */
#include "game/battle/weapons/enemy/PlaneCoordinationHandler.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/device/Application.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/GamePauseStateHandler.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/player/types/IPlayerVehicle.h"
#include "game/battle/units/aircraft/PlaneSquad.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/kinds/PlaneGameUnit.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/damage/DamageOperationData.h"
#include "game/battle/weapons/types/damage/DamageOperationInfo.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/core/flow/ProjectSignals.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Waits.h"

namespace Game::Units {

PlaneCoordinationHandler::PlaneCoordinationHandler() {
    _activeSquads.reserve(SquadCapacity);
    // Kept as a member so that the same callback object can be added to the container's spawn
    // event and later taken off it.
    _onUnitSpawned = [this](CoreGameUnit* const& unit) { OnUnitSpawned(unit); };
}

PlaneCoordinationHandler::~PlaneCoordinationHandler() {
    // The subscriptions and the spawn callback capture this object, so they have to go before it
    // does.
    Dispose();
}

void PlaneCoordinationHandler::Inject(kit::DiContainer& container) {
    _signalBus = &container.Resolve<kit::SignalBus>();
    _playerVehicleInitializationHandler = &container.Resolve<Weapons::PlayerVehicleInitializationHandler>();
    _unitsContainer = &container.Resolve<IUnitsContainer>();
    _gamePauseStateHandler = &container.Resolve<GamePauseStateHandler>();
}

void PlaneCoordinationHandler::OnAllInitFinished() {
    StartListening();
}

void PlaneCoordinationHandler::Dispose() {
    DisposeLevelElements();
    _mainEventHandles.Clear();
}

void PlaneCoordinationHandler::StartListening() {
    if (_signalBus == nullptr) {
        return;
    }
    // Cleared first, so that listening a second time replaces the handlers instead of running each
    // of them twice.
    _mainEventHandles.Clear();
    _mainEventHandles.Add(
        _signalBus->Subscribe<LevelLoadCompleteSignal>([this](const LevelLoadCompleteSignal&) { OnLevelLoadComplete(); }));
    _mainEventHandles.Add(
        _signalBus->Subscribe<LevelStartedSignal>([this](const LevelStartedSignal&) { OnLevelStart(); }));
    _mainEventHandles.Add(
        _signalBus->Subscribe<Core::LevelEndedSignal>([this](const Core::LevelEndedSignal&) { OnLevelEnded(); }));
    _mainEventHandles.Add(_signalBus->Subscribe<LevelUnloadRequestSignal>(
        [this](const LevelUnloadRequestSignal&) { OnLevelUnloadRequest(); }));
    _mainEventHandles.Add(_signalBus->Subscribe<LevelPauseStateChangedSignal>(
        [this](const LevelPauseStateChangedSignal& signal) { ToggleSquadPauseState(signal.IsPaused); }));
}

engine::Transform* PlaneCoordinationHandler::PlayerVehicleTransform() const {
    return _playerVehicleInitializationHandler ? _playerVehicleInitializationHandler->PlayerVehicleTransform()
                                               : nullptr;
}

Weapons::IHaveHealthPoints* PlaneCoordinationHandler::PlayerVehicleHealth() const {
    return _playerVehicleInitializationHandler ? _playerVehicleInitializationHandler->PlayerVehicle : nullptr;
}

void PlaneCoordinationHandler::OnLevelLoadComplete() {
    if (_listensToSpawns || !_activeSquads.empty()) {
        // Squads of a level that was never unloaded would fly on beside the
        // new ones and share their planes.
        kit::Log::Warning("PlaneCoordinationHandler: a level was loaded before the last one was unloaded; its squads "
                          "are dropped");
        DisposeLevelElements();
    }
    // Read before the squads are built, because AddSquad picks a squad's first task from this
    // flag.
    _isPlayerRevealed = _playerVehicleInitializationHandler != nullptr &&
                        _playerVehicleInitializationHandler->IsPlayerRevealed;
    ConstructInitialSquads();
    // Spawns are followed only after the planes already present have been grouped; the flag keeps
    // the callback from being added twice.
    if (_unitsContainer != nullptr && !_listensToSpawns) {
        _unitsContainer->OnUnitSpawned() += _onUnitSpawned;
        _listensToSpawns = true;
    }
}

PlaneCoordinationHandler::SquadPtr PlaneCoordinationHandler::MakeSquad(const std::vector<PlaneGameUnit*>& members,
                                                                       bool isPaused) {
    return std::make_shared<PlaneSquad>(members, isPaused, [this](PlaneSquad& squad) { OnSquadWiped(squad); });
}

void PlaneCoordinationHandler::ConstructInitialSquads() {
    // Unloading cancelled the previous source. Without a new one, the waits of this level would
    // start with a cancelled token and no squad would be given a second task.
    _squadTaskCts = kit::CancellationTokenSource();
    if (_unitsContainer == nullptr) {
        return;
    }
    std::vector<PlaneGameUnit*> planes;
    for (CoreGameUnit* unit : _unitsContainer->EnemyPlanes()) {
        if (auto* plane = dynamic_cast<PlaneGameUnit*>(unit)) {
            planes.push_back(plane);
        }
    }
    std::vector<PlaneGameUnit*> members;
    // Greedy grouping: the first plane left becomes captain and takes planes near it, in list
    // order, until the squad is full. With a maximum of 3, five planes close together become a
    // squad of three and a squad of two.
    while (!planes.empty()) {
        PlaneGameUnit* captain = planes.front();
        const engine::Vector3 captainPosition = captain->transform()->position();
        members.assign(1, captain);
        const size_t count = planes.size();
        for (size_t i = 1; i < count && static_cast<int>(members.size()) < _maximumSquadSize; ++i) {
            // Distance is measured from the captain, not from the nearest member, so a chain of
            // planes does not stretch a squad beyond the limit.
            const engine::Vector3 offset = planes[i]->transform()->position() - captainPosition;
            if (glm::dot(offset, offset) <= SquadDistanceSquared) {
                members.push_back(planes[i]);
            }
        }
        // The captain is among the members, so each round removes at least one plane and the loop
        // ends.
        std::erase_if(planes, [&members](PlaneGameUnit* plane) {
            return std::find(members.begin(), members.end(), plane) != members.end();
        });
        // Built before the level starts, which sets the squads going.
        AddSquad(MakeSquad(members, true));
    }
}

void PlaneCoordinationHandler::AddSquad(SquadPtr squad) {
    // A squad without planes is disposed of before it reaches the list, so it is given no task.
    if (squad->SquadSize() < 1) {
        squad->Dispose();
        return;
    }
    // Listed before its task starts: OnSquadWiped looks the squad up in this list and ignores one
    // it cannot find.
    _activeSquads.push_back(squad);
    DecideSquadTask(squad);
}

void PlaneCoordinationHandler::OnUnitSpawned(CoreGameUnit* unit) {
    auto* plane = dynamic_cast<PlaneGameUnit*>(unit);
    if (plane == nullptr) {
        return;
    }
    const engine::Vector3 position = plane->transform()->position();
    // The plane goes to the first squad in the list that has room and a captain in reach, which
    // need not be the nearest one.
    for (const SquadPtr& squad : _activeSquads) {
        PlaneGameUnit* captain = squad->Captain();
        if (squad->SquadSize() >= _maximumSquadSize || captain == nullptr) {
            continue;
        }
        const engine::Vector3 offset = captain->transform()->position() - position;
        if (glm::dot(offset, offset) <= SquadDistanceSquared) {
            // It joins the squad's formation; the squad keeps its task.
            squad->Add(plane);
            return;
        }
    }
    // Unlike the squads built at load, one formed by a spawn takes the game's present pause state,
    // as the level may already be running.
    const bool paused = _gamePauseStateHandler != nullptr && _gamePauseStateHandler->IsGamePaused();
    AddSquad(MakeSquad({plane}, paused));
}

void PlaneCoordinationHandler::DecideSquadTask(const SquadPtr& squad) {
    if (!squad) {
        return;
    }
    // The one place where a squad without orders gets its next task; it runs for a new squad and
    // again whenever a task ends without a successor.
    if (_isPlayerRevealed) {
        Attack(squad, PlayerVehicleHealth());
        return;
    }
    AwaitTask(squad, squad->CircleAroundAsync(PlayerVehicleTransform()));
}

void PlaneCoordinationHandler::Attack(const SquadPtr& squad, Weapons::IHaveHealthPoints* target) {
    if (!squad) {
        return;
    }
    AwaitTask(squad, squad->AttackAsync(target));
}

void PlaneCoordinationHandler::AttackPlayer() {
    // By index: a squad added meanwhile is commanded too, and none is skipped.
    for (size_t i = 0; i < _activeSquads.size(); ++i) {
        AttackPlayer(_activeSquads[i]);
    }
}

void PlaneCoordinationHandler::AttackPlayer(const SquadPtr& squad) {
    Attack(squad, PlayerVehicleHealth());
}

void PlaneCoordinationHandler::AwaitTask(const SquadPtr& squad, kit::Task<> task) {
    // The token belongs to the current level, so DisposeLevelElements ends this wait along with
    // the squads.
    _tasks.Run(AwaitTaskAsync(squad, std::move(task), _squadTaskCts.Token()));
}

// The squad is taken by value: a reference could dangle once the coroutine is suspended, while its
// own shared pointer keeps the squad alive until the wait is over.
kit::Task<> PlaneCoordinationHandler::AwaitTaskAsync(SquadPtr squad, kit::Task<> task,
                                                      kit::CancellationToken levelToken) {
    // Read after the squad took the request (the task starts at once), so
    // only a later request counts as a newer task.
    const uint64_t request = squad->TaskRequestCount();
    // Cancellation comes back as a flag instead of an exception, and a cancelled wait hands out no
    // further task.
    const bool canceled = co_await task.AttachExternalCancellation(levelToken).SuppressCancellationThrow();
    if (canceled) {
        co_return;
    }
    // A newer task of the squad has its own wait, which decides after it;
    // deciding here too would make every replaced task start another one,
    // and the squad would start a task over every few frames without end.
    // A disposed squad is commanded by nobody.
    if (squad->IsDisposed() || squad->TaskRequestCount() != request) {
        co_return;
    }
    DecideSquadTask(squad);
}

void PlaneCoordinationHandler::OnLevelStart() {
    // Sets the squads built at load going, unless the game is paused at this moment.
    ToggleSquadPauseState(_gamePauseStateHandler != nullptr && _gamePauseStateHandler->IsGamePaused());
    // A level started again without an unload would otherwise keep the old subscriptions and
    // handle each signal twice.
    _levelDisposables.Clear();
    if (_signalBus == nullptr) {
        return;
    }
    _levelDisposables.Add(_signalBus->Subscribe<Weapons::IUnitDestroyedSignal>(
        [this](const Weapons::IUnitDestroyedSignal& signal) { OnPlaneDestroyed(signal); }));
    // First() limits this to a single reveal per level start.
    _levelDisposables.Add(_signalBus->GetStream<Weapons::IPlayerRevealedSignal>().First().Subscribe(
        [this](const Weapons::IPlayerRevealedSignal& signal) { OnPlayerRevealed(signal); }));
}

void PlaneCoordinationHandler::OnPlayerRevealed(const Weapons::IPlayerRevealedSignal&) {
    // The player may have been revealed before the level started; the squads then attack already
    // and need no second request.
    if (_isPlayerRevealed) {
        return;
    }
    _isPlayerRevealed = true;
    AttackPlayer();
}

void PlaneCoordinationHandler::OnPlaneDestroyed(const Weapons::IUnitDestroyedSignal& signal) {
    auto* plane = dynamic_cast<PlaneGameUnit*>(signal.Receiver());
    if (plane == nullptr) {
        return;
    }
    // Every squad is told, since the handler keeps no record of which squad a plane belongs to.
    for (size_t i = 0; i < _activeSquads.size(); ++i) {
        _activeSquads[i]->OnPlaneDestroyed(plane);
    }
}

void PlaneCoordinationHandler::OnSquadWiped(PlaneSquad& squad) {
    const auto found = std::find_if(_activeSquads.begin(), _activeSquads.end(),
                                    [&squad](const SquadPtr& active) { return active.get() == &squad; });
    // A squad no longer listed, for instance after the level's elements were disposed of, needs no
    // removal.
    if (found == _activeSquads.end()) {
        return;
    }
    // The shared pointer turns into a weak one here, so a pending removal does not keep a squad
    // alive that an unload has dropped.
    _tasks.Run(RemoveWipedSquadAsync(*found));
}

kit::Task<> PlaneCoordinationHandler::RemoveWipedSquadAsync(std::weak_ptr<PlaneSquad> wiped) {
    // The squads are told of a death in a loop over this list: it changes a
    // turn later.
    co_await kit::NextFrame();
    const SquadPtr squad = wiped.lock();
    if (!squad) {
        co_return;
    }
    // Searched afresh, because squads may have been added or removed during the frame and an
    // earlier iterator would no longer hold.
    const auto found = std::find(_activeSquads.begin(), _activeSquads.end(), squad);
    if (found == _activeSquads.end()) {
        co_return;
    }
    // The local shared pointer still owns the squad after the erase, so Dispose runs on a live
    // object.
    _activeSquads.erase(found);
    squad->Dispose();
}

void PlaneCoordinationHandler::ToggleSquadPauseState(bool isPaused) {
    for (const SquadPtr& squad : _activeSquads) {
        squad->SetIsPaused(isPaused);
    }
}

void PlaneCoordinationHandler::OnLevelEnded() {
    // The squads are paused rather than disposed of, because a resume signal can still bring the
    // level back.
    ToggleSquadPauseState(true);
    if (_signalBus == nullptr) {
        return;
    }
    _levelDisposables.Add(_signalBus->GetStream<LevelResumeSignal>().First().Subscribe(
        [this](const LevelResumeSignal&) { OnLevelResumed(); }));
}

void PlaneCoordinationHandler::OnLevelResumed() {
    ToggleSquadPauseState(false);
    // With the player revealed, the squads get a fresh attack request; otherwise lifting the pause
    // is all that happens.
    if (_isPlayerRevealed) {
        AttackPlayer();
    }
}

void PlaneCoordinationHandler::OnLevelUnloadRequest() {
    // Reset for the next level, which reads the flag anew when it has loaded.
    _isPlayerRevealed = false;
    DisposeLevelElements();
}

// Can run repeatedly: a second call finds no squads and no spawn callback to remove. Both an
// unload and Dispose come through here.
void PlaneCoordinationHandler::DisposeLevelElements() {
    for (const SquadPtr& squad : _activeSquads) {
        squad->Dispose();
    }
    _activeSquads.clear();
    // Ends the waits still running, so none of them gives a task to a squad of the level being
    // left.
    _squadTaskCts.Cancel();
    if (_listensToSpawns && _unitsContainer != nullptr) {
        _unitsContainer->OnUnitSpawned() -= _onUnitSpawned;
    }
    _listensToSpawns = false;
    _levelDisposables.Clear();
}

void PlaneCoordinationHandler::KillTheCaptain() {
    if (!engine::Application::isDebugBuild()) {
        kit::Log::Warning("PlaneCoordinationHandler: KillTheCaptain works in development builds only");
        return;
    }
    if (_activeSquads.empty() || _signalBus == nullptr) {
        return;
    }
    const int index = kit::EngineRandom::Shared().Range(0, static_cast<int>(_activeSquads.size()));
    // The cast also yields null when the squad has no captain, so one check covers both cases.
    auto* captain = dynamic_cast<Weapons::IHaveHealthPoints*>(_activeSquads[static_cast<size_t>(index)]->Captain());
    if (captain == nullptr) {
        return;
    }
    // Damage equal to the base health. A negative value is raised to 0 before the unsigned cast,
    // where -5 would become 4294967291.
    auto data = std::make_shared<Weapons::DamageOperationData>(static_cast<uint32_t>(std::max(captain->BaseHealthPoints(), 0)));
    // The hit goes out as a damage request on the bus instead of destroying the plane directly
    // here.
    _signalBus->AbstractFire(
        Weapons::DamageRegistrationRequestSignal(std::make_shared<Weapons::DamageOperationInfo>(data, captain)));
}

} // namespace Game::Units
