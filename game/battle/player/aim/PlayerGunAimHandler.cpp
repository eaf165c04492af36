/*
 * Turns the stick's input into clamped local angles of the gun, the vehicle or a camera, then
 * casts a ray from the active camera and hands the point it finds to the current gun. Signals set
 * the state this works on: the gun systems and a gun switch supply the gun and its starting
 * angles, a level's start subscribes the late update, and pause, freeze and toggle requests hold
 * the stick or the whole aim. The angles reached so far are carried from frame to frame, so
 * whatever changes the turned object must also keep them in step. Injection has to come before
 * initialisation, which subscribes through the injected bus.
 */
#include "game/battle/player/aim/PlayerGunAimHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Rotations.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/hud/types/IZoomPanel.h"
#include "game/battle/hud/types/ZoomSliderScale.h"
#include "game/battle/player/aim/PlayerGunAimConstraintProvider.h"
#include "game/battle/player/input/InputProviderHandler.h"
#include "game/battle/player/types/IInputProvider.h"
#include "game/battle/player/types/IPlayerVehicle.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/aim/RotationResetComponent.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/player/GunSystemsController.h"
#include "game/battle/weapons/player/PlayerCameraController.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/core/physics/PhysicsLayers.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/ui/SensitivityConfig.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/SettingsData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/reactive/Observables.h"
#include "kit/signals/SignalBus.h"

namespace Game::Player {
namespace {

using Pellan::PellanKeltaIntegration::Load::SensitivityConfig;
using Weapons::CameraMode;
using Weapons::RotationType;

// At or below this distance from the turned object, the offset to the last aim point is not
// divided by its length, which keeps a division by zero out of the gun switch.
constexpr float MinimumAimDistance = 0.00001f;
// The slider's span between the widest view (1) and the narrowest (8).
constexpr float SliderSpan = 7.0f;

// Replaces one local Euler component and writes the other two back as read, so pitch (axis 0) and
// yaw (axis 1) can be driven separately, even when they belong to different objects.
void SetLocalAngle(engine::Transform& transform, int axis, float angle) {
    engine::Vector3 euler = transform.localEulerAngles();
    euler[axis] = angle;
    transform.SetLocalEulerAngles(euler);
}

// Accepts null because RotatedTransform finds no object when a camera, vehicle or gun is absent.
// An object without the reset component keeps its present angle.
void ResetAxis(engine::Transform* transform, int axis) {
    if (!transform) {
        return;
    }
    if (auto* reset = transform->gameObject()->GetComponent<Weapons::RotationResetComponent>()) {
        reset->ResetRotation(axis);
    }
}

} // namespace

PlayerGunAimHandler::PlayerGunAimHandler() {
    _blockers.reserve(4);
}

PlayerGunAimHandler::~PlayerGunAimHandler() = default;

void PlayerGunAimHandler::Inject(kit::DiContainer& container) {
    // Only the bus is taken as a reference. The other services are kept as pointers that may be
    // null, and each use below checks them first.
    _signalBus = &container.Resolve<kit::SignalBus>();
    _virtualCameraController = container.TryResolve<Game::VirtualCameraController>();
    _playerVehicleInitializationHandler = container.TryResolve<Weapons::PlayerVehicleInitializationHandler>();
    _uiManager = container.TryResolve<Core::UIManager>();
    _inputProviderHandler = container.TryResolve<InputProviderHandler>();
    _playerCameraController = container.TryResolve<Weapons::PlayerCameraController>();
    _constraintProvider = container.TryResolve<PlayerGunAimConstraintProvider>();
    _configManager = container.TryResolve<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>();
}

void PlayerGunAimHandler::OnInitFinishedFor(Data::DataManager& dataManager) {
    // The mask is inverted: it names the two layers the aim ray must pass through, so that the ray
    // does not stop at the player's own body or at the camera's collider.
    _aimMask = ~Core::PhysicsLayers::Mask({"Player", "CameraCollider"});
    // Only the pointer is kept here. The multiplier itself is read when a level starts, so a
    // setting changed during a level reaches the stick at the next start.
    _settingsData = &dataManager.Get<Data::SettingsData>();

    // The environment is recorded here and again in OnLevelStarted; whichever runs later sets the
    // value that the first environment change is compared with.
    _compositeDisposable.Add(_signalBus->Subscribe<Weapons::PlayerGunSystemsInitializedSignal>(
        [this](const Weapons::PlayerGunSystemsInitializedSignal& signal) {
            _gunSystemsController = signal.GunSystemsController;
            if (_playerVehicleInitializationHandler) {
                _environmentInForce = _playerVehicleInitializationHandler->VehicleEnvironmentType();
            }
        }));
    _compositeDisposable.Add(_signalBus->Subscribe<Weapons::GunSwitchedSignal>(
        [this](const Weapons::GunSwitchedSignal& signal) { OnGunSwitched(signal); }));
    _compositeDisposable.Add(
        _signalBus->Subscribe<LevelUnloadRequestSignal>([this](const LevelUnloadRequestSignal&) { OnLevelUnload(); }));
    // The handle of the delayed start is kept so that an unload or a disposal within that frame
    // can cancel it. Otherwise the late update would be subscribed for a level that is already
    // gone.
    _compositeDisposable.Add(_signalBus->Subscribe<LevelStartedSignal>([this](const LevelStartedSignal&) {
        // A level's own services answer its start in the same frame; the aim
        // takes the panels they open one frame later.
        _levelStartDelay = kit::Observables::EveryUpdate().First().Subscribe([this](int64_t) { OnLevelStarted(); });
    }));
    _compositeDisposable.Add(
        _signalBus->Subscribe<LevelResumeSignal>([this](const LevelResumeSignal&) { SetDefaultSpeeds(); }));
    _compositeDisposable.Add(_signalBus->Subscribe<CoreSignals::CameraRotationFreezeSignal>(
        [this](const CoreSignals::CameraRotationFreezeSignal&) { StopSpeeds(); }));
    _compositeDisposable.Add(
        _signalBus->Subscribe<LevelPauseStateChangedSignal>([this](const LevelPauseStateChangedSignal& signal) {
            if (signal.IsPaused) {
                StopSpeeds();
            } else {
                SetDefaultSpeeds();
            }
        }));
    _compositeDisposable.Add(_signalBus->Subscribe<Weapons::PlayerGunSystemsToggleRequestSignal>(
        [this](const Weapons::PlayerGunSystemsToggleRequestSignal& signal) { OnToggleRequest(signal); }));
    _compositeDisposable.Add(_signalBus->Subscribe<Weapons::PlayerVehicleEnvironmentTypeChangedSignal>(
        [this](const Weapons::PlayerVehicleEnvironmentTypeChangedSignal& signal) {
            OnEnvironmentChanged(signal.EnvironmentType);
        }));
    // A new camera mode can move the view in one jump, so the gun is aimed again at once and told
    // to do it instantly. Without a current gun or an active camera UpdateAim does nothing.
    if (_playerCameraController) {
        _compositeDisposable.Add(_playerCameraController->ActiveCameraModeProperty().Subscribe(
            [this](CameraMode) { UpdateAim(true); }));
    }
}

void PlayerGunAimHandler::Dispose() {
    // The pending start goes first: if it could still run, it would add a new late update to the
    // list cleared on the next line.
    _levelStartDelay.Dispose();
    _levelDisposables.Clear();
    _compositeDisposable.Clear();
}

void PlayerGunAimHandler::OnLevelStarted() {
    _levelStartDelay.Dispose();
    // Takes the zoom panel only if it is already open. If it opens later, GetScaledJoystickInput
    // looks for it on each call until it has one.
    if (_uiManager && _uiManager->IsOpen<Core::UI::IZoomPanel>()) {
        _uiManager->TryGetScreen(_zoomPanel);
    }
    RequestJoystick();
    _maxZoomMultiplier = Sensitivity().MaxZoomSensitivityMultiplier;
    _sensitivityMultiplier = _settingsData ? _settingsData->GetJoystickMultiplier() : 1.0f;
    SetDefaultSpeeds();
    if (_playerVehicleInitializationHandler) {
        _environmentInForce = _playerVehicleInitializationHandler->VehicleEnvironmentType();
    }
    // Clearing before adding keeps a single late update even if a level starts twice with no
    // unload between. Two of them would apply the stick twice per frame.
    _levelDisposables.Clear();
    _levelDisposables.Add(kit::Observables::EveryLateUpdate().Subscribe(
        [this](int64_t) { AimUpdate(engine::Time::deltaTime()); }));
}

void PlayerGunAimHandler::OnLevelUnload() {
    _levelStartDelay.Dispose();
    ReleaseJoystick();
    // A requester that never released its block must not keep the aim off in the next level. The
    // set is emptied silently, with no activation signal.
    _blockers.clear();
    _levelDisposables.Clear();
    // The gun systems give their queue back at unload; the next level's
    // start hands over a new one.
    _gunSystemsController = nullptr;
    _zoomPanel = nullptr;
    // With nothing recorded, the next environment change is only stored and resets no axis, since
    // there are no earlier limits to compare with.
    _environmentInForce.reset();
}

// The speeds come from the configuration each time, not from what was in force before a stop, so
// pause and freeze may overlap or repeat without a stopped speed being saved as the default.
void PlayerGunAimHandler::SetDefaultSpeeds() {
    const SensitivityConfig& config = Sensitivity();
    _verticalRotationSpeed = config.CameraSpeedVertical;
    _horizontalRotationSpeed = config.CameraSpeedHorizontal;
}

// Halts only the stick's turn. AimUpdate keeps running, so the gun still follows the point under
// the camera.
void PlayerGunAimHandler::StopSpeeds() {
    _verticalRotationSpeed = 0.0f;
    _horizontalRotationSpeed = 0.0f;
}

// Requesters are told apart by address and counted once each; signals go out only when the aim as
// a whole changes. If A and B both block, only A's request fires false; if A then releases,
// nothing fires, and B's release fires true.
void PlayerGunAimHandler::OnToggleRequest(const Weapons::PlayerGunSystemsToggleRequestSignal& signal) {
    if (!signal.IsEnabled) {
        // Must be read before the insertion, which itself makes IsEnabled false.
        const bool wasEnabled = IsEnabled();
        const bool added = _blockers.insert(signal.Requester).second;
        if (wasEnabled && added) {
            ReleaseJoystick();
            _signalBus->Fire(Weapons::PlayerGunSystemsActivationStateChangedSignal{false});
        }
        return;
    }
    // The erase count matters: with an empty set, an enable request from someone who never blocked
    // would otherwise request the joystick again and announce a change that did not happen.
    if (_blockers.erase(signal.Requester) > 0 && _blockers.empty()) {
        RequestJoystick();
        _signalBus->Fire(Weapons::PlayerGunSystemsActivationStateChangedSignal{true});
    }
}

void PlayerGunAimHandler::RequestJoystick() {
    // Cleared first, so that without an input handler the pointer is null, which
    // GetScaledJoystickInput treats as a stick at rest.
    _joystickInputProvider = nullptr;
    if (_inputProviderHandler) {
        _inputProviderHandler->TryGetProviderInstance(InputType::Joystick, this, _joystickInputProvider);
    }
}

void PlayerGunAimHandler::ReleaseJoystick() {
    if (_inputProviderHandler) {
        _inputProviderHandler->ReleaseRequest(InputType::Joystick, this);
    }
    _joystickInputProvider = nullptr;
}

engine::Vector2 PlayerGunAimHandler::GetScaledJoystickInput() {
    float fov = DefaultFieldOfView;
    if (!_zoomPanel && _uiManager && _uiManager->IsOpen<Core::UI::IZoomPanel>()) {
        _uiManager->TryGetScreen(_zoomPanel);
    }
    if (_zoomPanel) {
        fov = _zoomPanel->CurrentFov().Value();
    }
    const float slider = Core::UI::ZoomSliderScale::GetSliderValue(fov);
    // Slider 1 gives 0 and slider 8 gives 1; the clamp holds anything outside that span at its
    // ends. With a zoom multiplier of 0.3, slider 4.5 gives t = 0.5 and a factor of -0.7 * 0.5 + 1
    // = 0.65 before the player's own multiplier.
    const float t = std::clamp((slider - 1.0f) / SliderSpan, 0.0f, 1.0f);
    const float d = _sensitivityMultiplier * ((_maxZoomMultiplier - 1.0f) * t + 1.0f);
    // Without a joystick (its panel did not open) the stick rests.
    const engine::Vector2 input = _joystickInputProvider ? _joystickInputProvider->Input() : engine::Vector2(0.0f);
    // The components cross over: the stick's y drives the turn about x and its x the turn about y.
    // At speeds 20 and 40 with factor 1, a stick at (1, 1) gives (-20, 40).
    return {-(d * _verticalRotationSpeed * input.y), d * _horizontalRotationSpeed * input.x};
}

// Exactly 180 and -180 stay as they are, 190 becomes -170, and 600 becomes 240, still outside the
// range.
float PlayerGunAimHandler::WrapOnce(float angle) {
    if (std::fabs(angle) > 180.0f) {
        angle += angle > 0.0f ? -360.0f : 360.0f;
    }
    return angle;
}

Weapons::IGunController* PlayerGunAimHandler::CurrentGun() const {
    return _gunSystemsController ? _gunSystemsController->CurrentObject : nullptr;
}

engine::Transform* PlayerGunAimHandler::VehicleTransform() const {
    Player::IPlayerVehicle* vehicle =
        _playerVehicleInitializationHandler ? _playerVehicleInitializationHandler->PlayerVehicle : nullptr;
    return vehicle ? vehicle->Transform() : nullptr;
}

// The third-person check comes before the axis type and overrides it. The result may be null, and
// callers then leave out the turning of that axis.
engine::Transform* PlayerGunAimHandler::RotatedTransform(const Weapons::IGunController& gun, RotationType type) const {
    const bool thirdPerson = _playerCameraController && _playerCameraController->ActiveCameraMode() == CameraMode::VehicleTP;
    if (thirdPerson || type == RotationType::Camera) {
        Game::VirtualCamera* camera = _playerCameraController ? _playerCameraController->ActiveCamera() : nullptr;
        return camera ? camera->transform() : nullptr;
    }
    if (type == RotationType::Vehicle) {
        return VehicleTransform();
    }
    Weapons::IGun* body = gun.ControlledGun();
    return body ? body->Transform() : nullptr;
}

void PlayerGunAimHandler::AimUpdate(float deltaTime) {
    Weapons::IGunController* gun = CurrentGun();
    // Returning here skips UpdateAim as well, so a blocked aim neither turns nor points the gun.
    if (!IsEnabled() || !gun || !_virtualCameraController || !_virtualCameraController->CameraBrain()) {
        return;
    }
    Weapons::RotationConstraint constraint;
    // A gun without limits is not turned by the stick, but it is still aimed at the end of this
    // method.
    if (_constraintProvider && _constraintProvider->TryGetRotationConstraint(*gun, constraint)) {
        const engine::Vector2 input = GetScaledJoystickInput();
        _currentRotationValues.x += input.x * deltaTime;
        _currentRotationValues.y += input.y * deltaTime;
        for (int axis = 0; axis < 2; ++axis) {
            const Weapons::AxisRotationConstraint& limits = constraint.RotationConstraints[axis];
            // Wrapping has to come before clamping. With limits of -30 to 30, a stored 350 means
            // -10 and stays there; clamped first, it would jump to 30. On an axis limited to
            // -180..180 a yaw of 181 becomes -179, so the turn goes on past the half circle.
            const float unclamped = WrapOnce(_currentRotationValues[axis]);
            // std::clamp needs its lower bound not to exceed its upper one. The max makes sure of
            // that: an interval of 10 to -10 shrinks to the single angle 10.
            const float clamped = std::clamp(unclamped, limits.RotationIntervals.x,
                                             std::max(limits.RotationIntervals.x, limits.RotationIntervals.y));
            if (engine::Transform* turned = RotatedTransform(*gun, limits.RotationType)) {
                SetLocalAngle(*turned, axis, clamped);
            }
            const bool gunBody = limits.RotationType == RotationType::GunBody &&
                                 !(_playerCameraController &&
                                   _playerCameraController->ActiveCameraMode() == CameraMode::VehicleTP);
            if (axis == 1 && gunBody) {
                // At the end of the gun's arc the whole vehicle keeps turning.
                if (engine::Transform* vehicle = VehicleTransform()) {
                    // With an arc of -30 to 30 and an accumulated yaw of 40, the gun stops at 30
                    // and the vehicle gets the remaining 10 added to its own yaw.
                    SetLocalAngle(*vehicle, 1, vehicle->localEulerAngles().y + (unclamped - clamped));
                }
            }
            // Storing the clamped angle keeps the excess from being handed to the vehicle again
            // next frame, and lets the gun leave its limit as soon as the stick reverses.
            _currentRotationValues[axis] = clamped;
        }
    }
    // Runs after the turning, so the ray leaves from the camera as it stands after this frame's
    // input.
    UpdateAim(false);
}

void PlayerGunAimHandler::UpdateAim(bool isInstant) {
    Weapons::IGunController* gun = CurrentGun();
    Game::VirtualCamera* camera = _playerCameraController ? _playerCameraController->ActiveCamera() : nullptr;
    if (!gun || !camera) {
        return;
    }
    const engine::Transform* view = camera->transform();
    const engine::Vector3 origin = view->position();
    const engine::Vector3 forward = view->forward();
    engine::RaycastHit hit;
    // The hit's point is read only when the ray struck something; otherwise the aim point lies at
    // full range straight ahead. Triggers are ignored, so zones without a solid body do not catch
    // the aim.
    const engine::Vector3 point =
        engine::Physics::Raycast(origin, forward, hit, MaxAimDistance, _aimMask, engine::QueryTriggerInteraction::Ignore)
            ? hit.point
            : origin + forward * MaxAimDistance;
    gun->AimAt(point, isInstant);
    // Remembered for OnGunSwitched, which turns the next gun towards this point.
    _lastLookAtPos = point;
}

// Seeds the accumulated angles for the new gun, axis by axis, from the object that its limits
// name. Without a new gun or limits, the old angles stay in place.
void PlayerGunAimHandler::OnGunSwitched(const Weapons::GunSwitchedSignal& signal) {
    if (!signal.Current || !_constraintProvider) {
        return;
    }
    Weapons::RotationConstraint constraint;
    if (!_constraintProvider->TryGetRotationConstraint(*signal.Current, constraint)) {
        return;
    }
    const CameraMode mode = _playerCameraController ? _playerCameraController->ActiveCameraMode() : CameraMode::GunFP;
    for (int axis = 0; axis < 2; ++axis) {
        engine::Transform* turned = nullptr;
        switch (constraint.RotationConstraints[axis].RotationType) {
        case RotationType::Camera: {
            // The camera is looked up by the new gun and not taken as the active one, so the
            // result does not hang on whether the view has already changed over.
            Game::VirtualCamera* camera =
                _playerCameraController ? _playerCameraController->GetTargetCameraForGun(*signal.Current) : nullptr;
            turned = camera ? camera->transform() : nullptr;
            break;
        }
        case RotationType::Vehicle:
            turned = VehicleTransform();
            break;
        case RotationType::GunBody:
            turned = signal.Current->ControlledGun() ? signal.Current->ControlledGun()->Transform() : nullptr;
            break;
        }
        if (!turned) {
            continue;
        }
        // The first gun has no predecessor and therefore no aim to take over, so it keeps its own
        // angles, as does any gun switched to in the third-person view.
        if (signal.Previous && mode != CameraMode::VehicleTP) {
            // The new gun starts pointing where the old one aimed.
            const engine::Vector3 offset = _lastLookAtPos - turned->position();
            const float distance = glm::length(offset);
            const engine::Vector3 direction =
                distance <= MinimumAimDistance ? engine::Vector3(0.0f) : offset / distance;
            const engine::Vector3 look = engine::Rotations::EulerAngles(engine::Rotations::LookRotation(direction));
            engine::Vector3 euler = turned->eulerAngles();
            // Both the look angles and the angles replaced here are in world space. Only this axis
            // changes; the other one may belong to another object.
            euler[axis] = WrapOnce(look[axis]);
            turned->SetEulerAngles(euler);
        }
        // Read back in local space, because AimUpdate clamps and writes local angles. A level gun
        // facing 100 on a level vehicle facing 90 starts from 10.
        _currentRotationValues[axis] = turned->localEulerAngles()[axis];
    }
}

void PlayerGunAimHandler::OnEnvironmentChanged(Game::LevelEnvironmentType environmentType) {
    const std::optional<Game::LevelEnvironmentType> before = _environmentInForce;
    // Stored before the early returns, so the next change is compared with the latest environment
    // even when this one resets nothing.
    _environmentInForce = environmentType;
    Weapons::IGunController* gun = CurrentGun();
    if (!before || !gun || !_constraintProvider || *before == environmentType) {
        return;
    }
    const CameraMode mode = _playerCameraController ? _playerCameraController->ActiveCameraMode() : CameraMode::GunFP;
    Weapons::RotationConstraint previous;
    Weapons::RotationConstraint next;
    // Both sets of limits are asked for by explicit environment, since the vehicle's current one
    // could supply only one side of the comparison.
    if (!_constraintProvider->TryGetRotationConstraint(*gun, mode, *before, previous) ||
        !_constraintProvider->TryGetRotationConstraint(*gun, mode, environmentType, next)) {
        return;
    }
    for (int axis = 0; axis < 2; ++axis) {
        const RotationType was = previous.RotationConstraints[axis].RotationType;
        if (was != next.RotationConstraints[axis].RotationType) {
            // What the axis turned until now goes back to rest; the new
            // object takes the axis from the next frame on.
            ResetAxis(RotatedTransform(*gun, was), axis);
        }
    }
}

// Looks first at a section already set or cached, then at the finished configuration, then at a
// default-built section owned by this handler.
const SensitivityConfig& PlayerGunAimHandler::Sensitivity() {
    if (_sensitivityConfig) {
        return *_sensitivityConfig;
    }
    if (_configManager && _configManager->InitFinished()) {
        _sensitivityConfig = &_configManager->Get<SensitivityConfig>();
        return *_sensitivityConfig;
    }
    // The fallback is not stored as the section in use, so a later call still picks up the
    // configuration once it has finished loading. Building it only once also keeps the error to a
    // single log entry.
    if (!_fallbackSensitivity) {
        kit::Log::Error("PlayerGunAimHandler: no configuration; the aim turns at the default speeds");
        _fallbackSensitivity = std::make_unique<SensitivityConfig>();
    }
    return *_fallbackSensitivity;
}

} // namespace Game::Player
