/*
 * Decides whether the player's vehicle is drawn and applies that to the vehicle itself. Three
 * events lead to the same Evaluate: a change of camera mode, a newly initialized vehicle and a gun
 * switch. Each time it reads the current mode and gun afresh, so the order in which the events
 * arrive does not matter. Until a vehicle has been announced there is nothing to show or hide.
 */
#include "game/battle/player/systems/PlayerVehicleVisibilityHandler.h"

#include <stdexcept>

#include "game/battle/player/types/IPlayerVehicle.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/player/PlayerCameraController.h"
#include "game/battle/weapons/player/PlayerGunSystemsManager.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/data/config/ConfigManager.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Player {

using Weapons::CameraMode;

PlayerVehicleVisibilityHandler::PlayerVehicleVisibilityHandler() = default;
PlayerVehicleVisibilityHandler::~PlayerVehicleVisibilityHandler() {
    Dispose();
}

void PlayerVehicleVisibilityHandler::Inject(kit::DiContainer& container) {
    _signalBus = &container.Resolve<kit::SignalBus>();
    _playerGunSystemsManager = container.TryResolve<Weapons::PlayerGunSystemsManager>();
    _playerCameraController = container.TryResolve<Weapons::PlayerCameraController>();
}

// The configuration itself is not read; the call only marks the moment to subscribe, and Inject
// must have run by then.
void PlayerVehicleVisibilityHandler::OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager&) {
    if (_playerCameraController != nullptr) {
        _compositeDisposable.Add(
            _playerCameraController->ActiveCameraModeProperty().Subscribe([this](CameraMode) { Evaluate(); }));
    }
    if (_signalBus == nullptr) {
        return;
    }
    _compositeDisposable.Add(_signalBus->Subscribe<Weapons::PlayerVehicleInitializedSignal>(
        [this](const Weapons::PlayerVehicleInitializedSignal& signal) {
            // Stored before Evaluate, which returns early without a vehicle. Mode changes and gun
            // switches heard earlier had no effect, so this call applies the present state.
            _playerVehicle = signal.Vehicle;
            Evaluate();
        }));
    _compositeDisposable.Add(
        _signalBus->Subscribe<Weapons::GunSwitchedSignal>([this](const Weapons::GunSwitchedSignal&) { Evaluate(); }));
}

void PlayerVehicleVisibilityHandler::Dispose() {
    _compositeDisposable.Clear();
}

const kit::IReadOnlyReactiveProperty<bool>* PlayerVehicleVisibilityHandler::IsPlayerVehicleVisible() const {
    // Points into the vehicle, so it is valid only as long as that vehicle exists.
    return _playerVehicle != nullptr ? &_playerVehicle->IsVisibleProperty() : nullptr;
}

void PlayerVehicleVisibilityHandler::Evaluate() {
    if (_playerVehicle == nullptr) {
        return;
    }
    // Without a camera controller the mode counts as GunFP, which leaves the decision to the gun.
    const CameraMode mode = _playerCameraController ? _playerCameraController->ActiveCameraMode() : CameraMode::GunFP;
    bool visible = false;
    switch (mode) {
    case CameraMode::GunFP: {
        Weapons::IGunController* current = _playerGunSystemsManager ? _playerGunSystemsManager->Current() : nullptr;
        // Only in this mode does the gun decide; with no current gun the body is hidden.
        visible = current != nullptr && current->ShouldEnableVehicleVisuals();
        break;
    }
    case CameraMode::GunFpWithVehicle:
    case CameraMode::VehicleTP:
        visible = true;
        break;
    default:
        // A mode added to the enum needs a case above. Until it has one, Evaluate throws here,
        // before the vehicle's visibility is touched.
        throw std::out_of_range("cameraMode");
    }
    _playerVehicle->SetVisibility(visible, false);
}

} // namespace Game::Player
