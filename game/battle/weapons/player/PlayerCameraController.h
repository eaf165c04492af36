#pragma once

#include <deque>

#include "engine/scene/Ref.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/weapons/types/CameraMode.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "game/core/startup/IInitializableAfter.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/reactive/ReactiveProperty.h"
#include "kit/signals/SignalsFwd.h"

namespace Game {
class VirtualCamera;
class VirtualCameraController;
} // namespace Game

namespace Game::Weapons {

class IGunController;
class PlayerGunSystemsManager;
class PlayerVehicleInitializationHandler;

// Registers the guns' cameras, keeps the player's camera mode and the
// active camera, and switches cameras when the mode or the gun changes.
class PlayerCameraController final : public Core::IInitializableAfterConfig, public kit::IDisposable {
public:
    // Every camera of the player goes back to this at level unload.
    static constexpr float DefaultFieldOfView = 80.0f;

    PlayerCameraController();
    ~PlayerCameraController() override;
    PlayerCameraController(const PlayerCameraController&) = delete;
    PlayerCameraController& operator=(const PlayerCameraController&) = delete;

    void Inject(kit::DiContainer& container);
    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& configManager) override;
    void Dispose() override;

    // Notifies on every change made by ChangeCameraMode.
    const kit::IReadOnlyReactiveProperty<CameraMode>& ActiveCameraModeProperty() const { return _activeCameraMode; }
    CameraMode ActiveCameraMode() const { return _activeCameraMode.Value(); }
    // The camera last made active; null before any and after a level unload.
    Game::VirtualCamera* ActiveCamera() const { return _activeCamera.Get(); }
    // The cameras registered for this level, oldest first.
    const std::deque<engine::Ref<Game::VirtualCamera>>& RegisteredCameras() const { return _registeredCameras; }

    // Nothing when the mode is active already; a mode without a camera is
    // logged and kept out.
    void ChangeCameraMode(CameraMode newMode, bool disableBlend);
    // In VehicleTP the vehicle's third-person camera, else GetCameraForGun.
    Game::VirtualCamera* GetTargetCameraForGun(const IGunController& gunController) const;
    // In GunFpWithVehicle the camera of the gun's slot, unless the gun keeps
    // its own; otherwise the gun's camera.
    Game::VirtualCamera* GetCameraForGun(const IGunController& gunController) const;

private:
    bool TryGetCurrentCamera(CameraMode cameraMode, Game::VirtualCamera*& camera, bool& shouldBlend) const;
    Game::VirtualCamera* CameraForGun(const IGunController& gunController, CameraMode mode) const;
    void ChangeActiveCamera(Game::VirtualCamera* camera, bool blend);
    void OnGunSystemsInitialized(const PlayerGunSystemsInitializedSignal& signal);
    void OnGunSwitched();
    void OnLevelStarted();
    void OnLevelUnload();

    kit::SignalBus* _signalBus = nullptr;
    Game::VirtualCameraController* _virtualCameraController = nullptr;
    PlayerGunSystemsManager* _playerGunSystemsManager = nullptr;
    PlayerVehicleInitializationHandler* _playerVehicleInitializationHandler = nullptr;
    kit::CompositeDisposable _compositeDisposable;
    std::deque<engine::Ref<Game::VirtualCamera>> _registeredCameras;
    kit::ReactiveProperty<CameraMode> _activeCameraMode{CameraMode::GunFP};
    engine::Ref<Game::VirtualCamera> _activeCamera;
};

} // namespace Game::Weapons
