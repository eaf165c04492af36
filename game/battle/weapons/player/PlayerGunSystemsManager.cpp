/*
 * Fits the player's vehicle with guns for a level, decides which of them may be used, and reacts
 * to signals about switching, shots, camera and environment. When the vehicle is announced, guns
 * are spawned into slots and wrapped in controllers; once the level's runtime configuration is
 * known they are filtered and handed to the GunSystemsController, which keeps the list and the
 * cursor. _ownedControllers owns the controllers, while the list and the lookup maps hold raw
 * pointers to them, so those must be emptied first. _disabledIndices refers to positions in that
 * same list. Inject has to run before OnInitFinishedFor, and unloading the level returns the guns
 * and clears the per-level state.
 */
#include "game/battle/weapons/player/PlayerGunSystemsManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/constraints/PositionConstraint.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraSetup.h"
#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/player/types/IPlayerVehicle.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/aim/AimHelper.h"
#include "game/battle/weapons/aim/IAimHelper.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/battle/weapons/blueprints/GunHandler.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/controllers/GunController.h"
#include "game/battle/weapons/guns/GunBase.h"
#include "game/battle/weapons/guns/GunBlueprint.h"
#include "game/battle/weapons/player/GunSlot.h"
#include "game/battle/weapons/player/GunSystemsController.h"
#include "game/battle/weapons/player/PlayerCameraController.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/TorpedoTypeConverter.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/vehicles/VehicleConfiguration.h"
#include "game/data/config/sections/vehicles/VehicleConfigurationDeserialized.h"
#include "game/data/config/sections/weapons/AmmoConfigDeserialized.h"
#include "game/data/config/sections/weapons/AmmoConfiguration.h"
#include "game/data/config/sections/weapons/WeaponConfiguration.h"
#include "game/data/config/sections/weapons/WeaponConfigurationDeserialized.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/GunProgressData.h"
#include "game/data/player/ItemUnlockUtility.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Waits.h"

namespace Game::Weapons {

namespace Load = Pellan::PellanKeltaIntegration::Load;
using Player::PlayerConstants;

namespace {

constexpr const char* NoUsableWeapons = "Current vehicle doesn't have any usable weapons!";
// Prefix of a saved preference key, completed with the gun's id. Changing it would make guns that
// were already presented count as new again.
constexpr const char* SwitchedToKey = "HasSwitchedTo";

// The arguments are flag masks, so one common bit is enough: 1 and 3 match, 1 and 2 do not. A mask
// of 0 matches nothing.
bool SharesBit(int32_t a, int32_t b) {
    return (a & b) != 0;
}

} // namespace

PlayerGunSystemsManager::PlayerGunSystemsManager() = default;

// Ends the waits and subscriptions, whose callbacks capture this, before the members are
// destroyed.
PlayerGunSystemsManager::~PlayerGunSystemsManager() {
    Dispose();
}

// The signal bus is resolved as a reference; the other services may come back null, which is why
// later methods test them before use.
void PlayerGunSystemsManager::Inject(kit::DiContainer& container) {
    _container = &container;
    _signalBus = &container.Resolve<kit::SignalBus>();
    _arsenal = container.TryResolve<Arsenal>();
    _ownershipHandler = container.TryResolve<OwnershipHandler>();
    _unitsContainer = container.TryResolve<Units::UnitsContainer>();
    _playerVehicleInitializationHandler = container.TryResolve<PlayerVehicleInitializationHandler>();
    _playerCameraController = container.TryResolve<PlayerCameraController>();
}

void PlayerGunSystemsManager::OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& config) {
    // A source that is already set is kept, so these blocks only fill gaps. The pointers refer to
    // data held by the configuration objects, which must outlive their use here.
    if (_sources.Weapons == nullptr) {
        _sources.Weapons = &config.Get<Load::WeaponConfiguration>().GetDeserialized();
    }
    if (_sources.Vehicles == nullptr) {
        _sources.Vehicles = &config.Get<Load::VehicleConfiguration>().GetDeserialized();
    }
    if (_sources.Ammunition == nullptr) {
        _sources.Ammunition = &config.Get<Load::AmmoConfiguration>().GetDeserialized();
    }
    if (_container != nullptr) {
        // Progress and inventory are optional at this point, but PassesFilters rejects every gun
        // as long as either is null.
        if (auto* data = _container->TryResolve<Data::DataManager>()) {
            if (_sources.GunProgress == nullptr) {
                _sources.GunProgress = data->Find<Data::GunProgressData>();
            }
            if (_sources.AmmoInventory == nullptr) {
                _sources.AmmoInventory = data->Find<Data::PlayerAmmoInventoryData>();
            }
        }
    }
    // Needs the arsenal from Inject. The list is ready before the signals are subscribed, because
    // OnLevelStarted copies it into the statistics.
    PopulateTorpedoTypes();
    if (_signalBus == nullptr) {
        return;
    }
    // The subscriptions capture this and are collected in _compositeDisposable, which Dispose
    // clears. Calling this method twice would add a second set of handlers.
    _compositeDisposable.Add(_signalBus->Subscribe<LevelLoadRequestSignal>(
        [this](const LevelLoadRequestSignal& signal) { OnLevelLoadRequest(signal); }));
    _compositeDisposable.Add(_signalBus->Subscribe<LevelStartedSignal>(
        [this](const LevelStartedSignal& signal) { OnLevelStarted(signal); }));
    _compositeDisposable.Add(_signalBus->Subscribe<PlayerVehicleInitializedSignal>(
        [this](const PlayerVehicleInitializedSignal&) { OnPlayerVehicleInitialized(); }));
    _compositeDisposable.Add(
        _signalBus->Subscribe<LevelUnloadRequestSignal>([this](const LevelUnloadRequestSignal&) { OnLevelUnload(); }));
    _compositeDisposable.Add(_signalBus->Subscribe<GunSwitchRequestSignal>(
        [this](const GunSwitchRequestSignal& signal) { OnGunSwitchRequest(signal); }));
    _compositeDisposable.Add(
        _signalBus->Subscribe<IAmmoFiredSignal>([this](const IAmmoFiredSignal& signal) { OnAmmoFired(signal); }));
    _compositeDisposable.Add(
        _signalBus->Subscribe<FireButtonStateChangedSignal>([this](const FireButtonStateChangedSignal& signal) {
            // The trigger reaches only the selected gun. A press that arrives before any guns are
            // equipped has no receiver and is dropped.
            if (IGunController* current = Current()) {
                current->SetTriggerState(signal.IsPressed);
            }
        }));
    _compositeDisposable.Add(_signalBus->Subscribe<PlayerVehicleEnvironmentTypeChangedSignal>(
        [this](const PlayerVehicleEnvironmentTypeChangedSignal& signal) {
            OnEnvironmentChanged(signal.EnvironmentType);
        }));
    // Camera changes come from an observable property rather than the bus, so this subscription
    // has its own handle and its own line in Dispose.
    if (_playerCameraController != nullptr) {
        _cameraModeSubscription = _playerCameraController->ActiveCameraModeProperty().Subscribe(
            [this](CameraMode) { OnCameraModeChanged(); });
    }
}

void PlayerGunSystemsManager::Dispose() {
    // Dropping the tasks comes first, since the waiting coroutines read members that are torn down
    // below.
    _equipping = {};
    _inGameDataUpdate = {};
    _vehicleVisibility.Dispose();
    _cameraModeSubscription.Dispose();
    _compositeDisposable.Clear();
    // The mission scene goes with the container, its guns with it: nothing
    // is handed back to a pool here (a gun may already be destroyed).
    _gunSystemsController.reset();
    // The controllers are destroyed after the GunSystemsController, which holds raw pointers to
    // them.
    _ownedControllers.clear();
}

// --- queries -------------------------------------------------------------

bool PlayerGunSystemsManager::ShouldWeaponsBeVisible() const {
    // Weapon visibility follows the vehicle's body. With no vehicle the answer is false, the same
    // as for a hidden body.
    Player::IPlayerVehicle* vehicle =
        _playerVehicleInitializationHandler ? _playerVehicleInitializationHandler->PlayerVehicle : nullptr;
    return vehicle != nullptr && vehicle->IsVisible();
}

IGunController* PlayerGunSystemsManager::Current() const {
    // Null until FinishEquipping has succeeded, and again after an unload, so callers have to test
    // the result.
    return _gunSystemsController ? _gunSystemsController->CurrentObject : nullptr;
}

const std::vector<IGunController*>& PlayerGunSystemsManager::GunControllers() const {
    // Returns a reference, hence the empty member as fallback instead of a temporary. The
    // reference to the real list ends with the GunSystemsController, so it should not be kept
    // across an unload.
    return _gunSystemsController ? _gunSystemsController->ObjectList : _emptyControllers;
}

int PlayerGunSystemsManager::ActiveGunCount() const {
    // Four guns with one disabled index give 3. This holds because each disabled index is a valid
    // position in the current list.
    return _gunSystemsController ? _gunSystemsController->Count() - static_cast<int>(_disabledIndices.size()) : 0;
}

bool PlayerGunSystemsManager::IsInitialized() const {
    return _gunSystemsController && _gunSystemsController->Count() > 0;
}

bool PlayerGunSystemsManager::IsGunActive(const std::string& gunId) const {
    IGunController* controller = nullptr;
    if (!_gunSystemsController || !_gunSystemsController->TryGetGunWithId(gunId, controller)) {
        return false;
    }
    // Compares with the environment of the level configuration, not with _disabledIndices, which
    // follow the vehicle's environment.
    return _levelRuntimeConfig && IsEnvironmentViable(*controller, _levelRuntimeConfig->EnvironmentType());
}

// The output is always written: a gun without an entry, or with a null slot, yields null and
// false.
bool PlayerGunSystemsManager::TryGetGunSlot(const IGunController* gunController, Player::GunSlot*& gunSlot) const {
    const auto found = _controllerToSlotDict.find(gunController);
    gunSlot = found != _controllerToSlotDict.end() ? found->second : nullptr;
    return gunSlot != nullptr;
}

bool PlayerGunSystemsManager::IsEnvironmentViable(const IGunController& gunController,
                                                  Game::LevelEnvironmentType environmentType) {
    return SharesBit(static_cast<int32_t>(gunController.AvailableEnvironmentTypes()),
                     static_cast<int32_t>(environmentType));
}

// Without a runtime configuration no level type fits, so the result is false.
bool PlayerGunSystemsManager::IsLevelTypeViable(const IGunController& gunController) const {
    return _levelRuntimeConfig && SharesBit(static_cast<int32_t>(gunController.AvailableLevelTypes()),
                                            static_cast<int32_t>(_levelRuntimeConfig->LevelType()));
}

// Judged by ammunition rather than by the gun's category: a single blueprint of the matching type
// is enough. Null entries are skipped, and an unknown gun id gives false.
bool PlayerGunSystemsManager::IsMachineGun(const std::string& gunId) const {
    GunBlueprint* blueprint = _arsenal ? _arsenal->GunHandler().GetBlueprint(gunId) : nullptr;
    if (blueprint == nullptr) {
        return false;
    }
    const auto& ammunition = blueprint->ObjectData().AvailableAmmunitionTypes;
    return std::any_of(ammunition.begin(), ammunition.end(), [](const std::shared_ptr<AmmoBlueprint>& ammo) {
        return ammo && ammo->AmmoType() == AmmoType::Shell_762x51mm;
    });
}

bool PlayerGunSystemsManager::IsOwnedByPlayer(const OwnerRef& item) const {
    return _ownershipHandler != nullptr && _ownershipHandler->IsOwnedBy(item, PlayerConstants::PlayerOwnershipKey);
}

// On a miss localPosition is left untouched, so the caller's initial value remains. An entry
// exists only if the vehicle had both a body and a transform when the gun was fitted.
bool PlayerGunSystemsManager::TryGetHiddenBodyPosition(const IGunController* gunController,
                                                       engine::Vector3& localPosition) const {
    const auto found = _controllerToUnvisibleLocalPosition.find(gunController);
    if (found == _controllerToUnvisibleLocalPosition.end()) {
        return false;
    }
    localPosition = found->second;
    return true;
}

void PlayerGunSystemsManager::PopulateTorpedoTypes() {
    // Starts from an empty list, so a repeated call does not duplicate types.
    _torpedoTypes.clear();
    if (_arsenal == nullptr) {
        return;
    }
    _torpedoTypes.reserve(static_cast<size_t>(_arsenal->AmmoHandler().BlueprintCount()));
    for (const std::string& id : _arsenal->AmmoHandler().AvailableBlueprintsTypes()) {
        if (TorpedoTypeConverter::IsTorpedoType(id)) {
            _torpedoTypes.push_back(id);
        }
    }
}

// --- equipping -----------------------------------------------------------

void PlayerGunSystemsManager::OnLevelLoadRequest(const LevelLoadRequestSignal& signal) {
    // A request without chunk data leaves the configuration null, and equipping then keeps waiting
    // for a later request.
    _levelRuntimeConfig = signal.MissionChunkData ? signal.MissionChunkData->RuntimeConfig : nullptr;
}

void PlayerGunSystemsManager::OnPlayerVehicleInitialized() {
    Player::IPlayerVehicle* vehicle =
        _playerVehicleInitializationHandler ? _playerVehicleInitializationHandler->PlayerVehicle : nullptr;
    if (vehicle == nullptr) {
        kit::Log::Error("The player's vehicle is not known; no guns are fitted");
        return;
    }
    // Spawning and slotting need no level configuration, so they happen at once. Only the
    // filtering in FinishEquipping depends on it.
    std::vector<IGunController*> controllers = InitializeGuns(*vehicle);
    // The old entries point to controllers of an earlier equipping. FinishEquipping fills both
    // containers again for the guns that survive.
    _gunToControllerDict.clear();
    _gunToControllerDict.reserve(controllers.size());
    _disabledIndices.clear();
    _disabledIndices.reserve(controllers.size());
    if (_levelRuntimeConfig) {
        FinishEquipping(std::move(controllers));
        return;
    }
    // The vehicle is announced inside the level-load request, and this
    // manager may hear that request only afterwards.
    _equipping = EquipAsync(std::move(controllers));
}

// Takes the list by value so that the coroutine owns it while suspended. A reference to the
// caller's local vector would dangle after the first wait.
kit::Task<> PlayerGunSystemsManager::EquipAsync(std::vector<IGunController*> controllers) {
    while (!_levelRuntimeConfig) {
        co_await kit::NextFrame();
    }
    FinishEquipping(std::move(controllers));
}

std::vector<IGunController*> PlayerGunSystemsManager::InitializeGuns(Player::IPlayerVehicle& vehicle) {
    // Hands out the address of the forced list so that a listener can add ids to it. It must be
    // fired before the list is merged below.
    _signalBus->Fire(PlayerGunSystemsWillInitializeSignal(&_forcedGunsForTheLevel));

    std::vector<std::string> gunIds;
    const Load::VehicleConfigurationData* vehicleEntry = nullptr;
    if (_sources.Vehicles != nullptr && _sources.Vehicles->TryGetConfigData(vehicle.Identifier(), vehicleEntry)) {
        // A copy, so that adding forced guns does not alter the shared configuration.
        gunIds = vehicleEntry->EnabledGuns;
    } else {
        // Without an entry the vehicle carries only what the level forces;
        // the one error follows when that leaves no gun.
        kit::Log::Warning("The vehicle configuration has no entry for " + vehicle.Identifier() +
                          "; it carries no guns of its own");
    }
    // Forced guns are appended only if missing: {A, B} with forced {B, C} becomes {A, B, C}. The
    // order matters, because earlier ids get the first pick of the slots.
    for (const std::string& forced : _forcedGunsForTheLevel) {
        if (std::find(gunIds.begin(), gunIds.end(), forced) == gunIds.end()) {
            gunIds.push_back(forced);
        }
    }

    // A local working copy from which taken slots are removed; the vehicle's own list stays
    // complete.
    std::vector<Player::GunSlot*> freeSlots = vehicle.GunSlots();
    std::vector<IGunController*> controllers;
    controllers.reserve(gunIds.size());
    // These maps are keyed by controller pointers, so entries of an earlier fitting must not
    // survive into this one.
    _controllerToSlotDict.clear();
    _controllerToUnvisibleLocalPosition.clear();
    _controllerToConstraint.clear();
    engine::Transform* vehicleTransform = vehicle.Transform();

    for (const std::string& id : gunIds) {
        GunBlueprint* blueprint = _arsenal ? _arsenal->GunHandler().GetBlueprint(id) : nullptr;
        if (blueprint == nullptr) {
            kit::Log::Error("Value cannot be null. Parameter name: Blueprint of " + id + " doesn't exist!");
            continue;
        }
        // Takes the first free slot of the gun's category. With one such slot and two matching
        // guns, the first id gets it and the second is logged and skipped.
        auto slotAt = std::find_if(freeSlots.begin(), freeSlots.end(), [blueprint](Player::GunSlot* slot) {
            return slot != nullptr && slot->Category() == blueprint->GunCategory();
        });
        if (slotAt == freeSlots.end()) {
            kit::Log::Error("Value cannot be null. Parameter name: No gunslot is available for " + id + "!");
            continue;
        }
        Player::GunSlot* slot = *slotAt;
        // The slot is not yet removed from the free list, so if spawning fails it remains
        // available to the next gun of that category.
        GunBase* gun = blueprint->GetInstance(OwnerRef(&vehicle));
        if (gun == nullptr || gun->Transform() == nullptr) {
            kit::Log::Error("The gun " + id + " could not be spawned");
            continue;
        }
        Game::VirtualCamera* camera = gun->gameObject()->GetComponentInChildren<Game::VirtualCamera>(true);
        if (camera == nullptr) {
            kit::Log::Error("Value cannot be null. Parameter name: Camera of " + gun->Identifier() +
                            " is missing! Add a camera to the gun's template.");
            // A gun whose template lacks a camera still gets one, created disabled under the gun,
            // because the hiding position below and the controller both use it.
            camera =
                Game::VirtualCameraSetup{.enabled = false}.Create(gun->Identifier() + " - FpCamera", gun->Transform());
        }
        const IGunData& data = blueprint->ObjectData();
        auto owned = std::make_unique<GunController>(camera, gun, gun->gameObject()->GetComponent<AimHelper>(),
                                                     data.ShouldPlayerBodyBeVisible, data.AvailableEnvironments,
                                                     data.AvailableLevelTypes);
        // The raw pointer is taken before the unique_ptr is moved. Moving the owner does not move
        // the controller, so the pointer stays valid until _ownedControllers drops it.
        IGunController* controller = owned.get();
        _ownedControllers.push_back(std::move(owned));
        controllers.push_back(controller);
        _controllerToSlotDict[controller] = slot;

        // Where the gun waits while the body is hidden: over the body, its
        // camera 3 units above the water (or above the body when that lies
        // well off the water line).
        if (engine::Transform* body = vehicle.BodyTransform(); body != nullptr && vehicleTransform != nullptr) {
            const engine::Vector3 bodyPosition = body->position();
            // Within 5 units of zero the body counts as being on the water line and the base is 0,
            // so small changes in height do not shift the waiting point. Beyond that the body's
            // own height is used: 2 gives 0, while 20 stays 20.
            const float base = bodyPosition.y >= -5.0f && bodyPosition.y <= 5.0f ? 0.0f : bodyPosition.y;
            // The gun is placed so that its camera, not the gun itself, ends 3 units above the
            // base. With base 0, gun at 10 and camera at 11, y is 0 + (10 - 11 + 3) = 2, which
            // puts the camera at 3.
            const float y = base + (gun->Transform()->position().y - camera->transform()->position().y + 3.0f);
            // Stored in the vehicle's local space, so the point moves with the vehicle.
            // HandleGunPosition therefore has to parent the gun to the vehicle before applying it.
            _controllerToUnvisibleLocalPosition[controller] =
                vehicleTransform->InverseTransformPoint(engine::Vector3(bodyPosition.x, y, bodyPosition.z));
        }

        slot->InsertGun(gun);
        // Erasing invalidates slotAt, which is why the slot pointer was copied out beforehand.
        freeSlots.erase(slotAt);

        // An existing constraint is reused, since a gun from the pool may already carry one from
        // an earlier fitting.
        auto* constraint = gun->gameObject()->GetComponent<engine::PositionConstraint>();
        if (constraint == nullptr) {
            constraint = gun->gameObject()->AddComponent<engine::PositionConstraint>();
        }
        // Stays inactive until HandleGunPosition needs it. Its one source is the slot taken in
        // this pass, with full weight.
        constraint->SetConstraintActive(false);
        constraint->SetSources({engine::ConstraintSource{engine::Ref<engine::Transform>(slot->transform()), 1.0f}});
        _controllerToConstraint[controller] = engine::Ref<engine::PositionConstraint>(constraint);
    }
    return controllers;
}

// Every condition must hold: enabled in the configuration, unlocked, suited to the level type, and
// at least one usable kind of ammunition. Absent data counts as a refusal.
bool PlayerGunSystemsManager::PassesFilters(IGunController& controller) const {
    IGun* gun = controller.ControlledGun();
    if (gun == nullptr) {
        return false;
    }
    const std::string& id = gun->Identifier();
    const Load::WeaponConfigurationData* entry = nullptr;
    if (_sources.Weapons == nullptr || !_sources.Weapons->TryGetConfigData(id, entry) || !entry->Enabled) {
        return false;
    }
    if (_sources.GunProgress == nullptr || !_sources.GunProgress->IsUnlocked(id)) {
        return false;
    }
    // Being forced by the level waives only the level type check; a forced gun must still be
    // enabled, unlocked and have ammunition.
    const bool forced =
        std::find(_forcedGunsForTheLevel.begin(), _forcedGunsForTheLevel.end(), id) != _forcedGunsForTheLevel.end();
    if (!forced && !IsLevelTypeViable(controller)) {
        return false;
    }
    // This gun is kept only when the level has enemy planes. The count is read once, at equipping,
    // so planes added later do not bring the gun back.
    if (id == "FlakGun" && (_unitsContainer == nullptr || _unitsContainer->TotalEnemyPlanes() <= 0)) {
        return false;
    }
    for (const std::shared_ptr<AmmoBlueprint>& ammo : controller.AvailableAmmunitionTypes()) {
        if (!ammo) {
            continue;
        }
        const Load::AmmoConfigData* record = nullptr;
        // One kind of ammunition that is configured, enabled and unlocked is enough. The record
        // itself is not read; the lookup only proves that an entry exists.
        if (_sources.Ammunition != nullptr && _sources.Ammunition->TryGetConfigFor(ammo->Identifier(), record) &&
            _sources.Ammunition->IsEnabled(ammo->Identifier()) && _sources.AmmoInventory != nullptr &&
            _sources.AmmoInventory->IsUnlocked(ammo->Identifier())) {
            return true;
        }
    }
    return false;
}

// The pointer is dead when this returns, so the caller must already have taken it out of its own
// list. The slot must also be emptied before, because the mapping needed to find it is erased
// here.
void PlayerGunSystemsManager::DisposeController(IGunController* controller) {
    controller->Dispose();
    _controllerToSlotDict.erase(controller);
    _controllerToUnvisibleLocalPosition.erase(controller);
    _controllerToConstraint.erase(controller);
    // Destroys the controller, so it comes last, after the maps have let go of the pointer.
    std::erase_if(_ownedControllers,
                  [controller](const std::unique_ptr<IGunController>& owned) { return owned.get() == controller; });
}

void PlayerGunSystemsManager::FinishEquipping(std::vector<IGunController*> controllers) {
    // Requires the runtime configuration; both callers make sure it is set. Aim helpers get the
    // level's environment, while usability is decided by the vehicle's.
    const LevelEnvironmentType levelEnvironment = _levelRuntimeConfig->EnvironmentType();
    const LevelEnvironmentType vehicleEnvironment = _playerVehicleInitializationHandler
                                                        ? _playerVehicleInitializationHandler->VehicleEnvironmentType()
                                                        : levelEnvironment;
    const bool visible = ShouldWeaponsBeVisible();
    // The index advances only for guns that are kept. If B is rejected from {A, B, C}, C moves to
    // index 1 and is tested there, so recorded disabled indices match the final list.
    for (size_t i = 0; i < controllers.size();) {
        IGunController* controller = controllers[i];
        if (!PassesFilters(*controller)) {
            // Its gun goes back to the pool with it.
            if (Player::GunSlot* slot = nullptr; TryGetGunSlot(controller, slot)) {
                slot->EjectCurrent();
            }
            controllers.erase(controllers.begin() + static_cast<std::ptrdiff_t>(i));
            DisposeController(controller);
            continue;
        }
        if (IAimHelper* aim = controller->AimHelper()) {
            aim->SetLevelEnvironmentType(levelEnvironment);
        }
        if (!visible) {
            controller->SetActive(false);
        }
        // Lets OnAmmoFired get from a gun to its controller.
        _gunToControllerDict[controller->ControlledGun()] = controller;
        // The gun stays in the list and is merely skipped when switching, because a later change
        // of environment can make it usable again.
        if (!IsEnvironmentViable(*controller, vehicleEnvironment)) {
            _disabledIndices.insert(static_cast<int>(i));
        }
        ++i;
    }
    // No GunSystemsController is created and no signal is sent in this case. The controllers
    // remain owned and are cleaned up at unload.
    if (controllers.empty() || _disabledIndices.size() == controllers.size()) {
        kit::Log::Error(NoUsableWeapons);
        return;
    }
    _gunSystemsController = std::make_unique<GunSystemsController>(std::move(controllers));
    HandleGunPositions(visible);
    if (Player::IPlayerVehicle* vehicle = _playerVehicleInitializationHandler->PlayerVehicle) {
        // Replaces the previous level's subscription, whose vehicle is gone.
        _vehicleVisibility =
            vehicle->IsVisibleProperty().Subscribe([this](bool isVisible) { HandleGunPositions(isVisible); });
    }
    // Moves the cursor off guns unusable in the starting environment. The check above leaves at
    // least one enabled gun, which this loop relies on to stop.
    while (IsCursorDisabled()) {
        _gunSystemsController->Next();
    }
    // Sent last, so that listeners find the guns positioned and a usable one selected.
    _signalBus->Fire(PlayerGunSystemsInitializedSignal{_gunSystemsController.get()});
}

// --- level start and statistics -----------------------------------------

void PlayerGunSystemsManager::OnLevelStarted(const LevelStartedSignal& signal) {
    // From here on UpdateInGameData can write directly, and a pending UpdateInGameDataAsync finds
    // what it waits for.
    _levelInGameData = signal.LevelInGameData;
    if (_levelInGameData) {
        kit::Dictionary<std::string, int32_t> torpedoes(8);
        // Each known type starts with an explicit zero, so unused torpedoes also have an entry.
        for (const std::string& type : _torpedoTypes) {
            torpedoes.Set(type, 0);
        }
        _levelInGameData->TorpedoesTypesUsed = std::move(torpedoes);
    }
    if (!_gunSystemsController || _gunSystemsController->Count() == 0) {
        return;
    }
    // Looks for the first gun whose unlock conditions are newly met and that was not presented
    // before, and selects it. At most one gun is presented per level start; others keep their
    // missing key and get their turn at a later start.
    for (IGunController* controller : _gunSystemsController->ObjectList) {
        const std::string& id = controller->ControlledGun()->Identifier();
        const Load::WeaponConfigurationData* entry = nullptr;
        if (_sources.Weapons == nullptr || !_sources.Weapons->TryGetConfigData(id, entry) ||
            !entry->UnlockConfiguration) {
            continue;
        }
        bool newlyAvailable = false;
        // A failing unlock check is logged and skips this gun alone, so the level still starts
        // with a selected weapon.
        try {
            newlyAvailable = Meta::ItemUnlockUtility::ShouldBeUnlocked(&*entry->UnlockConfiguration) &&
                             Meta::ItemUnlockUtility::CanBeUnlocked(&*entry->UnlockConfiguration);
        } catch (const std::exception& error) {
            kit::Log::Error(std::string(error.what()) + " (the unlock of " + id + ")");
            continue;
        }
        const std::string key = SwitchedToKey + id;
        if (!newlyAvailable || engine::PlayerPrefs::HasKey(key)) {
            continue;
        }
        // Written before the cursor moves, so the gun counts as presented even if the walk below
        // stops early.
        engine::PlayerPrefs::SetInt(key, 1);
        while (_gunSystemsController->CurrentObject != controller) {
            if (!_gunSystemsController->Next()) {
                break;
            }
        }
        break;
    }
    // With a hidden body FinishEquipping switched every gun off, and HandleGunPositions leaves the
    // selected one alone, so it has to be activated here.
    _gunSystemsController->CurrentObject->SetActive(true);
    // The null previous gun tells listeners that this is the first selection, not a change from
    // another gun.
    _signalBus->Fire(GunSwitchedSignal{_gunSystemsController->CurrentObject, nullptr});
}

void PlayerGunSystemsManager::UpdateInGameData() {
    if (_levelInGameData) {
        IGunController* current = Current();
        // The flag is only ever raised here: switching away from a machine gun does not clear it.
        if (!_levelInGameData->IsMachineGunUsed && current != nullptr &&
            IsMachineGun(current->ControlledGun()->Identifier())) {
            _levelInGameData->IsMachineGunUsed = true;
        }
        return;
    }
    // Assigning replaces an earlier wait, so several switches before the statistics exist leave
    // one pending update.
    _inGameDataUpdate = UpdateInGameDataAsync();
}

kit::Task<> PlayerGunSystemsManager::UpdateInGameDataAsync() {
    while (!_levelInGameData) {
        co_await kit::NextFrame();
    }
    // The statistics exist now, so this call takes the direct branch and does not start another
    // wait. It looks at the gun selected at this moment, which may differ from the one that
    // triggered the wait.
    UpdateInGameData();
}

// --- switching -----------------------------------------------------------

void PlayerGunSystemsManager::OnGunSwitchRequest(const GunSwitchRequestSignal& signal) {
    // Also covers the time without equipped guns, when the count is 0. Switch and SwitchTo rely on
    // this, because they use _gunSystemsController without testing it.
    if (ActiveGunCount() <= 1) {
        return;
    }
    switch (signal.SwitchType) {
    case GunSwitchType::Directional:
        Switch(signal.IsNext);
        return;
    case GunSwitchType::Specific:
        SwitchTo(signal.GunId);
        return;
    }
    throw std::out_of_range("switchType");
}

bool PlayerGunSystemsManager::IsCursorDisabled() const {
    return _gunSystemsController && _disabledIndices.contains(_gunSystemsController->Cursor);
}

// The caller must ensure that guns are equipped. If the cursor cannot move, nothing is announced
// or hidden.
void PlayerGunSystemsManager::Switch(bool isNext) {
    IGunController* previous = Current();
    const bool moved = isNext ? _gunSystemsController->Next() : _gunSystemsController->Previous();
    if (!moved) {
        return;
    }
    if (IsCursorDisabled()) {
        SwitchTillAvailable(previous, isNext);
        return;
    }
    NotifyWeaponChange(previous);
    HandleWeaponVisibility(previous);
}

// An unknown id, or one the GunSystemsController refuses, leaves the selection as it was. If the
// requested gun is disabled, the search goes forward to the next usable one: from gun 0, asking
// for disabled gun 1 ends at gun 2.
void PlayerGunSystemsManager::SwitchTo(const std::string& gunId) {
    IGunController* previous = Current();
    IGunController* target = nullptr;
    if (!_gunSystemsController->TryGetGunWithId(gunId, target) || !_gunSystemsController->Set(target)) {
        return;
    }
    if (IsCursorDisabled()) {
        SwitchTillAvailable(previous, true);
        return;
    }
    NotifyWeaponChange(previous);
    HandleWeaponVisibility(previous);
}

// Expects the cursor to stand on a disabled gun already. startGun is the one selected before the
// switch began, so listeners hear of a single change from it to the final gun, not of the steps
// between.
void PlayerGunSystemsManager::SwitchTillAvailable(IGunController* startGun, bool isNext) {
    while (IsCursorDisabled()) {
        IGunController* step = Current();
        const bool moved = isNext ? _gunSystemsController->Next() : _gunSystemsController->Previous();
        if (!moved) {
            return;
        }
        // With a hidden body each passed gun is switched off again and the one reached is switched
        // on, so no skipped gun stays active.
        HandleWeaponVisibility(step);
        // Back at the beginning no other usable gun was found, so no change is announced.
        if (Current() == startGun) {
            return;
        }
    }
    NotifyWeaponChange(startGun);
    // The steps above only switched off the guns in between; the starting gun is switched off
    // here.
    HandleWeaponVisibility(startGun);
}

void PlayerGunSystemsManager::NotifyWeaponChange(IGunController* previous) {
    // Landing on the same gun is not a change, so neither statistics nor listeners are touched.
    if (previous == Current()) {
        return;
    }
    UpdateInGameData();
    _signalBus->Fire(GunSwitchedSignal{Current(), previous});
}

void PlayerGunSystemsManager::HandleWeaponVisibility(IGunController* previous) {
    // With a visible body the whole set of guns is shown, so a switch needs no toggling. Otherwise
    // only the selected gun may be active.
    if (ShouldWeaponsBeVisible()) {
        return;
    }
    if (IGunController* current = Current()) {
        current->SetActive(true);
    }
    if (previous != nullptr && previous != Current()) {
        previous->SetActive(false);
    }
}

// --- environment ---------------------------------------------------------

void PlayerGunSystemsManager::OnEnvironmentChanged(Game::LevelEnvironmentType environmentType) {
    if (!_gunSystemsController) {
        return;
    }
    // The set is rebuilt from scratch, since the new environment can enable guns as well as
    // disable them.
    _disabledIndices.clear();
    const std::vector<IGunController*>& controllers = _gunSystemsController->ObjectList;
    for (size_t i = 0; i < controllers.size(); ++i) {
        if (IAimHelper* aim = controllers[i]->AimHelper()) {
            aim->SetLevelEnvironmentType(environmentType);
        }
        if (!IsEnvironmentViable(*controllers[i], environmentType)) {
            _disabledIndices.insert(static_cast<int>(i));
        }
    }
    // With nothing usable the gun systems are asked to turn off and the cursor stays put, as
    // SwitchTillAvailable would have no gun to stop at.
    if (_disabledIndices.size() == controllers.size()) {
        _signalBus->Fire(PlayerGunSystemsToggleRequestSignal{this, false});
        return;
    }
    _signalBus->Fire(PlayerGunSystemsToggleRequestSignal{this, true});
    if (IsCursorDisabled()) {
        // Calls Switch directly instead of going through OnGunSwitchRequest, which refuses when
        // only one gun is active. With two guns and the selected one just disabled, that remaining
        // gun must still be reached.
        Switch(true);
    }
}

// --- showing and hiding --------------------------------------------------

void PlayerGunSystemsManager::OnCameraModeChanged() {
    IGunController* current = Current();
    if (current != nullptr && _playerVehicleInitializationHandler != nullptr &&
        _playerVehicleInitializationHandler->PlayerVehicle != nullptr) {
        // Repositions only the selected gun.
        HandleGunPosition(*current, _playerVehicleInitializationHandler->PlayerVehicle->IsVisible());
    }
}

void PlayerGunSystemsManager::HandleGunPositions(bool isBodyVisible) {
    if (!_gunSystemsController) {
        return;
    }
    const bool visible = ShouldWeaponsBeVisible();
    for (IGunController* controller : _gunSystemsController->ObjectList) {
        // The selected gun's active state is left to the switching code and the level start; its
        // position is still updated below.
        if (controller != Current()) {
            controller->SetActive(visible);
        }
        HandleGunPosition(*controller, isBodyVisible);
    }
}

void PlayerGunSystemsManager::HandleGunPosition(IGunController& controller, bool isBodyVisible) {
    IGun* gun = controller.ControlledGun();
    Player::GunSlot* slot = nullptr;
    Player::IPlayerVehicle* vehicle =
        _playerVehicleInitializationHandler ? _playerVehicleInitializationHandler->PlayerVehicle : nullptr;
    if (gun == nullptr || gun->Transform() == nullptr || vehicle == nullptr || !TryGetGunSlot(&controller, slot)) {
        return;
    }
    engine::PositionConstraint* constraint = nullptr;
    if (const auto found = _controllerToConstraint.find(&controller); found != _controllerToConstraint.end()) {
        // The reference may no longer yield a component, so the result is tested before each use.
        constraint = found->second.Get();
    }
    if (isBodyVisible) {
        slot->InsertGun(gun);
        const bool thirdPerson =
            _playerCameraController != nullptr && _playerCameraController->ActiveCameraMode() == CameraMode::VehicleTP;
        // Outside the third person view the gun hangs under the vehicle itself, and the
        // constraint, whose source is the slot, ties its position to the slot.
        if (!thirdPerson) {
            gun->Transform()->SetParent(vehicle->Transform(), true);
            if (constraint != nullptr) {
                constraint->SetConstraintActive(true);
            }
        }
        return;
    }
    // The slot is released first, then the gun is parented to the vehicle, because the stored
    // waiting point is in the vehicle's local space. Setting it under another parent would put the
    // gun elsewhere.
    slot->EjectCurrent();
    gun->Transform()->SetParent(vehicle->Transform(), true);
    engine::Vector3 hidden{0.0f};
    if (TryGetHiddenBodyPosition(&controller, hidden)) {
        gun->Transform()->SetLocalPosition(hidden);
    }
    if (constraint != nullptr) {
        // An active constraint would pull the gun from its waiting point back to the slot.
        constraint->SetConstraintActive(false);
    }
}

// --- shots ---------------------------------------------------------------

void PlayerGunSystemsManager::OnAmmoFired(const IAmmoFiredSignal& signal) {
    Ammo* ammo = signal.Ammo();
    if (ammo == nullptr || _ownershipHandler == nullptr || !IsOwnedByPlayer(OwnerRef(ammo))) {
        return;
    }
    OwnerRef owner;
    if (!_ownershipHandler->TryGetOwner(OwnerRef(ammo), owner)) {
        return;
    }
    for (const auto& [gun, controller] : _gunToControllerDict) {
        if (OwnerRef(gun) == owner) {
            // Passes the address of the incoming signal, which is only guaranteed to live during
            // this dispatch, so listeners should not store it.
            _signalBus->AbstractFire(PlayerFiredSignal(controller, &signal));
            return;
        }
    }
}

// --- unload --------------------------------------------------------------

void PlayerGunSystemsManager::OnLevelUnload() {
    // A wait for this level's configuration or statistics ends with it.
    _equipping = {};
    // Without this a wait could resume in the next level and act on its data.
    _inGameDataUpdate = {};
    _vehicleVisibility.Dispose();
    _forcedGunsForTheLevel.clear();
    // With the configuration gone, a vehicle announced before the next load request waits in
    // EquipAsync instead of using the old level's settings.
    _levelRuntimeConfig.reset();
    _levelInGameData.reset();
    if (_gunSystemsController) {
        // Releases the trigger while the guns still exist, so that none is handed back still
        // firing.
        _gunSystemsController->SetTriggerState(false);
    }
    // Every gun built for the level goes back, also those of an equipping
    // the unload cut short (they are in no queue yet).
    for (const std::unique_ptr<IGunController>& controller : _ownedControllers) {
        IGun* gun = controller->ControlledGun();
        if (Game::VirtualCamera* camera = controller->Camera();
            camera != nullptr && gun != nullptr && gun->Transform() != nullptr) {
            // Puts the camera back under its gun, so that the two stay together when the gun is
            // returned.
            camera->transform()->SetParent(gun->Transform(), true);
        }
        // Ejects only if the slot still holds this very gun; with a hidden body it was already
        // ejected, and the slot may be empty.
        if (Player::GunSlot* slot = nullptr; TryGetGunSlot(controller.get(), slot) && slot->OccupyingGun() == gun) {
            slot->EjectCurrent();
        }
        // DisposeController is not used here because it erases from _ownedControllers, which this
        // loop is walking through.
        controller->Dispose();
    }
    _controllerToSlotDict.clear();
    _controllerToUnvisibleLocalPosition.clear();
    _controllerToConstraint.clear();
    _gunToControllerDict.clear();
    _disabledIndices.clear();
    if (_gunSystemsController) {
        // Must come before the owning list is cleared, as the GunSystemsController still points to
        // the controllers.
        _gunSystemsController->Dispose();
        _gunSystemsController.reset();
    }
    _ownedControllers.clear();
}

} // namespace Game::Weapons
