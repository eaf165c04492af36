/*
 * Turns the player's vehicle after the active camera while a level runs. The vehicle arrives with
 * PlayerVehicleInitializedSignal, the level's start fixes the angle offset between body and
 * third-person camera, and each late update then eases pitch and yaw toward the camera's angles
 * plus that offset. The unload stops the updates and forgets the vehicle, so it must be announced
 * again before the next start.
 */
#include "game/battle/weapons/player/PlayerVehicleController.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/player/types/IPlayerVehicle.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/player/PlayerCameraController.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/data/config/ConfigManager.h"
#include "kit/di/DiContainer.h"
#include "kit/reactive/Observables.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons {

PlayerVehicleController::PlayerVehicleController() = default;
PlayerVehicleController::~PlayerVehicleController() {
    Dispose();
}

void PlayerVehicleController::Inject(kit::DiContainer& container) {
    _signalBus = &container.Resolve<kit::SignalBus>();
    // Both lookups may yield null: without the handler the vehicle counts as surfaced, and without
    // the camera controller it is not turned.
    _playerVehicleInitializationHandler = container.TryResolve<PlayerVehicleInitializationHandler>();
    _playerCameraController = container.TryResolve<PlayerCameraController>();
}

void PlayerVehicleController::OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager&) {
    if (_signalBus == nullptr) {
        return;
    }
    _compositeDisposable.Add(_signalBus->Subscribe<PlayerVehicleInitializedSignal>(
        [this](const PlayerVehicleInitializedSignal& signal) { _playerVehicle = signal.Vehicle; }));
    _compositeDisposable.Add(
        _signalBus->Subscribe<LevelStartedSignal>([this](const LevelStartedSignal&) { OnLevelStarted(); }));
    _compositeDisposable.Add(
        _signalBus->Subscribe<LevelUnloadRequestSignal>([this](const LevelUnloadRequestSignal&) { OnLevelUnload(); }));
}

void PlayerVehicleController::Dispose() {
    // The handlers capture this object, so they must end before it does; the destructor comes
    // through here too.
    _vehicleUpdateHandle.Dispose();
    _compositeDisposable.Clear();
}

void PlayerVehicleController::OnLevelStarted() {
    if (_playerVehicle == nullptr || _playerVehicle->Transform() == nullptr) {
        return;
    }
    const std::string& id = _playerVehicle->Identifier();
    // A vehicle seen before keeps its first offset and is not measured again from the angles it
    // has now.
    if (const auto found = _vehicleToRotOffset.find(id); found != _vehicleToRotOffset.end()) {
        _rotOffset = found->second;
    } else {
        engine::Transform* body = _playerVehicle->BodyTransform();
        auto* tps = dynamic_cast<Game::VirtualCamera*>(_playerVehicle->TpsCamera());
        const engine::Vector3 bodyAngles =
            body != nullptr ? body->eulerAngles() : _playerVehicle->Transform()->eulerAngles();
        const engine::Vector3 cameraAngles = tps != nullptr ? tps->transform()->eulerAngles() : engine::Vector3(0.0f);
        // With the body at yaw 90 and the camera at 30 the offset is 60, so a camera turned to 100
        // asks for 160.
        _rotOffset = bodyAngles - cameraAngles;
        _vehicleToRotOffset.emplace(id, _rotOffset);
    }
    // SmoothDampAngle carries these speeds from frame to frame; zero lets each level begin at
    // rest.
    _vehicleSpeedX = 0.0f;
    _vehicleSpeedY = 0.0f;
    _vehicleUpdateHandle =
        kit::Observables::EveryLateUpdate().Subscribe([this](int64_t) { UpdateVehicle(engine::Time::deltaTime()); });
}

void PlayerVehicleController::OnLevelUnload() {
    _vehicleUpdateHandle.Dispose();
    _playerVehicle = nullptr;
}

void PlayerVehicleController::UpdateVehicle(float deltaTime) {
    Game::VirtualCamera* camera = _playerCameraController ? _playerCameraController->ActiveCamera() : nullptr;
    if (_playerVehicle == nullptr || camera == nullptr || _playerVehicle->Transform() == nullptr) {
        return;
    }
    engine::Transform* transform = _playerVehicle->Transform();
    const engine::Vector3 a = camera->transform()->eulerAngles();
    const engine::Vector3 o = _rotOffset;
    // Stays 0 above water, so the vehicle levels out there whatever the camera's pitch.
    float targetPitch = 0.0f;
    const bool underwater = _playerVehicleInitializationHandler != nullptr &&
                            (static_cast<int32_t>(_playerVehicleInitializationHandler->VehicleEnvironmentType()) &
                             static_cast<int32_t>(LevelEnvironmentType::Underwater)) != 0;
    if (underwater) {
        // An offset of half a turn or more flips the sign: camera 10 with offset -180 gives 170,
        // while camera 10 with offset 20 gives 30.
        targetPitch = o.x <= -180.0f || o.x >= 180.0f ? -(a.x + o.x) : a.x + o.x;
    }
    const float targetYaw = a.y + o.y;
    // The camera found above implies a controller, so no null check is needed here.
    const bool visibleFirstPerson = _playerCameraController->ActiveCameraMode() == CameraMode::GunFpWithVehicle;
    const float smoothTime = visibleFirstPerson ? VisibleFpSmoothTime : TpSmoothTime;
    const float maxSpeed = visibleFirstPerson ? VisibleFpMaxSpeed : TpMaxSpeed;
    // Roll is read here and written back unchanged.
    engine::Vector3 current = transform->eulerAngles();
    // SmoothDampAngle brings the target within 180 degrees of the current
    // angle first, so the body turns the short way.
    current.x = engine::Mathf::SmoothDampAngle(current.x, targetPitch, _vehicleSpeedX, smoothTime, maxSpeed, deltaTime);
    current.y = engine::Mathf::SmoothDampAngle(current.y, targetYaw, _vehicleSpeedY, smoothTime, maxSpeed, deltaTime);
    transform->SetEulerAngles(current);
}

} // namespace Game::Weapons
