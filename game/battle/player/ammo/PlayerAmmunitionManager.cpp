/*
 * Decides which ammunition each gun of the player holds, how much of it, and when running out
 * loses the level. A level load stores the level's data, the fitted guns get one queue each, and
 * the level's start grants the stock and fills the magazines. From then on a shot takes a round
 * from the inventory, and the inventory's change signal empties or refills guns. The inventory is
 * the one record of stock; magazines are cut to fit it. Losing or the give-up offer waits for the
 * last shot to settle, and a level number keeps late callbacks from acting on another level.
 */
#include "game/battle/player/ammo/PlayerAmmunitionManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/ui/PointerEventData.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/hud/types/IGiveUpPanel.h"
#include "game/battle/hud/types/IGunFirePanel.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/player/types/PlayerVehicleType.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/guns/GunStatType.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/player/GunSystemsController.h"
#include "game/battle/weapons/player/PlayerGunSystemsManager.h"
#include "game/battle/weapons/projectiles/ITorpedoTrajectoryCalculator.h"
#include "game/battle/weapons/projectiles/Torpedo.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/IProjectile.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/menus/common/ButtonBase.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/LoseConditionConfig.h"
#include "game/data/config/sections/levels/BonusLevelsConfiguration.h"
#include "game/data/config/sections/weapons/AmmoConfigDeserialized.h"
#include "game/data/config/sections/weapons/AmmoConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/reactive/Observables.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"

namespace Game::Player {

namespace Load = Pellan::PellanKeltaIntegration::Load;
using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::Placement;
using Weapons::AmmoBlueprint;
using Weapons::IGunController;
using Weapons::MagazineInfo;

namespace {

// A missing unlock (no configuration yet, a damaged entry) sorts as "needs
// nothing".
Load::UnlockConfiguration UnlockOf(const Load::AmmoConfigData* record) {
    if (record == nullptr) {
        return {};
    }
    try {
        // A damaged entry may throw here; catching it costs that ammunition its place in the
        // order, not the gun its queue.
        return record->UnlockConfiguration();
    } catch (const std::exception&) {
        return {};
    }
}

// A negative, zero or positive answer as usual. A pair that cannot be compared gives 0, which the
// insertion in GenerateAmmoQueue reads as "leave them as they are".
int CompareUnlocks(const Load::UnlockConfiguration& a, const Load::UnlockConfiguration& b) {
    try {
        return a.CompareTo(b);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

PlayerAmmunitionManager::PlayerAmmunitionManager() : _tasks(std::make_unique<kit::TaskGroup>()) {}

// Tasks and subscriptions hold a pointer to this object, so they are ended before the members are
// destroyed.
PlayerAmmunitionManager::~PlayerAmmunitionManager() {
    Dispose();
}

// Only the signal bus is required. The other services may be missing, which is why their users
// test for null and fall back, for example to an empty stock or a level that ends without an
// offer.
void PlayerAmmunitionManager::Inject(kit::DiContainer& container) {
    _container = &container;
    _signalBus = &container.Resolve<kit::SignalBus>();
    if (auto* arsenal = container.TryResolve<Weapons::Arsenal>()) {
        _ammoHandler = &arsenal->AmmoHandler();
    }
    _playerGunSystemsManager = container.TryResolve<Weapons::PlayerGunSystemsManager>();
    _playerVehicleInitializationHandler = container.TryResolve<Weapons::PlayerVehicleInitializationHandler>();
    _torpedoTrajectoryCalculator = container.TryResolve<Weapons::ITorpedoTrajectoryCalculator>();
    _unitsContainer = container.TryResolve<Units::IUnitsContainer>();
    _uiManager = container.TryResolve<Core::UIManager>();

    // The whole-life subscriptions: they are heard from the container's
    // start, before the configuration is known.
    _compositeDisposable.Add(_signalBus->Subscribe<LevelLoadRequestSignal>(
        [this](const LevelLoadRequestSignal& signal) { OnLevelLoadRequest(signal); }));
    _compositeDisposable.Add(
        _signalBus->Subscribe<LevelUnloadRequestSignal>([this](const LevelUnloadRequestSignal&) { OnLevelUnload(); }));
    _compositeDisposable.Add(_signalBus->Subscribe<LevelStartedSignal>([this](const LevelStartedSignal&) {
        // The grant comes first, so those told by the next line find the new stock and filled
        // magazines.
        AddInitialAmmunition();
        _levelAmmunitionGranted.Invoke();
    }));
    // The flow's signals are the project's; a mission container built without
    // the flow (a test of the player's systems) has no level end to hear.
    if (_signalBus->IsSignalDeclared<Core::LevelEndedSignal>()) {
        _compositeDisposable.Add(
            _signalBus->Subscribe<Core::LevelEndedSignal>([this](const Core::LevelEndedSignal&) { OnLevelEnded(); }));
    }
    // A continue plays the lost level on: its shots count again.
    _compositeDisposable.Add(
        _signalBus->Subscribe<LevelResumeSignal>([this](const LevelResumeSignal&) { _levelEnded = false; }));
    _compositeDisposable.Add(_signalBus->Subscribe<Weapons::PlayerGunSystemsInitializedSignal>(
        [this](const Weapons::PlayerGunSystemsInitializedSignal& signal) {
            OnGunSystemsInitialized(signal.GunSystemsController);
        }));
    _compositeDisposable.Add(_signalBus->Subscribe<CoreSignals::AddHardLevelTorpedoes>(
        [this](const CoreSignals::AddHardLevelTorpedoes& signal) { OnAddHardLevelTorpedoes(signal.TorpedoesNum); }));
}

void PlayerAmmunitionManager::OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& config) {
    if (!config.InitFinished()) {
        // Only a test's bare configuration gets here: its sections cannot be
        // read, and the sources given stay.
        kit::Log::Warning("PlayerAmmunitionManager: the configuration has not started; no ammunition section is read");
        return;
    }
    // Fills only what UseSources has not already given, so the two can be called in either order.
    if (_sources.Ammunition == nullptr) {
        _sources.Ammunition = &config.Get<Load::AmmoConfiguration>().GetDeserialized();
    }
    // The two flags have no empty value that would show they were never set, so a separate mark
    // protects given ones from being overwritten.
    if (!_sourcesGiven) {
        _sources.UseNewConditions = config.Get<Load::LoseConditionConfig>().UseNewAmmunitionLoseConditions;
        _sources.UseLimitedAmmunitionOnBonusLevels =
            config.Get<Load::BonusLevelsConfiguration>().UseLimitedAmmunitionOnBonusLevels;
    }
    if (_sources.Inventory == nullptr && _container != nullptr) {
        if (auto* data = _container->TryResolve<Data::DataManager>()) {
            _sources.Inventory = data->Find<Data::PlayerAmmoInventoryData>();
        }
    }
}

// Merges instead of replacing: a null pointer or an empty function keeps the present source. The
// two flags are taken over each time, even when the caller left them at their defaults.
void PlayerAmmunitionManager::UseSources(const Sources& sources) {
    if (sources.Ammunition != nullptr) {
        _sources.Ammunition = sources.Ammunition;
    }
    if (sources.Inventory != nullptr) {
        _sources.Inventory = sources.Inventory;
    }
    if (sources.UnlockOf) {
        _sources.UnlockOf = sources.UnlockOf;
    }
    _sources.UseNewConditions = sources.UseNewConditions;
    _sources.UseLimitedAmmunitionOnBonusLevels = sources.UseLimitedAmmunitionOnBonusLevels;
    _sourcesGiven = true;
}

// The full shutdown: unlike a level's unload it also drops the whole-life subscriptions and the
// listeners of the ammunition grant, so the manager hears no further level.
void PlayerAmmunitionManager::Dispose() {
    _tasks->KillAll();
    _shellFailTimerHandle.Dispose();
    _levelDisposables.Clear();
    _inventoryChanges.Dispose();
    _magazineListeners.Clear();
    _compositeDisposable.Clear();
    _levelAmmunitionGranted.Clear();
    _ammoQueues.clear();
    _gunSystemsController = nullptr;
}

// --- queries -------------------------------------------------------------

IGunController* PlayerAmmunitionManager::ActiveGun() const {
    return _playerGunSystemsManager != nullptr ? _playerGunSystemsManager->Current() : nullptr;
}

// Finds the queue by the controller's address. The queues are held by pointer, so a result stays
// valid when more guns are added to the list; it ends when the queues are rebuilt or the level
// unloads.
PlayerAmmunitionManager::AmmoQueue* PlayerAmmunitionManager::FindQueue(const IGunController* controller) const {
    if (controller == nullptr) {
        return nullptr;
    }
    for (const GunQueue& entry : _ammoQueues) {
        if (entry.Controller == controller) {
            return entry.Queue.get();
        }
    }
    return nullptr;
}

const PlayerAmmunitionManager::AmmoQueue* PlayerAmmunitionManager::QueueOf(const IGunController* controller) const {
    return FindQueue(controller);
}

// The choice of the active gun, not of the player as a whole: each gun keeps its own position, and
// this answer changes with the gun. Null when no gun is active or it has no queue.
AmmoBlueprint* PlayerAmmunitionManager::Current() const {
    const AmmoQueue* queue = FindQueue(ActiveGun());
    return queue != nullptr ? queue->CurrentObject : nullptr;
}

// Points into the queue itself, so it must not be kept across a rebuild of the queues or an
// unload.
const std::vector<AmmoBlueprint*>* PlayerAmmunitionManager::ActiveAmmunitionBlueprints() const {
    const AmmoQueue* queue = FindQueue(ActiveGun());
    return queue != nullptr ? &queue->ObjectList : nullptr;
}

int PlayerAmmunitionManager::ActiveAmmunitionTypeCount() const {
    const AmmoQueue* queue = FindQueue(ActiveGun());
    return queue != nullptr ? queue->Count() : 0;
}

AmmoBlueprint* PlayerAmmunitionManager::PrimaryAmmunition() const {
    if (_playerVehicleInitializationHandler == nullptr || _playerVehicleInitializationHandler->PlayerVehicleBp == nullptr) {
        return nullptr;
    }
    AmmoBlueprint* primary = _playerVehicleInitializationHandler->PlayerVehicleBp->PrimaryAmmunition().get();
    // A bonus level may hand the player a gun that cannot fire the vehicle's primary ammunition.
    // Then the first entry of the active gun's queue stands in, so the rule for running out
    // watches something the player can really shoot.
    if (IsBonusLevel()) {
        if (const std::vector<AmmoBlueprint*>* active = ActiveAmmunitionBlueprints();
            active != nullptr && !active->empty() &&
            std::find(active->begin(), active->end(), primary) == active->end()) {
            return active->front();
        }
    }
    return primary;
}

// Asks about all guns that have a queue, not just the active one.
bool PlayerAmmunitionManager::IsAmmoAvailable(const std::string& identifier) const {
    return std::any_of(_availableAmmunitionBlueprints.begin(), _availableAmmunitionBlueprints.end(),
                       [&identifier](const AmmoBlueprint* ammo) { return ammo->Identifier() == identifier; });
}

// Without an inventory all ammunition counts as used up.
int32_t PlayerAmmunitionManager::StockOf(const std::string& identifier) const {
    return _sources.Inventory != nullptr ? _sources.Inventory->GetInventoryFor(identifier) : 0;
}

int32_t PlayerAmmunitionManager::TotalAvailableStock() const {
    // Summed in 64 bits because one stock alone may be the largest 32-bit number, as the bonus
    // level's grant is. 2147483647 plus 5 is then cut back to 2147483647 instead of turning
    // negative.
    int64_t total = 0;
    for (const AmmoBlueprint* ammo : _availableAmmunitionBlueprints) {
        total += StockOf(ammo->Identifier());
    }
    return static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
}

bool PlayerAmmunitionManager::IsBonusLevel() const {
    return _levelRuntimeConfig != nullptr && _levelRuntimeConfig->IsBonusLevel();
}

// The test for anything that finishes late. A shot fired in level 3 that settles when the counter
// stands at 4 fails the first part; one that settles after the level ended fails the last, unless
// a continue has cleared that mark.
bool PlayerAmmunitionManager::IsLevelLive(uint64_t level) const {
    return level == _level && _levelRuntimeConfig != nullptr && !_levelEnded;
}

AnalyticsPlacement PlayerAmmunitionManager::LevelPlacement() const {
    if (_levelRuntimeConfig == nullptr) {
        return AnalyticsPlacement(Placement::level);
    }
    return AnalyticsPlacement(Placement::level, _levelRuntimeConfig->LevelIdentifier);
}

// --- level load and queues -------------------------------------------------

void PlayerAmmunitionManager::OnLevelLoadRequest(const LevelLoadRequestSignal& signal) {
    // Raised for every load, so playing the same level again also gets a new number and the
    // callbacks of the earlier try are told apart.
    ++_level;
    _levelEnded = false;
    _levelRuntimeConfig = signal.MissionChunkData ? signal.MissionChunkData->RuntimeConfig : nullptr;
    _inGameData = signal.MissionChunkData ? signal.MissionChunkData->InGameData() : nullptr;
    // Cleared before subscribing, so a load without an unload in between does not make each shot
    // count twice.
    _levelDisposables.Clear();
    _levelDisposables.Add(_signalBus->Subscribe<Weapons::PlayerFiredSignal>(
        [this](const Weapons::PlayerFiredSignal& signal) { OnPlayerFired(signal); }));
    _levelDisposables.Add(_signalBus->Subscribe<Weapons::AmmunitionSwitchRequestSignal>(
        [this](const Weapons::AmmunitionSwitchRequestSignal& signal) { SwitchAmmo(signal.IsNext); }));
    _levelDisposables.Add(_signalBus->Subscribe<Weapons::GunSwitchedSignal>(
        [this](const Weapons::GunSwitchedSignal& signal) { OnGunSwitched(signal); }));
}

void PlayerAmmunitionManager::OnGunSystemsInitialized(Weapons::GunSystemsController* gunSystems) {
    // Kept even when the configuration is not there yet, because the waiting task reads the guns
    // from here.
    _gunSystemsController = gunSystems;
    if (_levelRuntimeConfig) {
        BuildQueues();
        return;
    }
    // The guns are fitted inside the level-load request, which this manager
    // may hear only afterwards.
    _tasks->Run(BuildQueuesWhenConfigured(), "PlayerAmmunitionManager.BuildQueues");
}

// Looks once a frame until the load request has been heard, then builds the queues from whatever
// guns are stored at that time.
kit::Task<> PlayerAmmunitionManager::BuildQueuesWhenConfigured() {
    // Killed with the level's unload.
    while (!_levelRuntimeConfig) {
        co_await kit::NextFrame();
    }
    BuildQueues();
}

void PlayerAmmunitionManager::BuildQueues() {
    // A rebuild starts every queue afresh, so the choices made in the old ones are lost.
    _ammoQueues.clear();
    if (_gunSystemsController == nullptr) {
        return;
    }
    _ammoQueues.reserve(static_cast<size_t>(_gunSystemsController->Count()));
    for (IGunController* controller : _gunSystemsController->ObjectList) {
        // The list may have empty places; they get no queue.
        if (controller != nullptr) {
            GenerateAmmoQueue(*controller);
        }
    }
}

// Adds a queue even when no ammunition passes the tests, so the result is never null; its current
// entry may be.
PlayerAmmunitionManager::AmmoQueue* PlayerAmmunitionManager::GenerateAmmoQueue(IGunController& controller) {
    struct Candidate {
        AmmoBlueprint* Ammo;
        Load::UnlockConfiguration Unlock;
    };
    std::vector<Candidate> candidates;
    for (const std::shared_ptr<AmmoBlueprint>& ammo : controller.AvailableAmmunitionTypes()) {
        if (!ammo) {
            continue;
        }
        const std::string& id = ammo->Identifier();
        // Both conditions must hold: enabled in the configuration and unlocked by the player. If
        // either source is missing, nothing passes and the gun's queue is empty.
        if (_sources.Ammunition == nullptr || !_sources.Ammunition->IsEnabled(id) || _sources.Inventory == nullptr ||
            !_sources.Inventory->IsUnlocked(id)) {
            continue;
        }
        candidates.push_back({ammo.get(), _sources.UnlockOf ? _sources.UnlockOf(id)
                                                            : UnlockOf(_sources.Ammunition->GetConfigFor(id))});
    }
    // Earliest unlock first. Unlocks of different kinds may not compare (the
    // answer is 0 both ways), which no standard sort tolerates: a stable
    // insertion keeps such pairs in the gun's own order.
    std::vector<Candidate> sorted;
    sorted.reserve(candidates.size());
    for (Candidate& candidate : candidates) {
        auto at = sorted.end();
        // Walks back from the end past entries that unlock later and stops at an equal or
        // incomparable one. Unlocks that compare as 5, 2, 5 become 2, 5, 5, with the first 5 still
        // ahead of the second.
        while (at != sorted.begin() && CompareUnlocks(std::prev(at)->Unlock, candidate.Unlock) > 0) {
            --at;
        }
        sorted.insert(at, std::move(candidate));
    }
    std::vector<AmmoBlueprint*> ammunition;
    ammunition.reserve(sorted.size());
    for (const Candidate& candidate : sorted) {
        ammunition.push_back(candidate.Ammo);
        // Guns may share an ammunition. It is listed once, or its stock would be added twice in
        // TotalAvailableStock.
        if (std::find(_availableAmmunitionBlueprints.begin(), _availableAmmunitionBlueprints.end(), candidate.Ammo) ==
            _availableAmmunitionBlueprints.end()) {
            _availableAmmunitionBlueprints.push_back(candidate.Ammo);
        }
    }
    _ammoQueues.push_back({&controller, std::make_unique<AmmoQueue>(std::move(ammunition))});
    return _ammoQueues.back().Queue.get();
}

// --- level start -----------------------------------------------------------

kit::Disposable PlayerAmmunitionManager::OnLevelAmmunitionGranted(std::function<void()> listener) {
    // The caller holds the subscription. It lasts over level changes and is dropped by the manager
    // only in Dispose.
    return _levelAmmunitionGranted.Subscribe(std::move(listener));
}

// The order is the point here: old stock is cleared, new stock granted, and only then are
// magazines filled, because their size is cut to the stock at that moment.
void PlayerAmmunitionManager::AddInitialAmmunition() {
    if (!_levelRuntimeConfig || !_inGameData) {
        return;
    }
    const int32_t total = _levelRuntimeConfig->TotalInitialTorpedoes();
    // Set before the inventory is looked at, so the level's counters are right even when there is
    // no inventory to grant to.
    _inGameData->TotalTorpedoesForThisLevel = total;
    _inGameData->TorpedoesLeft = total;
    kit::Log::Info("PlayerAmmunitionManager: the level starts with " + std::to_string(total) + " torpedoes");
    Data::PlayerAmmoInventoryData* inventory = _sources.Inventory;
    if (inventory == nullptr) {
        // Said once in the manager's life, not at every level start.
        if (!_saidNoInventory) {
            _saidNoInventory = true;
            kit::Log::Warning("The player's ammunition inventory is missing; the guns stay empty");
        }
        return;
    }
    const AnalyticsPlacement placement = LevelPlacement();
    if (_sources.Ammunition != nullptr) {
        for (const Load::AmmoConfigData& record : _sources.Ammunition->AmmoConfigDatas) {
            // Premium ammunition is the player's lasting property and is carried from level to
            // level; the rest starts each level from nothing.
            if (!record.IsPremium) {
                inventory->ClearInventory(record.AmmoType, placement);
            }
        }
    }
    // Subscribed after the clearing above and before the grants below, so rounds granted here
    // already pass through OnInventoryChanged.
    _inventoryChanges = inventory->TorpedoInventoryUpdated.AsObservable().Subscribe(
        [this](const Data::InventoryChangedData& change) { OnInventoryChanged(change); });

    // Cleared whatever its record says, so the grant that follows is the whole stock. It also
    // keeps the largest 32-bit number, added next on bonus levels, from being added to leftovers.
    inventory->ClearInventory(AntiAirShellId, placement);
    if (IsBonusLevel() && !_sources.UseLimitedAmmunitionOnBonusLevels) {
        inventory->AddToInventory(AntiAirShellId, std::numeric_limits<int32_t>::max(), placement);
    } else if (_unitsContainer != nullptr) {
        // Multiplied in 64 bits and then cut to the 32-bit range. A level with no enemy planes
        // gives no shells, and without a units container nothing is added.
        const int64_t shells = static_cast<int64_t>(_unitsContainer->TotalEnemyPlanes()) * AntiAirShellsPerPlane;
        inventory->AddToInventory(
            AntiAirShellId, static_cast<int32_t>(std::min<int64_t>(shells, std::numeric_limits<int32_t>::max())),
            placement);
    }
    if (_playerVehicleInitializationHandler != nullptr && _playerVehicleInitializationHandler->PlayerVehicleBp) {
        const PlayerVehicleBlueprint& vehicle = *_playerVehicleInitializationHandler->PlayerVehicleBp;
        if (const std::shared_ptr<AmmoBlueprint>& primary = vehicle.PrimaryAmmunition()) {
            // Added and not set: a premium primary ammunition was not cleared, so 3 saved rounds
            // and a level total of 10 make 13.
            inventory->AddToInventory(primary->Identifier(), _inGameData->TotalTorpedoesForThisLevel, placement);
        }
        if (vehicle.PlayerVehicleType() == PlayerVehicleType::HmsM1Submarine) {
            // Set and not added, so this vehicle starts with the same number of cannon shells each
            // time.
            inventory->SetInventoryFor(CannonShellId, CannonShellsOfTheM1, placement);
        }
    }

    // A second start in the same level would otherwise leave two listeners on a gun, and one empty
    // magazine would be reloaded twice.
    _magazineListeners.Clear();
    if (_gunSystemsController != nullptr) {
        for (IGunController* controller : _gunSystemsController->ObjectList) {
            if (controller == nullptr) {
                continue;
            }
            AmmoQueue* queue = FindQueue(controller);
            if (queue == nullptr) {
                // Covers a gun for which no queue was built before the start. The result needs no
                // null test, as GenerateAmmoQueue returns a queue in every case.
                queue = GenerateAmmoQueue(*controller);
            }
            AmmoBlueprint* ammunition = queue->CurrentObject;
            if (ammunition == nullptr) {
                continue;
            }
            _magazineListeners.Add(
                controller->OnAmmoDepleted().Subscribe([this](IGunController* gun) { OnAmmoDepleted(gun); }));
            // The first magazine is there at once, without the reload time.
            controller->LoadAmmo(GetMagazineInfo(*controller, ammunition), true);
        }
    }
    if (FindQueue(ActiveGun()) != nullptr) {
        _tasks->Run(AnnounceAmmunitionNextFrame(_level), "PlayerAmmunitionManager.FirstSwitch");
    }
}

// Reads the current ammunition after the wait, so a switch made within that frame is the one
// announced. If another level was loaded meanwhile, nothing is sent.
kit::Task<> PlayerAmmunitionManager::AnnounceAmmunitionNextFrame(uint64_t level) {
    co_await kit::NextFrame();
    if (level == _level) {
        if (AmmoBlueprint* current = Current()) {
            _signalBus->Fire(Weapons::AmmunitionSwitchedSignal{current});
        }
    }
}

// --- magazines -------------------------------------------------------------

MagazineInfo PlayerAmmunitionManager::GetMagazineInfo(IGunController& controller, AmmoBlueprint* ammunition) const {
    Weapons::IGun* gun = controller.ControlledGun();
    if (gun == nullptr || ammunition == nullptr) {
        // An empty magazine is still a valid answer for the callers, which pass it straight to
        // LoadAmmo.
        return MagazineInfo(ammunition, 0);
    }
    const float capacityStat = gun->GetStatValue(Weapons::GunStatType::MagazineCapacity);
    // The stat may carry effects: a negative or non-finite value holds nothing.
    const double capacity = std::isfinite(capacityStat) ? std::max(0.0, static_cast<double>(capacityStat)) : 0.0;
    // The inventory is only read. Loaded rounds still count as stock and leave it one at a time in
    // OnPlayerFired.
    const double stock = std::max<int32_t>(0, StockOf(ammunition->Identifier()));
    // The smallest of three limits, dropping any fraction: capacity 4 with 3 in stock loads 3, and
    // capacity 2.7 with 5 in stock loads 2. A double holds all three exactly enough, and the last
    // limit keeps the conversion below within range.
    const double rounds = std::min({capacity, stock, static_cast<double>(std::numeric_limits<uint32_t>::max())});
    return MagazineInfo(ammunition, static_cast<uint32_t>(rounds));
}

// With no ammunition named, the choice of this gun's own queue is used, which need not be that of
// the active gun.
void PlayerAmmunitionManager::Reload(IGunController& controller, AmmoBlueprint* ammunition, bool shouldSkipReload) {
    if (ammunition == nullptr) {
        const AmmoQueue* queue = FindQueue(&controller);
        ammunition = queue != nullptr ? queue->CurrentObject : nullptr;
    }
    if (ammunition == nullptr) {
        return;
    }
    controller.LoadAmmo(GetMagazineInfo(controller, ammunition), shouldSkipReload);
}

void PlayerAmmunitionManager::OnAmmoDepleted(IGunController* controller) {
    if (controller == nullptr || controller->ControlledGun() == nullptr) {
        return;
    }
    const MagazineInfo magazine = controller->ControlledGun()->CurrentMagazine();
    if (magazine.IsValid()) {
        // Loads the same ammunition that was just used up, even if the queue has moved on, and
        // takes the normal reload time.
        Reload(*controller, magazine.AmmoBlueprint(), false);
    }
}

// Refills a gun that stands empty. A gun without a valid magazine is filled at once; one that
// emptied the current ammunition goes through a normal reload. If its magazine belongs to another
// ammunition, it is left alone.
void PlayerAmmunitionManager::CheckGunController(IGunController& controller) {
    if (controller.HasAmmo() || controller.ControlledGun() == nullptr) {
        return;
    }
    const MagazineInfo magazine = controller.ControlledGun()->CurrentMagazine();
    if (!magazine.IsValid()) {
        Reload(controller, Current(), true);
    } else if (magazine.AmmoBlueprint() == Current()) {
        Reload(controller, Current(), false);
    }
}

void PlayerAmmunitionManager::OnInventoryChanged(const Data::InventoryChangedData& change) {
    // Only two changes matter: reaching 0, and a rise of what the active gun has selected. A fall
    // from 5 to 4 is an ordinary shot and needs nothing, while a rise from 0 to 5 may have to load
    // an empty gun.
    if (change.NewValue == 0) {
        OnStockDepleted(change.Type);
    } else if (change.Difference() > 0) {
        AmmoBlueprint* current = Current();
        if (current != nullptr && current->Identifier() == change.Type) {
            if (IGunController* active = ActiveGun()) {
                CheckGunController(*active);
            }
        }
    }
}

void PlayerAmmunitionManager::OnStockDepleted(const std::string& identifier) {
    for (const GunQueue& entry : _ammoQueues) {
        AmmoBlueprint* current = entry.Queue->CurrentObject;
        // Checks every gun, not just the active one, since several may have the same ammunition
        // selected. Guns that merely carry it further down their queue are not touched.
        if (current == nullptr || current->Identifier() != identifier || entry.Controller->ControlledGun() == nullptr) {
            continue;
        }
        entry.Controller->ControlledGun()->Eject();
        // Loads a magazine of zero rounds, so the gun still names its selected ammunition while it
        // has nothing to fire.
        entry.Controller->LoadAmmo(MagazineInfo(current, 0), true);
    }
}

// --- switching -------------------------------------------------------------

void PlayerAmmunitionManager::SwitchAmmo(bool isNext) {
    IGunController* active = ActiveGun();
    AmmoQueue* queue = FindQueue(active);
    if (queue == nullptr) {
        return;
    }
    // When the queue reports no move there is neither a load nor a signal, so a gun with nothing
    // to switch to keeps its magazine.
    if (!(isNext ? queue->Next() : queue->Previous())) {
        return;
    }
    // Loaded before the signal is sent, so listeners find the new magazine already in place. The
    // switch costs no reload time.
    active->LoadAmmo(GetMagazineInfo(*active, queue->CurrentObject), true);
    _signalBus->Fire(Weapons::AmmunitionSwitchedSignal{queue->CurrentObject});
}

void PlayerAmmunitionManager::OnGunSwitched(const Weapons::GunSwitchedSignal& signal) {
    IGunController* current = signal.Current;
    if (current == nullptr) {
        return;
    }
    AmmoBlueprint* ammunition = nullptr;
    if (const AmmoQueue* queue = FindQueue(current)) {
        ammunition = queue->CurrentObject;
    } else if (!current->AvailableAmmunitionTypes().empty()) {
        // A gun without a queue still has something to announce: the first type it accepts,
        // whether or not the player has it in stock.
        ammunition = current->AvailableAmmunitionTypes().front().get();
    }
    if (ammunition != nullptr) {
        _signalBus->Fire(Weapons::AmmunitionSwitchedSignal{ammunition});
    }
    // Rounds gained while another gun was active were passed over in OnInventoryChanged; this is
    // where an empty gun gets them.
    CheckGunController(*current);
}

// Changes the level's configuration only. Rounds reach the inventory in AddInitialAmmunition, so
// this does not add to the stock of a running level.
void PlayerAmmunitionManager::OnAddHardLevelTorpedoes(int32_t torpedoes) {
    if (_levelRuntimeConfig) {
        _levelRuntimeConfig->AddAdditionalTorpedoes(torpedoes);
    }
}

// --- shots -----------------------------------------------------------------

void PlayerAmmunitionManager::OnPlayerFired(const Weapons::PlayerFiredSignal& signal) {
    const Weapons::Ammo* ammo = signal.AmmoFiredSignal != nullptr ? signal.AmmoFiredSignal->Ammo() : nullptr;
    AmmoBlueprint* fired = ammo != nullptr && _ammoHandler != nullptr ? _ammoHandler->GetBlueprint(ammo->Identifier())
                                                                      : nullptr;
    // Without a known ammunition or a loaded level there is nothing to charge the shot to. The
    // warning is given once, as the same cause would otherwise repeat it with every shot.
    if (fired == nullptr || !_levelRuntimeConfig || !_inGameData) {
        if (!_saidUnknownShot) {
            _saidUnknownShot = true;
            kit::Log::Warning("A shot of the player without its ammunition spends nothing");
        }
        return;
    }
    const std::string& id = fired->Identifier();
    if (_levelRuntimeConfig->UseTorpedoCounter && _sources.Inventory != nullptr) {
        // Taken before the stock is read below, so the last round gives 0 there and the lose rules
        // see it. With the counter off, shots cost nothing.
        _sources.Inventory->RemoveFromInventory(id, 1, LevelPlacement());
    }
    // Counts only types that already have an entry; others are not added.
    if (int32_t used = 0; _inGameData->TorpedoesTypesUsed.TryGetValue(id, used)) {
        _inGameData->TorpedoesTypesUsed.Set(id, used + 1);
    }
    const AmmoBlueprint* primary = PrimaryAmmunition();
    const bool isPrimary = primary != nullptr && primary->Identifier() == id;
    const int32_t stock = StockOf(id);
    const bool bonus = IsBonusLevel();
    // The counter follows the real stock, including rounds gained during the level, instead of
    // being lowered by one.
    if (isPrimary && !bonus) {
        _inGameData->TorpedoesLeft = stock;
    }
    // Under the new conditions the level is lost only when no available ammunition is left.
    // Primary 0 and another type 3 give a total of 3, so the player is offered to give up; with
    // both at 0 the level fails. Bonus levels skip this and use the older rule below.
    if (_sources.UseNewConditions && !bonus) {
        if (TotalAvailableStock() == 0) {
            AfterShot(signal, &PlayerAmmunitionManager::Fail);
        } else if (isPrimary && stock == 0) {
            AfterShot(signal, &PlayerAmmunitionManager::OfferToGiveUpNextFrame);
        }
        return;
    }
    // The older rule: the primary ammunition alone decides, even if other types still have stock.
    if (isPrimary && stock == 0) {
        AfterShot(signal, &PlayerAmmunitionManager::Fail);
    }
}

// Delays the outcome until the shot has had its effect, since the last round may still win the
// level. A torpedo reports through the trajectory calculator, and anything else gets a fixed
// delay.
void PlayerAmmunitionManager::AfterShot(const Weapons::PlayerFiredSignal& signal,
                                        void (PlayerAmmunitionManager::*then)()) {
    // The number is copied now; by the time the callback runs, the member may belong to a later
    // level.
    const uint64_t level = _level;
    auto settled = [this, level, then] {
        // The run of a torpedo is not cancelled with its level: what it
        // settles after the level ended (or in the next one) is not acted on.
        if (IsLevelLive(level)) {
            (this->*then)();
        }
    };
    Weapons::Torpedo* torpedo = nullptr;
    if (signal.AmmoFiredSignal != nullptr && !signal.AmmoFiredSignal->Projectiles().empty()) {
        // Only the first projectile of the shot is looked at. For one that is not a torpedo the
        // cast gives null and the timer is used.
        torpedo = dynamic_cast<Weapons::Torpedo*>(signal.AmmoFiredSignal->Projectiles().front());
    }
    if (torpedo != nullptr && _torpedoTrajectoryCalculator != nullptr) {
        _torpedoTrajectoryCalculator->Calculate(*torpedo, settled);
        return;
    }
    // The handle is kept so that the end of the level, an unload or Dispose can cancel the timer.
    // The torpedo's path has no such handle and depends on the test in settled alone.
    _shellFailTimerHandle = kit::Observables::Timer(IsBonusLevel() ? BonusShellFailDelay : ShellFailDelay)
                                .Subscribe([settled](int64_t) { settled(); });
}

void PlayerAmmunitionManager::Fail() {
    kit::Log::Info("PlayerAmmunitionManager: the ammunition is spent; the level is lost");
    // Only a request: the level is marked as ended when the end signal comes back to OnLevelEnded.
    _signalBus->Fire(CoreSignals::GameLoseRequestSignal(LoseType::TorpedoFinished));
}

// Has the plain form that AfterShot can call, and starts the coroutine with the level of this
// moment.
void PlayerAmmunitionManager::OfferToGiveUpNextFrame() {
    _tasks->Run(OfferToGiveUpAfterAFrame(_level), "PlayerAmmunitionManager.GiveUpOffer");
}

kit::Task<> PlayerAmmunitionManager::OfferToGiveUpAfterAFrame(uint64_t level) {
    co_await kit::NextFrame();
    // Tested a second time because the level can end or change during the frame waited.
    if (IsLevelLive(level)) {
        InitiateSink();
    }
}

void PlayerAmmunitionManager::InitiateSink() {
    // With no enemies left there is nothing to give up, so neither the offer nor the loss follows.
    // Without a units container the offer is made.
    if (_unitsContainer != nullptr && _unitsContainer->TotalEnemies() <= 0) {
        return;
    }
    Core::UI::IGiveUpPanel* panel = nullptr;
    bool opened = false;
    try {
        opened = _uiManager != nullptr && _uiManager->TryOpen(panel);
    } catch (const std::exception& error) {
        // A game without the panel's screen: the level ends as without the offer.
        kit::Log::Error(std::string("The give-up panel cannot be opened: ") + error.what());
    }
    if (!opened) {
        // No panel means no way for the player to choose, so the level is lost as it would be
        // under the older rule.
        Fail();
        return;
    }
    kit::Log::Info("PlayerAmmunitionManager: the primary ammunition is spent; the player may give up");
    Core::UI::IGunFirePanel* firePanel = nullptr;
    try {
        if (_uiManager->IsOpen<Core::UI::IGunFirePanel>() && _uiManager->TryGetScreen(firePanel)) {
            // As the player's finger would: the panel's own release rule lets go.
            engine::PointerEventData release;
            firePanel->FireButton().OnPointerUp(release);
        }
    } catch (const std::exception&) {
        // No fire screen in this game: nothing holds the trigger down.
    }
    // The offer stands, but the player may also fight on, so a gun with rounds is sought for them.
    SearchAmmunitionWithStock();
}

// Walks the active gun's ammunition, then the next guns', to one with stock.
// The walk ends after one pass over the guns the switch reaches: when none
// of them has stock (the stock is in a gun the vehicle's environment blocks,
// say), the give-up panel stays the way out.
void PlayerAmmunitionManager::SearchAmmunitionWithStock() {
    AmmoBlueprint* start = Current();
    if (start == nullptr) {
        return;
    }
    // Bounds the walk: each return to the starting ammunition counts as one gun tried, even if the
    // gun switch was refused and the same gun is searched again.
    const int gunCount = _gunSystemsController != nullptr ? std::max(1, _gunSystemsController->Count()) : 1;
    int gunsTried = 0;
    while (AmmoBlueprint* current = Current()) {
        if (StockOf(current->Identifier()) > 0) {
            return;
        }
        SwitchAmmo(true);
        current = Current();
        if (current == nullptr) {
            return;
        }
        // Not yet back at the start, so the next type of this gun is tried. A gun with A and B,
        // both empty, goes A, B, A and is then finished.
        if (current->Identifier() != start->Identifier()) {
            continue;
        }
        // With two guns, the first return makes 1 and asks for the other gun; the second makes 2
        // and ends the search.
        if (++gunsTried >= gunCount) {
            kit::Log::Info("PlayerAmmunitionManager: no gun within reach has ammunition left");
            return;
        }
        _signalBus->Fire(Weapons::GunSwitchRequestSignal(true));
        // Read again after the request, because the new gun has its own queue and its pass must
        // end at its own first entry.
        start = Current();
        if (start == nullptr) {
            return;
        }
    }
}

// --- level end and unload ----------------------------------------------------

void PlayerAmmunitionManager::OnLevelEnded() {
    // Cancelling the timer is not enough, since a torpedo may still be running; this mark makes
    // its late report count for nothing.
    _levelEnded = true;
    _shellFailTimerHandle.Dispose();
    if (_uiManager != nullptr) {
        try {
            _uiManager->TryClose<Core::UI::IGiveUpPanel>();
        } catch (const std::exception&) {
            // No give-up screen in this game: nothing to close.
        }
    }
}

// Clears what belongs to the level but keeps the whole-life subscriptions, through which the next
// load is heard.
void PlayerAmmunitionManager::OnLevelUnload() {
    // Also ends a task that is still waiting for a configuration, which would otherwise build its
    // queues in the next level.
    _tasks->KillAll();
    _shellFailTimerHandle.Dispose();
    _levelDisposables.Clear();
    _inventoryChanges.Dispose();
    _magazineListeners.Clear();
    _ammoQueues.clear();
    // Emptied so that the next level's total does not count ammunition that only this level's guns
    // could fire.
    _availableAmmunitionBlueprints.clear();
    _gunSystemsController = nullptr;
    // The missing configuration marks that no level is loaded: IsLevelLive turns false before the
    // number changes, and guns fitted before the next load request is heard wait for the new
    // configuration instead of using this one.
    _levelRuntimeConfig.reset();
    _inGameData.reset();
}

} // namespace Game::Player
