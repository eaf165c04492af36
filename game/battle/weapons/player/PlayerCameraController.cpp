/*
 * Decides which camera the player looks through, from the camera mode and the current gun, and
 * hands that choice to the virtual camera controller. Signals drive it: gun systems becoming ready
 * registers the guns' cameras and may activate the first, a gun switch looks the camera up again,
 * and a level unload undoes the registrations. Mode changes and gun switches share
 * TryGetCurrentCamera for the lookup and ChangeActiveCamera for the activation. Inject has to run
 * before OnInitFinishedFor, which subscribes to nothing without a signal bus.
 */
#include "game/battle/weapons/player/PlayerCameraController.h"

#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/RigCamera.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/player/types/IPlayerVehicle.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/player/GunSlot.h"
#include "game/battle/weapons/player/GunSystemsController.h"
#include "game/battle/weapons/player/PlayerGunSystemsManager.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/core/services/trails/TrailHandler.h"
#include "game/data/config/ConfigManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons {

PlayerCameraController::PlayerCameraController() = default;
// The subscribed handlers hold a pointer to this object, so the subscriptions are cleared before
// it goes away.
PlayerCameraController::~PlayerCameraController() {
    Dispose();
}

// The signal bus is resolved as a requirement, while the other three may be absent; they stay null
// then, and each use checks for that.
void PlayerCameraController::Inject(kit::DiContainer& container) {
    _signalBus = &container.Resolve<kit::SignalBus>();
    _virtualCameraController = container.TryResolve<Game::VirtualCameraController>();
    _playerGunSystemsManager = container.TryResolve<PlayerGunSystemsManager>();
    _playerVehicleInitializationHandler = container.TryResolve<PlayerVehicleInitializationHandler>();
}

void PlayerCameraController::OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager&) {
    if (_signalBus == nullptr) {
        return;
    }
    _compositeDisposable.Add(_signalBus->Subscribe<PlayerGunSystemsInitializedSignal>(
        [this](const PlayerGunSystemsInitializedSignal& signal) { OnGunSystemsInitialized(signal); }));
    _compositeDisposable.Add(
        _signalBus->Subscribe<GunSwitchedSignal>([this](const GunSwitchedSignal&) { OnGunSwitched(); }));
    _compositeDisposable.Add(
        _signalBus->Subscribe<LevelStartedSignal>([this](const LevelStartedSignal&) { OnLevelStarted(); }));
    _compositeDisposable.Add(
        _signalBus->Subscribe<LevelUnloadRequestSignal>([this](const LevelUnloadRequestSignal&) { OnLevelUnload(); }));
}

void PlayerCameraController::Dispose() {
    _compositeDisposable.Clear();
    _registeredCameras.clear();
}

// The mode is a parameter and not read from the property, because ChangeCameraMode asks about a
// mode that is not active yet.
Game::VirtualCamera* PlayerCameraController::CameraForGun(const IGunController& gunController, CameraMode mode) const {
    if (mode == CameraMode::GunFpWithVehicle && _playerGunSystemsManager != nullptr) {
        Player::GunSlot* slot = nullptr;
        IGun* gun = gunController.ControlledGun();
        const bool keepsOwn = gun != nullptr && gun->ObjectData() != nullptr && gun->ObjectData()->OverrideSlotCamera;
        // A slot without a camera, or a gun without a slot, falls through to the gun's own camera,
        // as does a gun that overrides the slot's.
        if (!keepsOwn && _playerGunSystemsManager->TryGetGunSlot(&gunController, slot) && slot->Camera() != nullptr) {
            return slot->Camera();
        }
    }
    return gunController.Camera();
}

Game::VirtualCamera* PlayerCameraController::GetCameraForGun(const IGunController& gunController) const {
    return CameraForGun(gunController, ActiveCameraMode());
}

// Gives null in VehicleTP when there is no vehicle or its camera is of another type; it does not
// fall back to the gun's camera.
Game::VirtualCamera* PlayerCameraController::GetTargetCameraForGun(const IGunController& gunController) const {
    if (ActiveCameraMode() == CameraMode::VehicleTP) {
        Player::IPlayerVehicle* vehicle =
            _playerVehicleInitializationHandler ? _playerVehicleInitializationHandler->PlayerVehicle : nullptr;
        return vehicle != nullptr ? dynamic_cast<Game::VirtualCamera*>(vehicle->TpsCamera()) : nullptr;
    }
    return GetCameraForGun(gunController);
}

// Returns true only with a non-null camera. Both outputs are reset first, so a failed call leaves
// no camera from an earlier one behind.
bool PlayerCameraController::TryGetCurrentCamera(CameraMode cameraMode, Game::VirtualCamera*& camera,
                                                 bool& shouldBlend) const {
    camera = nullptr;
    shouldBlend = false;
    IGunController* current = _playerGunSystemsManager ? _playerGunSystemsManager->Current() : nullptr;
    switch (cameraMode) {
    case CameraMode::GunFP:
    case CameraMode::GunFpWithVehicle:
        if (current == nullptr) {
            kit::Log::Error("NullReferenceException: Couldn't get camera! Current gun is null!");
            return false;
        }
        camera = CameraForGun(*current, cameraMode);
        // Blending is wanted only while the current gun has the vehicle's visuals enabled;
        // otherwise the camera cuts.
        shouldBlend = current->ShouldEnableVehicleVisuals();
        return camera != nullptr;
    case CameraMode::VehicleTP: {
        Player::IPlayerVehicle* vehicle =
            _playerVehicleInitializationHandler ? _playerVehicleInitializationHandler->PlayerVehicle : nullptr;
        if (vehicle == nullptr) {
            kit::Log::Error("NullReferenceException: Couldn't get camera! Player vehicle is null!");
            return false;
        }
        camera = dynamic_cast<Game::VirtualCamera*>(vehicle->TpsCamera());
        // Unlike the gun modes, this one works without a current gun; the lookup then succeeds and
        // asks for no blend.
        shouldBlend = current != nullptr && current->ShouldEnableVehicleVisuals();
        return camera != nullptr;
    }
    }
    // Reached only by a value outside the three modes, since every case above returns.
    throw std::out_of_range("cameraMode");
}

void PlayerCameraController::ChangeCameraMode(CameraMode newMode, bool disableBlend) {
    if (newMode == ActiveCameraMode()) {
        return;
    }
    Game::VirtualCamera* camera = nullptr;
    bool blend = false;
    // On failure neither the camera nor the mode has been touched yet, so the player stays in the
    // old view.
    if (!TryGetCurrentCamera(newMode, camera, blend)) {
        kit::Log::Error("NullReferenceException: Couldn't change camera mode! Target cam is null!");
        return;
    }
    // The camera changes before the mode is published, so a subscriber to the mode already finds
    // the new ActiveCamera. disableBlend can only take a blend away: when the lookup asks for
    // none, passing false does not add one.
    ChangeActiveCamera(camera, blend && !disableBlend);
    _activeCameraMode.SetValueAndForceNotify(newMode);
}

// The choice is remembered even without a virtual camera controller, so ActiveCamera and the
// comparison in OnGunSwitched still work.
void PlayerCameraController::ChangeActiveCamera(Game::VirtualCamera* camera, bool blend) {
    _activeCamera = engine::Ref<Game::VirtualCamera>(camera);
    if (_virtualCameraController != nullptr) {
        _virtualCameraController->ChangeActiveCamera(camera, blend);
    }
}

void PlayerCameraController::OnGunSystemsInitialized(const PlayerGunSystemsInitializedSignal& signal) {
    if (signal.GunSystemsController == nullptr) {
        return;
    }
    for (IGunController* controller : signal.GunSystemsController->ObjectList) {
        Game::VirtualCamera* camera = controller->Camera();
        // Only cameras that RegisterCamera accepted are kept, so the unload takes back just what
        // was registered here.
        if (camera != nullptr && _virtualCameraController != nullptr &&
            _virtualCameraController->RegisterCamera(camera)) {
            _registeredCameras.emplace_back(camera);
        }
    }
    IGunController* current = signal.GunSystemsController->CurrentObject;
    if (current == nullptr || current->Camera() == nullptr) {
        return;
    }
    engine::CameraBrain* brain = _virtualCameraController ? _virtualCameraController->CameraBrain() : nullptr;
    if (engine::Camera* output = brain ? brain->OutputCamera() : nullptr) {
        // The first frame is then already in place, with nothing to blend from.
        engine::Transform* from = current->Camera()->transform();
        output->transform()->SetPositionAndRotation(from->position(), from->rotation());
    }
    // In the other modes the active camera is left as it is; placing the output camera above
    // happens in every mode.
    if (ActiveCameraMode() == CameraMode::GunFP) {
        ChangeActiveCamera(current->Camera(), false);
    }
}

void PlayerCameraController::OnGunSwitched() {
    Game::VirtualCamera* camera = nullptr;
    bool blend = false;
    // Two guns can share a camera, as in VehicleTP, where the vehicle's is used for both;
    // activating it again is skipped then. A failed lookup also leaves the active camera alone.
    if (TryGetCurrentCamera(ActiveCameraMode(), camera, blend) && camera != _activeCamera.Get()) {
        ChangeActiveCamera(camera, blend);
    }
}

void PlayerCameraController::OnLevelStarted() {
    engine::CameraBrain* brain = _virtualCameraController ? _virtualCameraController->CameraBrain() : nullptr;
    Core::TrailHandler::SetCamera(brain ? brain->OutputCamera() : nullptr);
    Core::TrailHandler::SetShouldDrawTrails(true);
}

// Trails are stopped first, then each registered camera is unregistered, switched off and given
// the default field of view, and finally the output camera gets the same value.
void PlayerCameraController::OnLevelUnload() {
    Core::TrailHandler::SetShouldDrawTrails(false);
    while (!_registeredCameras.empty()) {
        Game::VirtualCamera* camera = _registeredCameras.front().Get();
        // Popped before the null check, so that an entry whose camera is gone is dropped and the
        // loop still ends.
        _registeredCameras.pop_front();
        if (camera == nullptr) {
            continue;
        }
        if (_virtualCameraController != nullptr) {
            _virtualCameraController->UnRegisterCamera(camera);
        }
        camera->SetCameraActive(false);
        if (engine::RigCamera* rig = camera->VCam()) {
            rig->lens.fieldOfView = DefaultFieldOfView;
        }
    }
    engine::CameraBrain* brain = _virtualCameraController ? _virtualCameraController->CameraBrain() : nullptr;
    if (engine::Camera* output = brain ? brain->OutputCamera() : nullptr) {
        output->fieldOfView = DefaultFieldOfView;
    }
    // Cleared so that the next level's first lookup does not compare against a camera of this one.
    _activeCamera = {};
}

} // namespace Game::Weapons
