/*
 * Passes the level's events on to the mission attributes of the player's vehicle as Activate,
 * Disable and Dispose calls. No list of attributes is stored: each event collects them again from
 * the vehicle's current blueprint, so a vehicle set after startup is still found. Inject must run
 * first, as it supplies the container and the services that OnAllInitFinished relies on.
 */
#include "game/battle/player/systems/PlayerVehicleAttributesHandler.h"

#include <memory>

#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/player/ammo/PlayerAmmunitionManager.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/player/types/VehicleMissionAttribute.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Player {

PlayerVehicleAttributesHandler::PlayerVehicleAttributesHandler() = default;

PlayerVehicleAttributesHandler::~PlayerVehicleAttributesHandler() { Dispose(); }

void PlayerVehicleAttributesHandler::Inject(kit::DiContainer& container) {
    // Kept for the later lookup of the ammunition manager, so the container must still exist when
    // OnAllInitFinished runs.
    _container = &container;
    _signalBus = container.TryResolve<kit::SignalBus>();
    _playerVehicleInitializationHandler = container.TryResolve<Weapons::PlayerVehicleInitializationHandler>();
}

void PlayerVehicleAttributesHandler::OnAllInitFinished() {
    if (_signalBus == nullptr) {
        return;
    }
    // Looked up once every service of the mission exists: the player's
    // systems are bound after this handler.
    if (auto* ammunition = _container != nullptr ? _container->TryResolve<PlayerAmmunitionManager>() : nullptr) {
        _subscriptions.Add(ammunition->OnLevelAmmunitionGranted([this] { ActivateAll(); }));
    } else {
        // Taken only when there is no manager; subscribing to both events would activate the
        // attributes twice for one level.
        _subscriptions.Add(_signalBus->Subscribe<LevelStartedSignal>([this] { ActivateAll(); }));
    }
    _subscriptions.Add(_signalBus->Subscribe<LevelUnloadRequestSignal>([this](const LevelUnloadRequestSignal&) {
        for (VehicleMissionAttribute* attribute : MissionAttributes()) {
            attribute->Disable();
        }
    }));
}

void PlayerVehicleAttributesHandler::ActivateAll() {
    for (VehicleMissionAttribute* attribute : MissionAttributes()) {
        attribute->Activate();
    }
}

void PlayerVehicleAttributesHandler::Dispose() {
    if (_disposed) {
        return;
    }
    // Set before the work, so the destructor's call after an explicit Dispose neither disposes of
    // the attributes twice nor reads the vehicle through a service that may be gone by then.
    _disposed = true;
    for (VehicleMissionAttribute* attribute : MissionAttributes()) {
        attribute->Dispose();
    }
    _subscriptions.Dispose();
}

std::vector<VehicleMissionAttribute*> PlayerVehicleAttributesHandler::MissionAttributes() const {
    std::vector<VehicleMissionAttribute*> attributes;
    const PlayerVehicleBlueprint* vehicle =
        _playerVehicleInitializationHandler != nullptr ? _playerVehicleInitializationHandler->PlayerVehicleBp : nullptr;
    // No service, no vehicle and no attribute list all end in an empty result, so the callers'
    // loops need no checks.
    if (vehicle == nullptr || !vehicle->ObjectData().VehicleAttributes) {
        return attributes;
    }
    for (const std::shared_ptr<VehicleAttribute>& attribute : *vehicle->ObjectData().VehicleAttributes) {
        // Keeps only the attributes that act in a mission, in list order: mission A, a plain one,
        // mission B gives A, B. A null entry fails the cast and is skipped. The pointers stay
        // owned by the blueprint's list, so they are for immediate use.
        if (auto* mission = dynamic_cast<VehicleMissionAttribute*>(attribute.get())) {
            attributes.push_back(mission);
        }
    }
    return attributes;
}

} // namespace Game::Player
