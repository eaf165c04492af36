/*
 * Moves the menu camera between the sections of the current vehicle, turns the view slowly when
 * nobody touches the screen, and hands over to a free camera when a mission starts. Signals from
 * the bus are the main input: each section signal ends in ActivateSection, which points the base
 * controller at the right camera and target and lets the vehicle switch its cameras. Start-up runs
 * as tasks that wait for the vehicle and for the configuration separately. The current vehicle is
 * asked for anew at each use, so a swap needs no cached pointer to be updated.
 */
#include "game/menus/scene/MenuCameraController.h"

#include <functional>

#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/render/RigCamera.h"
#include "engine/render/WaterRendererFeature.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/core/flow/GameSceneManager.h"
#include "game/core/flow/MetaSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/util/scene/RenderPipelineUtil.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/ui/MainMenuCameraConfiguration.h"
#include "game/menus/scene/MainMenuVehicle.h"
#include "game/menus/scene/MenuVehicleManager.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Waits.h"

namespace Game::Menus {

namespace {

using Category = VehicleUpgradesView::UpgradeCategory;
using Pellan::PellanKeltaIntegration::Load::MainMenuCameraConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

} // namespace

// Each service is resolved on its own and may be null; the methods below check for that. The
// active scene is held as a pointer to the scene manager's own value, so the manager must outlive
// its use here.
void MenuCameraController::Inject(kit::DiContainer& container) {
    Services services;
    services.bus = container.TryResolve<kit::SignalBus>();
    services.vehicles = container.TryResolve<MenuVehicleManager>();
    if (auto* scenes = container.TryResolve<Core::GameSceneManager>()) {
        services.activeScene = &scenes->ActiveScene();
    }
    Use(services);
}

void MenuCameraController::Use(const Services& services) {
    State& state = *_state;
    // The first set of services wins: a later Use, or an Inject after it, changes nothing and adds
    // no second subscriptions.
    if (state.injected) {
        return;
    }
    state.injected = true;
    state.services = services;
    // Must come before Subscribe, which reads the bus back through Bus().
    SetBus(services.bus);
    Subscribe();
}

void MenuCameraController::Subscribe() {
    // Drops the earlier subscriptions first, so calling this again does not make a signal fire its
    // handler twice.
    Unsubscribe();
    kit::SignalBus* bus = Bus();
    if (bus == nullptr) {
        return;
    }
    std::vector<kit::Disposable>& subscriptions = _state->subscriptions;
    // The handlers capture `this`, so the disposables kept here must be disposed before the
    // controller goes away.
    subscriptions.push_back(
        bus->Subscribe<Core::MetaSignals::OpenTorpedoSectionSignal>([this] { ActivateTorpedoCamera(); }));
    subscriptions.push_back(bus->Subscribe<Core::MetaSignals::OpenGunSectionSignal>([this] { ActivateGunCamera(); }));
    subscriptions.push_back(
        bus->Subscribe<Core::MetaSignals::OpenRewardSectionSignal>([this] { ActivateRewardCamera(); }));
    subscriptions.push_back(
        bus->Subscribe<Core::MetaSignals::BackFromUpgradeClickSignal>([this] { ActivateMainCamera(); }));
    subscriptions.push_back(bus->Subscribe<Core::MetaSignals::VehicleSwappedSignal>([this] { OnVehicleSwapped(); }));
    subscriptions.push_back(bus->Subscribe<GameplayWillStartSignal>([this] { OnMissionWillStart(); }));
    subscriptions.push_back(bus->Subscribe<Core::SceneChangedSignal>(
        [this](const Core::SceneChangedSignal& signal) { OnSceneChange(signal); }));
}

void MenuCameraController::Unsubscribe() {
    for (kit::Disposable& subscription : _state->subscriptions) {
        subscription.Dispose();
    }
    _state->subscriptions.clear();
}

// Null without a manager or while the manager has no vehicle; callers have to check.
MainMenuVehicle* MenuCameraController::Current() const {
    MenuVehicleManager* vehicles = _state->services.vehicles;
    return vehicles ? vehicles->Current() : nullptr;
}

void MenuCameraController::StartStep() {
    _state->tasks.Run(StartAsync(), "MenuCameraController.Start");
}

void MenuCameraController::DestroyStep() {
    // The start-up's waits end with the scene.
    _state->tasks.KillAll();
    MenuCameraControllerBase::DestroyStep();
}

kit::Task<> MenuCameraController::StartAsync() {
    // Started as a task of its own, so a slow configuration does not hold back the camera; until
    // it arrives the speeds and bounds keep the values they already have.
    _state->tasks.Run(GetConfig(), "MenuCameraController.GetConfig");
    // No time-out: without a model there is nothing to film, and the wait
    // ends with the scene.
    while (Current() == nullptr) {
        co_await kit::NextFrame();
    }
    // A target assigned beforehand is kept for the first reading; ActivateMainCamera then takes
    // camera and target from the vehicle.
    if (!_targetTransform) {
        _targetTransform = Current()->MainCamTarget();
    }
    GetCameraTargetViewInfo();
    ActivateMainCamera();
    Core::RenderPipelineUtil::SetRendererFeatureActive<engine::WaterRendererFeature>(false);
    // The vehicle's environment decides the water; when it was applied
    // before this switch-off it is applied again, so the order of the two
    // start-ups does not matter.
    if (MenuVehicleManager* vehicles = _state->services.vehicles) {
        vehicles->ApplyWaterFeature();
    }
}

// Waits until the configuration manager exists and has finished, then looks the section up in this
// object's scene unless one was assigned. If none is found, `_configFound` stays false and
// UseConfigValues does nothing.
kit::Task<> MenuCameraController::GetConfig() {
    std::function<bool()> ready = [] {
        const ConfigManager* config = ConfigManager::Instance();
        return config != nullptr && config->InitFinished();
    };
    co_await kit::WaitUntil(ready);
    if (!_mainMenuCamConfig) {
        _mainMenuCamConfig = gameObject()->scene().FindComponent<MainMenuCameraConfiguration>();
    }
    _configFound = static_cast<bool>(_mainMenuCamConfig);
    UseConfigValues();
}

// Called every frame as well as after loading, so a change in the configuration takes effect at
// once, and values set on these fields by hand are overwritten while the configuration is in use.
void MenuCameraController::UseConfigValues() {
    const MainMenuCameraConfiguration* config = _mainMenuCamConfig.Get();
    if (!_configFound || !_useMainMenuConfig || config == nullptr) {
        return;
    }
    _idleRotateSpeed = config->IdleRotateSpeed;
    _inputPanSpeed = config->InputPanSpeed;
    _inertiaSpeed = config->InertiaSpeed;
    _decelerationFactor = config->DecelerationFactor;
    _zoomBounds = config->ZoomBounds;
    _inputZoomSpeed = config->InputZoomSpeed;
}

void MenuCameraController::FrameStep() {
    // Blocks the base controller's step and the idle turn alike, not just the input.
    if (blockInput) {
        return;
    }
    UseConfigValues();
    // Runs before the idle turn, so that the turn comes on top of whatever the base step did in
    // this frame.
    MenuCameraControllerBase::FrameStep();
    engine::Transform* target = _targetTransform.Get();
    if (target == nullptr || !_autoTurnActive || engine::Input::touchCount() > 0) {
        return;
    }
    // The idle turn runs against the sign of the cached velocity, and zero counts as positive.
    // With a velocity of 3, a speed of 10 and a 0.02 s frame, the target is turned by 10 * 0.02 *
    // -1 = -0.2 about its own Y axis.
    const float direction = _cachedVelocityX >= 0.0f ? -1.0f : 1.0f;
    target->Rotate(engine::Vector3(0.0f, 1.0f, 0.0f), engine::Time::deltaTime() * _idleRotateSpeed * direction,
                   engine::Space::Self);
}

// Fills in only what is missing from the vehicle's main camera, then lets the base read the pair.
// An assigned camera or target is never replaced here.
void MenuCameraController::GetCameraTargetViewInfo() {
    if (MainMenuVehicle* model = Current()) {
        const MainMenuVesselCamTargets main = model->GetCam(Category::main);
        if (!_camera) {
            _camera = main._cam;
        }
        if (!_targetTransform) {
            _targetTransform = main._camTarget;
        }
    }
    MenuCameraControllerBase::GetCameraTargetViewInfo();
}

// Sets the base controller's camera and target first and switches the camera objects after.
// Without a vehicle nothing changes, not even the free camera.
void MenuCameraController::ActivateSection(int category) {
    MainMenuVehicle* model = Current();
    if (model == nullptr) {
        return;
    }
    const auto type = static_cast<Category>(category);
    const MainMenuVesselCamTargets reference = model->GetCam(type);
    _camera = reference._cam;
    _targetTransform = reference._camTarget;
    // Calls the base version directly: the override would fill an empty reference of this section
    // from the main camera.
    MenuCameraControllerBase::GetCameraTargetViewInfo();
    // While the free camera is on, ActiveCamera reports it ahead of the vehicle's cameras, so it
    // has to go off for the section to count.
    if (VirtualCamera* free = _freeCam.Get()) {
        free->gameObject()->SetActive(false);
    }
    switch (type) {
    case Category::main:
        model->ActivateMainCam();
        break;
    case Category::torpedo:
        model->ActivateTorpedoCam();
        break;
    case Category::gun:
        model->ActivateGunCam();
        break;
    // `offFocus` is the key under which the vehicle's table files the reward camera.
    case Category::offFocus:
        model->ActivateRewardCam();
        break;
    }
}

void MenuCameraController::ActivateMainCamera() {
    ActivateSection(static_cast<int>(Category::main));
}
void MenuCameraController::ActivateTorpedoCamera() {
    ActivateSection(static_cast<int>(Category::torpedo));
}
void MenuCameraController::ActivateGunCamera() {
    ActivateSection(static_cast<int>(Category::gun));
}
void MenuCameraController::ActivateRewardCamera() {
    ActivateSection(static_cast<int>(Category::offFocus));
}

void MenuCameraController::OnVehicleSwapped() {
    MainMenuVehicle* model = Current();
    engine::Transform* next = model ? model->MainCamTarget() : nullptr;
    // Without a vehicle or a main target the old target stays in use.
    if (next == nullptr) {
        return;
    }
    // The yaw carries over, so the new vehicle is seen from where the old one was.
    if (engine::Transform* previous = _targetTransform.Get()) {
        next->SetRotation(previous->rotation());
    }
    // Set before the next call, which would otherwise keep the old vehicle's target, as it fills
    // only empty fields.
    _targetTransform = next;
    GetCameraTargetViewInfo();
    // Stops the spin given to the old vehicle from carrying on with the new one.
    ResetInertia();
    ActivateMainCamera();
}

void MenuCameraController::OnMissionWillStart() {
    const auto* scene = _state->services.activeScene;
    MainMenuVehicle* model = Current();
    // The start animation belongs to the menu view, so it plays only when the menu is the active
    // scene; the input block and the free camera follow in any case.
    if (model != nullptr && scene != nullptr && scene->Value() == Core::SceneType::Menu) {
        model->OnMissionWillStart();
    }
    blockInput = true;
    ActivateFreeCam();
}

// Puts the free camera where the vehicle's main camera stands, with the same field of view, so the
// picture does not jump when it takes over.
void MenuCameraController::ActivateFreeCam() {
    VirtualCamera* free = _freeCam.Get();
    MainMenuVehicle* model = Current();
    if (free == nullptr || model == nullptr) {
        return;
    }
    free->gameObject()->SetActive(true);
    const MainMenuVesselCamTargets main = model->GetCam(Category::main);
    VirtualCamera* camera = main._cam.Get();
    if (camera == nullptr) {
        return;
    }
    camera->gameObject()->SetActive(false);
    // The position is set before LookAt below, because the direction to the target depends on it.
    free->transform()->SetPosition(camera->transform()->position());
    if (free->VCam() != nullptr && camera->VCam() != nullptr) {
        free->VCam()->lens.fieldOfView = camera->VCam()->lens.fieldOfView;
    }
    if (engine::Transform* target = main._camTarget.Get()) {
        free->transform()->LookAt(target);
    }
}

// Acts on two kinds of change. From menu to port it disables the controller and pauses the
// vehicle's particles; into the menu from one of the listed scenes it enables the controller and
// resets the vehicle. Other pairs are ignored. The subscription has to outlast the disabled time,
// since this handler is also what enables the controller again.
void MenuCameraController::OnSceneChange(const Core::SceneChangedSignal& signal) {
    using Core::SceneType;
    const SceneType from = signal.DeactivatedScene;
    if (signal.ActivatedScene == SceneType::Meta && from == SceneType::Menu) {
        SetEnabled(false);
        if (MainMenuVehicle* model = Current()) {
            model->OnMetaSceneLoaded();
        }
        return;
    }
    // A change from menu to menu counts too, so the vehicle is also reset when the menu follows
    // itself.
    if (signal.ActivatedScene == SceneType::Menu && (from == SceneType::Menu || from == SceneType::Mission ||
                                                     from == SceneType::Meta || from == SceneType::FourXMode)) {
        SetEnabled(true);
        if (MainMenuVehicle* model = Current()) {
            model->ResetVehicle();
            model->ActivateMainCam();
        }
    }
}

VirtualCamera* MenuCameraController::ActiveCamera() const {
    if (VirtualCamera* free = _freeCam.Get(); free != nullptr && free->gameObject()->activeSelf()) {
        return free;
    }
    MainMenuVehicle* model = Current();
    return model ? model->ActiveCamera() : nullptr;
}

} // namespace Game::Menus
