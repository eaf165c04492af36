/*
 * Sends ships along a path at timed intervals while a level runs. Inject ties it to the level's
 * signals: a start and a resume both lead to HandleInitialSpawn, which puts a new SpawnLoop in
 * place of the old one, and the end signal cancels the loop. A turn of the loop checks the count
 * of enemy ships and the room at the first path point, then has the level loader build a ship in
 * SpawnShip. The token source and the routine belong together: StopLoop cancels the one and drops
 * the other before a new pair is made.
 */
#include "game/battle/units/kinds/ShipSpawnerGameUnit.h"

#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/LevelUnitConfig.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/kinds/LevelConfigLoader.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/ProjectSignals.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Waits.h"

namespace Game::Units {

// A copy is a new spawner: it listens to its own level.
ShipSpawnerGameUnit::ShipSpawnerGameUnit(const ShipSpawnerGameUnit& other) = default;
ShipSpawnerGameUnit::~ShipSpawnerGameUnit() = default;

// Any of the three may be missing. Without the bus nothing is subscribed, without the units
// container the loop turns but sends nothing, and without the loader SpawnShip logs an error and
// returns null.
void ShipSpawnerGameUnit::Inject(kit::DiContainer& container) {
    _signalBus = container.TryResolve<kit::SignalBus>();
    _levelConfigLoader = container.TryResolve<LevelConfigLoader>();
    _unitsContainer = container.TryResolve<IUnitsContainer>();
    // Drops what an earlier injection subscribed, or a second one would run the handlers twice. It
    // stands before the null check, so an injection without a bus leaves no old subscription
    // behind.
    _subscriptions->Clear();
    if (!_signalBus) {
        return;
    }
    // Asked first, so that a bus declaring only some of these signals still serves for those. The
    // handlers hold a bare this, which is why OnDestroy has to dispose of them.
    if (_signalBus->IsSignalDeclared<LevelStartedSignal>()) {
        _subscriptions->Add(_signalBus->Subscribe<LevelStartedSignal>([this] { HandleInitialSpawn(); }));
    }
    if (_signalBus->IsSignalDeclared<LevelResumeSignal>()) {
        _subscriptions->Add(_signalBus->Subscribe<LevelResumeSignal>([this] { HandleInitialSpawn(); }));
    }
    if (_signalBus->IsSignalDeclared<Core::LevelEndedSignal>()) {
        _subscriptions->Add(_signalBus->Subscribe<Core::LevelEndedSignal>([this] { OnMissionEnds(); }));
    }
}

void ShipSpawnerGameUnit::SetDespawner(engine::GameObject* despawner) {
    _despawnerGo = despawner;
}

void ShipSpawnerGameUnit::Awake() {
    CoreGameUnit::Awake();
    if (Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        Core::PKSceneContext::Inject(*this, Core::SceneContextType::Mission);
    }
}

// The zone waits at the path's end from the moment the spawner has its
// path, and only there: standing on the spawner, it would take out whatever
// passes by. A spawner without a path keeps it off.
void ShipSpawnerGameUnit::OnEnable() {
    CoreGameUnit::OnEnable();
    PlaceDespawner();
}

void ShipSpawnerGameUnit::PlaceDespawner() {
    if (_despawnerGo && !MovePoints.empty()) {
        // Moved before it is switched on, so it is not active at its former place.
        _despawnerGo->transform()->SetPosition(MovePoints.back());
        _despawnerGo->SetActive(true);
    }
}

// The subscriptions go first, so that no signal can start a new loop after StopLoop. The loop uses
// this object and must not outlive it.
void ShipSpawnerGameUnit::OnDestroy() {
    _subscriptions->Dispose();
    StopLoop();
    CoreGameUnit::OnDestroy();
}

bool ShipSpawnerGameUnit::HasPath() const {
    return MovePoints.size() >= 2;
}

void ShipSpawnerGameUnit::HandleInitialSpawn() {
    if (!HasPath()) {
        // Its ships could be neither placed nor turned down their way.
        kit::Log::Error("The ship spawner " + gameObject()->name() + " has " + std::to_string(MovePoints.size()) +
                        " path points, fewer than two, and sends no ships");
        return;
    }
    PlaceDespawner();
    StopLoop();
    // Set before the loop is made, because the loop's condition reads it. The loop also gets a new
    // token source: the old one stays cancelled and would end it at its first wait.
    _isSpawning = true;
    *_cts = kit::CancellationTokenSource();
    *_spawnRoutine = SpawnLoop(_cts->Token());
}

void ShipSpawnerGameUnit::OnMissionEnds() {
    _isSpawning = false;
    StopLoop();
}

// Leaves _isSpawning alone; the callers set it. It also runs before the first loop, on the default
// source and an empty task.
void ShipSpawnerGameUnit::StopLoop() {
    _cts->Cancel();
    *_spawnRoutine = kit::Task<>();
}

// With a delay of 3 and an interval of 4 it tries at about 3, 7 and 11 seconds. A turn that finds
// no room is not made up for: the next try comes a whole interval later.
kit::Task<> ShipSpawnerGameUnit::SpawnLoop(kit::CancellationToken token) {
    // A cancelled wait gives true here instead of throwing, so the loop ends quietly.
    auto delay = kit::Delay(_settings.InitialDelay, kit::DelayType::Scaled, kit::Phase::Update, token)
                     .SuppressCancellationThrow();
    if (co_await delay) {
        co_return;
    }
    while (_isSpawning && !token.IsCancellationRequested()) {
        // The count takes in all enemy ships, not just those sent from here: with a maximum of 4
        // and four in the level, 4 < 4 fails. Both sides are widened so that signed and unsigned
        // values compare correctly.
        if (_unitsContainer != nullptr &&
            static_cast<int64_t>(_unitsContainer->TotalEnemyShips()) < static_cast<int64_t>(_settings.MaxUnitCount) &&
            IsTheSpaceAvailableForSpawn()) {
            SpawnShip(LevelSystem::TransformData(MovePoints.front(), engine::Vector3(0.0f)));
        }
        auto interval = kit::Delay(_settings.SpawnInterval, kit::DelayType::Scaled, kit::Phase::Update, token)
                            .SuppressCancellationThrow();
        if (co_await interval) {
            co_return;
        }
    }
}

// Measures from the ship's position, not its hull. With a safe distance of 15 a ship at 10 blocks
// the start, while one at exactly 15 does not.
bool ShipSpawnerGameUnit::IsTheSpaceAvailableForSpawn() const {
    if (_unitsContainer == nullptr || MovePoints.empty()) {
        return false;
    }
    const engine::Vector3 start = MovePoints.front();
    for (CoreGameUnit* ship : _unitsContainer->EnemyShips()) {
        if (ship != nullptr && glm::length(ship->transform()->position() - start) < _settings.SafeDistanceForSpawnAgain) {
            return false;
        }
    }
    return true;
}

// Checks neither the count nor the room; SpawnLoop does that before it calls. An empty list of
// kinds gives null without a log entry.
CoreGameUnit* ShipSpawnerGameUnit::SpawnShip(const LevelSystem::TransformData& transformData) {
    if (_settings.SpawnUnitTypes.empty() || !HasPath()) {
        return nullptr;
    }
    if (_levelConfigLoader == nullptr) {
        kit::Log::Error("The ship spawner " + gameObject()->name() + " has no level loader to send ships with");
        return nullptr;
    }
    const int count = static_cast<int>(_settings.SpawnUnitTypes.size());
    const int drawn = kit::EngineRandom::Shared().Range(0, count);
    LevelUnitConfig record;
    record.Type = _settings.SpawnUnitTypes[static_cast<size_t>(drawn)];
    record.TransformData = transformData;
    record.MovePoints = MovePoints;
    CoreGameUnit* ship = _levelConfigLoader->SpawnUnit(record, SpeedMultiplier);
    if (ship == nullptr) {
        return nullptr;
    }
    ship->MovePoints = MovePoints;
    // HasPath above guarantees this second point.
    ship->transform()->LookAt(MovePoints[1]);
    return ship;
}

} // namespace Game::Units
