/*
 * Tells the player camera controller which mode to use when a level has loaded, when the open zoom
 * panel's field of view changes and when the gun is switched. Inject has to run before
 * OnAllInitFinished, which reads the configuration and subscribes to the level signals. Each level
 * load then builds a fresh level group that follows the zoom panel and the gun, and the unload
 * takes it down. The subscription to the panel's field of view is kept apart from both groups,
 * since it lasts only while the panel is open.
 */
#include "game/battle/player/systems/PlayerCameraModeManager.h"

#include <stdexcept>

#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/hud/types/IZoomPanel.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/player/PlayerCameraController.h"
#include "game/battle/weapons/player/PlayerGunSystemsManager.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/CoreGameplayCameraConfiguration.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Player {

using Core::UI::IZoomPanel;
using Lumarth::UIFramework::OnScreenEvent;
using Weapons::CameraMode;

PlayerCameraModeManager::PlayerCameraModeManager() = default;
PlayerCameraModeManager::~PlayerCameraModeManager() { Dispose(); }

void PlayerCameraModeManager::Inject(kit::DiContainer& container) {
    // Only the bus is resolved as a requirement; the other services may be missing, so each use
    // below checks for null.
    _signalBus = &container.Resolve<kit::SignalBus>();
    _playerCameraController = container.TryResolve<Weapons::PlayerCameraController>();
    _playerGunSystemsManager = container.TryResolve<Weapons::PlayerGunSystemsManager>();
    _uiManager = container.TryResolve<Core::UIManager>();
    _config = container.TryResolve<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>();
}

void PlayerCameraModeManager::OnAllInitFinished() {
    if (_config != nullptr) {
        // Copied once at startup. Without a configuration the switch keeps the value it had, false
        // by default, which limits every choice to first person.
        _thirdPersonCameraEnabled =
            _config->Get<Pellan::PellanKeltaIntegration::Load::CoreGameplayCameraConfiguration>().ThirdPersonCameraEnabled;
    }
    if (_signalBus == nullptr) {
        return;
    }
    _compositeDisposable.Add(
        _signalBus->Subscribe<LevelLoadCompleteSignal>([this](const LevelLoadCompleteSignal&) { OnLevelLoadComplete(); }));
    _compositeDisposable.Add(
        _signalBus->Subscribe<LevelUnloadRequestSignal>([this](const LevelUnloadRequestSignal&) { OnLevelUnload(); }));
}

void PlayerCameraModeManager::Dispose() {
    _zoomUpdate.Dispose();
    _levelDisposables.Clear();
    _compositeDisposable.Clear();
}

IZoomPanel* PlayerCameraModeManager::OpenZoomPanel() const {
    IZoomPanel* panel = nullptr;
    // The screen is requested only when the manager reports it open, so callers get null for a
    // closed panel and can fall back to ClosedPanelFov.
    if (_uiManager == nullptr || !_uiManager->IsOpen<IZoomPanel>() || !_uiManager->TryGetScreen(panel)) {
        return nullptr;
    }
    return panel;
}

void PlayerCameraModeManager::OnLevelLoadComplete() {
    // Starts from an empty group, so a load that follows another without an unload does not double
    // the listeners.
    _levelDisposables.Clear();
    if (_uiManager != nullptr) {
        _levelDisposables.Add(_uiManager->AddEventForScreen<IZoomPanel>(OnScreenEvent::Opening, [this] {
            IZoomPanel* panel = nullptr;
            if (!_uiManager->TryGetScreen(panel)) {
                kit::Log::Error("ArgumentException: Couldn't get zoom panel!");
                return;
            }
            // From here until the panel's Closed event, changes of the field of view choose the
            // mode again.
            _zoomUpdate = panel->CurrentFov().Subscribe([this](float fov) { ChooseModeForFov(fov); });
        }));
        _levelDisposables.Add(
            _uiManager->AddEventForScreen<IZoomPanel>(OnScreenEvent::Closed, [this] { _zoomUpdate.Dispose(); }));
    }
    if (_signalBus != nullptr) {
        _levelDisposables.Add(_signalBus->Subscribe<Weapons::GunSwitchedSignal>([this](const Weapons::GunSwitchedSignal&) {
            // The new gun may need a different first-person mode, so the choice is made again.
            // With the panel closed it uses 80, which is above the limit of 60 and gives third
            // person if that is enabled.
            IZoomPanel* panel = OpenZoomPanel();
            ChooseModeForFov(panel != nullptr ? panel->CurrentFov().Value() : ClosedPanelFov);
        }));
    }
    // A panel that is already open at this point will not send another Opening event, so its field
    // of view is picked up here.
    if (IZoomPanel* panel = OpenZoomPanel()) {
        _zoomUpdate = panel->CurrentFov().Subscribe([this](float fov) { ChooseModeForFov(fov); });
    }
    ChooseInitialMode();
}

void PlayerCameraModeManager::OnLevelUnload() {
    // The zoom callbacks are in the level's group.
    _levelDisposables.Clear();
    // This subscription has its own field, so clearing the group does not end it; left alone, it
    // would go on changing the mode after the unload.
    _zoomUpdate.Dispose();
}

CameraMode PlayerCameraModeManager::CurrentGunFirstPersonMode() const {
    Weapons::IGunController* current = _playerGunSystemsManager ? _playerGunSystemsManager->Current() : nullptr;
    Weapons::IGun* gun = current != nullptr ? current->ControlledGun() : nullptr;
    // Any missing link, from the systems manager to the gun's data, counts as a hidden body and
    // gives GunFP.
    const bool bodyVisible = gun != nullptr && gun->ObjectData() != nullptr && gun->ObjectData()->ShouldPlayerBodyBeVisible;
    return bodyVisible ? CameraMode::GunFpWithVehicle : CameraMode::GunFP;
}

void PlayerCameraModeManager::ChooseInitialMode() {
    if (_playerCameraController == nullptr) {
        return;
    }
    // Does not look at the field of view: the level begins in third person whenever that is
    // enabled.
    const CameraMode mode = _thirdPersonCameraEnabled ? CameraMode::VehicleTP : CurrentGunFirstPersonMode();
    _playerCameraController->ChangeCameraMode(mode, true);
}

void PlayerCameraModeManager::ChooseModeForFov(float fov) {
    if (_playerCameraController == nullptr) {
        return;
    }
    // With third person enabled, 60 gives VehicleTP and 59.9 the gun's own first-person mode; with
    // it disabled, even 80 stays in first person.
    const CameraMode mode =
        fov >= ThirdPersonMinFov && _thirdPersonCameraEnabled ? CameraMode::VehicleTP : CurrentGunFirstPersonMode();
    _playerCameraController->ChangeCameraMode(mode, false);
}

} // namespace Game::Player
