#pragma once

#include <memory>
#include <optional>
#include <unordered_set>

#include "engine/math/MathTypes.h"
#include "engine/scene/SceneFwd.h"
#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/hud/types/HudFwd.h"
#include "game/battle/player/types/PlayerFwd.h"
#include "game/battle/weapons/aim/RotationConstraint.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "game/core/startup/IInitializableAfter.h"
#include "game/core/util/math/Vector2.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {
class SensitivityConfig;
}
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game {
class VirtualCameraController;
}

namespace Game::Core {
class UIManager;
}

namespace Game::Data {
class SettingsData;
}

namespace Game::Weapons {
class GunSystemsController;
class IGunController;
class PlayerCameraController;
class PlayerVehicleInitializationHandler;
} // namespace Game::Weapons

namespace Game::Player {

class InputProviderHandler;
class PlayerGunAimConstraintProvider;

// Turns the player's current gun with the joystick and points it, once a
// frame in the late update, at whatever lies under the centre of the active
// camera. Each axis of the gun's aim limits names what the stick turns: the
// gun itself (the vehicle takes over the yaw the gun's arc cannot), the
// camera or the whole vehicle; in the third-person view it is always the
// camera. Other systems that take over the view switch the aim off and on
// with PlayerGunSystemsToggleRequestSignal; the aim stays off while any of
// them still blocks.
class PlayerGunAimHandler final : public Core::IInitializableAfterData, public kit::IDisposable {
public:
    // How far the aim ray reaches.
    static constexpr float MaxAimDistance = 600.0f;
    // The field of view taken while no zoom panel is open.
    static constexpr float DefaultFieldOfView = 80.0f;

    PlayerGunAimHandler();
    ~PlayerGunAimHandler() override;
    PlayerGunAimHandler(const PlayerGunAimHandler&) = delete;
    PlayerGunAimHandler& operator=(const PlayerGunAimHandler&) = delete;

    void Inject(kit::DiContainer& container);
    void OnInitFinishedFor(Data::DataManager& dataManager) override;
    void Dispose() override;
    // For a handler built by hand: the section instead of the
    // configuration's.
    void UseSensitivityConfig(const Pellan::PellanKeltaIntegration::Load::SensitivityConfig* config) {
        _sensitivityConfig = config;
    }

    // No system blocks the aim.
    bool IsEnabled() const { return _blockers.empty(); }

    // The stick's deflection as angular speeds in degrees per second (x
    // pitch, y yaw), slower when zoomed in; pushing up lowers the pitch.
    // Zero without a joystick.
    engine::Vector2 GetScaledJoystickInput();
    // One frame of the aim: the stick's turn within the limits, then the aim
    // at the point under the camera. Runs by itself in the late update while
    // a level runs.
    void AimUpdate(float deltaTime);

    // Into -180..180 by one turn at most.
    static float WrapOnce(float angle);

    engine::Vector3 LastLookAtPos() const { return _lastLookAtPos; }
    Core::Vector2<float> CurrentRotationValues() const { return _currentRotationValues; }
    float VerticalRotationSpeed() const { return _verticalRotationSpeed; }
    float HorizontalRotationSpeed() const { return _horizontalRotationSpeed; }

private:
    void OnLevelStarted();
    void OnLevelUnload();
    void SetDefaultSpeeds();
    void StopSpeeds();
    void OnToggleRequest(const Weapons::PlayerGunSystemsToggleRequestSignal& signal);
    void OnGunSwitched(const Weapons::GunSwitchedSignal& signal);
    void OnEnvironmentChanged(Game::LevelEnvironmentType environmentType);
    void RequestJoystick();
    void ReleaseJoystick();
    void UpdateAim(bool isInstant);
    Weapons::IGunController* CurrentGun() const;
    // What an aim axis of that type turns in the current camera mode.
    engine::Transform* RotatedTransform(const Weapons::IGunController& gun, Weapons::RotationType type) const;
    engine::Transform* VehicleTransform() const;
    const Pellan::PellanKeltaIntegration::Load::SensitivityConfig& Sensitivity();

    kit::SignalBus* _signalBus = nullptr;
    Game::VirtualCameraController* _virtualCameraController = nullptr;
    Weapons::PlayerVehicleInitializationHandler* _playerVehicleInitializationHandler = nullptr;
    Core::UIManager* _uiManager = nullptr;
    InputProviderHandler* _inputProviderHandler = nullptr;
    Weapons::PlayerCameraController* _playerCameraController = nullptr;
    PlayerGunAimConstraintProvider* _constraintProvider = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _configManager = nullptr;
    const Pellan::PellanKeltaIntegration::Load::SensitivityConfig* _sensitivityConfig = nullptr;
    std::unique_ptr<Pellan::PellanKeltaIntegration::Load::SensitivityConfig> _fallbackSensitivity;

    kit::CompositeDisposable _compositeDisposable;
    kit::CompositeDisposable _levelDisposables;
    kit::Disposable _levelStartDelay;
    Weapons::GunSystemsController* _gunSystemsController = nullptr;
    const Data::SettingsData* _settingsData = nullptr;
    Core::UI::IZoomPanel* _zoomPanel = nullptr;
    IInputProvider* _joystickInputProvider = nullptr;
    std::unordered_set<const void*> _blockers;
    Core::Vector2<float> _currentRotationValues{0.0f, 0.0f};
    int _aimMask = 0;
    float _verticalRotationSpeed = 0.0f;
    float _horizontalRotationSpeed = 0.0f;
    float _sensitivityMultiplier = 1.0f;
    float _maxZoomMultiplier = 1.0f;
    engine::Vector3 _lastLookAtPos{0.0f};
    // The environment the current limits were chosen for: a change compares
    // the limits of both and resets the axes whose object changed.
    std::optional<Game::LevelEnvironmentType> _environmentInForce;
};

} // namespace Game::Player
