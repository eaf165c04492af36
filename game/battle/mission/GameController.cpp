/*
 * Decides when a running battle level ends and whether it is won or lost. Inject sets up
 * subscriptions that last as long as the controller, while OnLevelStart adds those of a single
 * level and UnsubscribeFromGameEvents takes them away again. Destroyed or converted units pass
 * through RegisterUnitElimination, which updates the level's statistics and then checks whether
 * targets remain. Losses arrive as lose requests on the signal bus, and wins, losses and skips all
 * meet in LevelCompleted, which reports the end once. The runtime record decides whether planes
 * count as targets and whether the level can end by these conditions at all.
 */
#include "game/battle/mission/GameController.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/device/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/UnitType.h"
#include "game/battle/hud/types/IBattleUi.h"
#include "game/battle/hud/types/IPlaneHuntevelInfoScreen.h"
#include "game/battle/hud/types/IResultPropertiesFactory.h"
#include "game/battle/mission/AverageShotGapCalculator.h"
#include "game/battle/player/types/EAdsPlacementType.h"
#include "game/battle/player/types/IPlayerVehicle.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/projectiles/ITorpedoTrajectoryCalculator.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/ProjectileDamageData.h"
#include "game/battle/weapons/types/damage/DamageOperationInfo.h"
#include "game/battle/weapons/types/damage/OneShotDamageStrategy.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/battle/flow/types/BonusLevelUtility.h"
#include "game/online/ads/AdSignals.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/reflect/TypeOf.h"
#include "kit/signals/SignalBus.h"

namespace {

using Game::LoseType;
using Game::Units::CoreGameUnit;
using Game::Units::UnitBehaviour;
using Game::Units::UnitNavigationSpace;

} // namespace

GameController::GameController() = default;

// The conversion and spawn callbacks are held by units and by the units container, which may
// outlive this object; they test this flag before they touch it.
GameController::~GameController() {
    *_alive = false;
}

// Services taken with TryResolve are optional and are checked for null where they are used; the
// rest have to be registered.
void GameController::Inject(kit::DiContainer& container) {
    _uiManager = &container.Resolve<Game::Core::UIManager>();
    _signalBus = &container.Resolve<kit::SignalBus>();
    _unitsContainer = &container.Resolve<Game::Units::IUnitsContainer>();
    _shotGapCalculator = &container.Resolve<AverageShotGapCalculator>();
    _torpedoTrajectoryCalculator = container.TryResolve<Game::Weapons::ITorpedoTrajectoryCalculator>();
    _playerVehicleInitializationHandler = container.TryResolve<Game::Weapons::PlayerVehicleInitializationHandler>();
    _resultPropertiesFactory = container.TryResolve<Game::Core::UI::IResultPropertiesFactory>();

    std::weak_ptr<bool> alive = _alive;
    // Both callbacks are kept as members because the same object is needed later to take them off
    // the events with -=.
    _onShipConverted = [this, alive](const Game::Units::BehaviourTypeChange& change) {
        if (const auto live = alive.lock(); live && *live) {
            OnShipConverted(change);
        }
    };
    _onUnitSpawned = [this, alive](CoreGameUnit* const& unit) {
        if (const auto live = alive.lock(); live && *live) {
            OnUnitSpawnedDuringLevel(unit);
        }
    };

    _disposables.Add(
        _signalBus->Subscribe<Game::LevelLoadRequestSignal>([this](const Game::LevelLoadRequestSignal& signal) {
            // Taken at the load request already, so that the questions about targets and end
            // conditions refer to the coming level before it starts. A request without chunk data
            // clears the record.
            _runtimeConfig = signal.MissionChunkData ? signal.MissionChunkData->RuntimeConfig : nullptr;
        }));
    _disposables.Add(_signalBus->Subscribe<Game::LevelStartedSignal>(
        [this](const Game::LevelStartedSignal& signal) { OnLevelStart(signal); }));
    _disposables.Add(_signalBus->Subscribe<Game::LevelResumeSignal>([this] { OnLevelResume(); }));
    _disposables.Add(_signalBus->Subscribe<Game::LevelUnloadRequestSignal>([this] { UnsubscribeFromGameEvents(); }));
    _disposables.Add(_signalBus->Subscribe<Pellan::PellanKeltaIntegration::AdRewardGrantedSignal>(
        [this](const Pellan::PellanKeltaIntegration::AdRewardGrantedSignal& signal) {
            // Rewards for other placements are none of this controller's business. Passing true
            // makes the level end as skipped.
            if (signal.PlacementType == Pellan::PellanKeltaIntegration::EAdsPlacementType::SkipLvl) {
                OnSkipLevel(true);
            }
        }));
    // The ships are known once loading is complete, so the torpedo trajectory gets its first list
    // here; ships that come later are added by OnUnitSpawnedDuringLevel.
    _disposables.Add(_signalBus->Subscribe<Game::LevelLoadCompleteSignal>([this] {
        if (_torpedoTrajectoryCalculator) {
            const auto& ships = _unitsContainer->EnemyShips();
            _torpedoTrajectoryCalculator->Setup(std::span<CoreGameUnit* const>(ships.data(), ships.size()));
        }
    }));
}

// The level's handlers go first, while the units container is still at hand, then the
// subscriptions made in Inject.
void GameController::Dispose() {
    UnsubscribeFromGameEvents();
    _disposables.Clear();
}

// Bonus levels count planes as targets. Without a record the answer is no, so only ships count.
bool GameController::MakePlanesMainTarget() const {
    return _runtimeConfig &&
           Pellan::PellanKeltaIntegration::Load::BonusLevelUtility::IsBonusLevel(_runtimeConfig->LevelType());
}

// A missing record counts as a level that can be won and lost in the ordinary way.
bool GameController::HasLevelEndConditions() const {
    return !_runtimeConfig || _runtimeConfig->HasLevelEndConditions;
}

// With no ships and three planes left, a regular level has no targets any more, while a bonus
// level still has its planes to clear.
int GameController::TargetsActive() const {
    return MakePlanesMainTarget() ? _unitsContainer->TotalEnemies() : _unitsContainer->TotalEnemyShips();
}

bool GameController::IsPlayerAlive() const {
    // A level without the player's vehicle (none spawned yet) has nobody to lose.
    const Game::Player::IPlayerVehicle* vehicle =
        _playerVehicleInitializationHandler ? _playerVehicleInitializationHandler->PlayerVehicle : nullptr;
    return !vehicle || vehicle->IsAlive();
}

// Clears the previous level's handlers first, so that a start without an unload before it does not
// count every kill twice.
void GameController::OnLevelStart(const Game::LevelStartedSignal& signal) {
    UnsubscribeFromGameEvents();
    _inGameData = signal.LevelInGameData;
    // A signal without a record keeps the one from the load request.
    if (signal.RuntimeConfig) {
        _runtimeConfig = signal.RuntimeConfig;
    }
    // Reset first, so that a level without an open battle screen does not write to the panel of
    // the level before; the users of the pointer check it for null.
    _battleUiPanel = nullptr;
    Game::Core::UI::IBattleUi* hud = nullptr;
    if (_uiManager->TryGetScreen(hud) && _uiManager->IsOpen<Game::Core::UI::IBattleUi>()) {
        _battleUiPanel = hud;
    }
    // Each level's statistic counts that level's shots only; the list would
    // otherwise run over every level of the mission scene's life.
    _shotGapCalculator->Clear();

    // The value passed in is ignored because it covers only ships or only planes; the count is
    // worked out anew from the rule for this level.
    auto update = [this](int32_t) { UpdateEnemyCount(TargetsActive()); };
    _targetCountEventHandles.Add(_unitsContainer->TotalEnemyShipCount().Subscribe(update));
    if (MakePlanesMainTarget()) {
        _targetCountEventHandles.Add(_unitsContainer->TotalEnemyPlaneCount().Subscribe(update));
    }

    _levelEventHandles.Add(
        _signalBus->Subscribe<Game::Weapons::IPlayerHealthDepletedSignal>([this] { OnPlayerHealthDepleted(); }));
    _levelEventHandles.Add(_signalBus->Subscribe<Game::Weapons::IUnitDestroyedSignal>(
        [this](const Game::Weapons::IUnitDestroyedSignal& destroyed) { OnShipFatallyDamaged(destroyed); }));
    _levelEventHandles.Add(_signalBus->Subscribe<Game::CoreSignals::GameLoseRequestSignal>(
        [this](const Game::CoreSignals::GameLoseRequestSignal& request) { OnGameLoseRequest(request.LoseType); }));
    // Covers the ships already present; those sent in later get the same handler from
    // OnUnitSpawnedDuringLevel.
    for (CoreGameUnit* ship : _unitsContainer->EnemyShips()) {
        ship->OnBehaviourTypeChanged() += _onShipConverted;
    }
    _unitsContainer->OnUnitSpawned() += _onUnitSpawned;
    // Remembers that the spawn handler is attached, so that it is taken off only when it was put
    // on.
    _watchingSpawns = true;
}

// A ship sent in during the level: its charm counts as the others' does, and
// the torpedoes' trajectory watches it too. Without that, a level whose own
// ships are all sunk would never see its last torpedo miss the ships still
// coming, and would neither be lost nor end.
void GameController::OnUnitSpawnedDuringLevel(CoreGameUnit* unit) {
    // Planes are left out because their conversions are not watched; friendly units are no
    // targets.
    if (unit == nullptr || unit->GetUnitBehaviour() != UnitBehaviour::Enemy ||
        unit->NavigationSpace() != UnitNavigationSpace::Naval) {
        return;
    }
    unit->OnBehaviourTypeChanged() += _onShipConverted;
    if (_torpedoTrajectoryCalculator) {
        const auto& ships = _unitsContainer->EnemyShips();
        // The full current list is handed over, not just the new ship.
        _torpedoTrajectoryCalculator->Setup(std::span<CoreGameUnit* const>(ships.data(), ships.size()));
    }
}

// Reaches only ships still in the container's list. One that was eliminated has left it, which is
// why RegisterUnitElimination takes the handler off itself.
void GameController::StopWatchingConversions() {
    for (CoreGameUnit* ship : _unitsContainer->EnemyShips()) {
        ship->OnBehaviourTypeChanged() -= _onShipConverted;
    }
}

// May be called at any time and repeatedly: at level start, at unload and from Dispose. The null
// check allows for a controller that was never injected.
void GameController::UnsubscribeFromGameEvents() {
    _targetCountEventHandles.Clear();
    _levelEventHandles.Clear();
    if (_unitsContainer) {
        StopWatchingConversions();
        if (_watchingSpawns) {
            _unitsContainer->OnUnitSpawned() -= _onUnitSpawned;
        }
    }
    _watchingSpawns = false;
}

// Only shows and stores the number. Whether the level is over is checked after an elimination, not
// here.
void GameController::UpdateEnemyCount(int count) {
    if (_inGameData) {
        _inGameData->TargetsActive = count;
    }
    if (_battleUiPanel) {
        _battleUiPanel->SetTargetsCount(count, true);
    }
}

// Receives planes as well as ships; RegisterUnitElimination tells them apart.
void GameController::OnShipFatallyDamaged(const Game::Weapons::IUnitDestroyedSignal& signal) {
    Game::Units::IGameUnit* receiver = signal.Receiver();
    if (!receiver) {
        return;
    }
    if (CoreGameUnit* unit = receiver->CoreGameUnit()) {
        RegisterUnitElimination(*unit);
    } else {
        kit::Log::Error(kit::EnumOf<Game::UnitType>().ToText(static_cast<uint64_t>(receiver->UnitType())) +
                        " doesn't have a CoreGameUnit component!");
    }
}

// A ship that stops being an enemy counts as eliminated, just like a sunk one. Changes that start
// from any other behaviour are ignored.
void GameController::OnShipConverted(const Game::Units::BehaviourTypeChange& change) {
    if (change.Unit && change.Previous == UnitBehaviour::Enemy) {
        RegisterUnitElimination(*change.Unit);
    }
}

void GameController::RegisterUnitElimination(CoreGameUnit& unit) {
    if (unit.GetUnitBehaviour() == UnitBehaviour::Friendly) {
        if (!HasLevelEndConditions()) {
            return;
        }
        // Of the friendly units only the hospital ship costs the level, and only while at least
        // one torpedo is left. Other friendly losses just lead to the check at the end.
        if (_inGameData && _inGameData->TorpedoesLeft >= 1 && unit.UnitType() == Game::UnitType::Hospital) {
            _signalBus->Fire(Game::CoreSignals::GameLoseRequestSignal(LoseType::FriendlyShipHit));
        }
    } else {
        // Has to come before the check below: with one target left, it brings the count to 0 and
        // the check can end the level.
        _unitsContainer->RemoveUnit(&unit);
        switch (unit.NavigationSpace()) {
        case UnitNavigationSpace::Aerial:
            if (_inGameData) {
                ++_inGameData->PlanesDestroyed;
            }
            break;
        case UnitNavigationSpace::Naval:
            if (_inGameData) {
                _inGameData->OnShipDestroyed(unit.UnitType());
            }
            // The ship is off the container's list now, so StopWatchingConversions would no longer
            // find it.
            unit.OnBehaviourTypeChanged() -= _onShipConverted;
            break;
        default:
            break;
        }
    }
    CheckLevelCompleteConditions();
}

void GameController::CheckLevelCompleteConditions() {
    // While the skip-level reward destroys the targets, the skip itself ends
    // the level, so that it ends as skipped.
    if (_destroyingAllTargets) {
        return;
    }
    // A dead player does not win by the last kill here; that case is left to the lose request.
    if (TargetsActive() < 1 && IsPlayerAlive() && HasLevelEndConditions()) {
        LevelCompleted(LoseType::None, false);
    }
}

// Goes out as a request on the bus instead of ending the level directly, so it takes the same way
// through OnGameLoseRequest as every other loss.
void GameController::OnPlayerHealthDepleted() {
    if (HasLevelEndConditions()) {
        _signalBus->Fire(Game::CoreSignals::GameLoseRequestSignal(LoseType::NoHealthPoints));
    }
}

void GameController::OnGameLoseRequest(LoseType loseType) {
    if (!HasLevelEndConditions()) {
        return;
    }
    // The level is ended before the pause is requested. OnLevelResume releases the pause with the
    // same sender.
    LevelCompleted(loseType, false);
    _signalBus->AbstractFire(Game::LevelPauseStateChangeRequestSignal(this, true, false));
}

// The outcome is worked out here, not taken from the caller. A NoHealthPoints request with two
// targets left is a loss with that reason; with none left it becomes a win and the reason is
// replaced by None. The skip flag is passed on only for a win.
void GameController::LevelCompleted(LoseType loseType, bool skipLevel) {
    if (!_inGameData) {
        kit::Log::Error("GameController: a level ended that never started");
        return;
    }
    // Several causes can arrive for one level, such as a lose request and the check after the same
    // hit; only the first one counts.
    if (_inGameData->LevelEnded) {
        return;
    }
    // A loss request that comes when no target is left is a win.
    const bool win = TargetsActive() < 1 || !HasLevelEndConditions();
    // The result goes into the level's data before the signal, because listeners receive that same
    // data.
    _inGameData->OnLevelEnd(win, _shotGapCalculator->GetAverage());
    _signalBus->Fire(
        Game::Core::LevelEndedSignal(win, _inGameData, win ? LoseType::None : loseType, win ? skipLevel : false));
    _uiManager->TryClose<Game::Core::UI::IPlaneHuntevelInfoScreen>();
}

void GameController::OnLevelResume() {
    if (_battleUiPanel) {
        _battleUiPanel->SetVisibility(true);
    }
    // Play goes on when there is still something to destroy, or when the level does not end by
    // targets.
    if (TargetsActive() > 0 || !HasLevelEndConditions()) {
        _signalBus->AbstractFire(Game::LevelPauseStateChangeRequestSignal(this, false, false));
        return;
    }
    // The targets were all gone when the level was lost: it ends as won now,
    // and the next level unload clears the pause.
    if (_inGameData) {
        // Without this, LevelCompleted would return at once, as the level has already ended as
        // lost.
        _inGameData->LevelEnded = false;
    }
    LevelCompleted(LoseType::None, false);
}

void GameController::ForceFinishDebug() {
    if (!engine::Application::isDebugBuild()) {
        kit::Log::Warning("GameController: ForceFinishDebug works in development builds only");
        return;
    }
    // False makes this end as an ordinary win, not as a skipped level.
    OnSkipLevel(false);
}

// The targets have to be gone before LevelCompleted, which takes the win from the container's
// count and not from the 0 written in between.
void GameController::OnSkipLevel(bool skipLevel) {
    DestroyAllTargets();
    UpdateEnemyCount(0);
    LevelCompleted(LoseType::None, skipLevel);
}

// Kills by way of damage requests instead of removing the units, so that each loss is reported and
// counted like one in play.
void GameController::DestroyAllTargets() {
    // Each kill changes the container's lists, so the set is copied first.
    const std::vector<CoreGameUnit*> targets = _unitsContainer->AllEnemyUnits();
    _destroyingAllTargets = true;
    for (CoreGameUnit* unit : targets) {
        engine::GameObject* object = unit->SceneObject();
        // A unit without a scene object or health cannot take damage and is passed over.
        auto* health = object ? object->GetComponentInChildren<Game::Weapons::IHaveHealthPoints>(true) : nullptr;
        if (!health) {
            continue;
        }
        auto info = std::make_shared<Game::Weapons::DamageOperationInfo>(
            std::make_shared<Game::Weapons::ProjectileDamageData>(unit->Transform()->position(), 1), health,
            Game::Weapons::OwnerRef::Of(this));
        Game::Weapons::DamageRegistrationRequestSignal request(std::move(info));
        request.WithStrategy<Game::Weapons::OneShotDamageStrategy>();
        _signalBus->AbstractFire(request);
    }
    // Lowered again, or no later elimination could end a level.
    _destroyingAllTargets = false;
}
