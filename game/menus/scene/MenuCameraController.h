#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/flow/types/SceneType.h"
#include "game/menus/scene/MenuCameraControllerBase.h"
#include "kit/core/Disposable.h"
#include "kit/reactive/ReactiveProperty.h"

namespace Pellan::PellanKeltaIntegration::Load {
class MainMenuCameraConfiguration;
}

namespace Game::Core {
struct SceneChangedSignal;
}

namespace Game::Menus {

class MainMenuVehicle;
class MenuVehicleManager;

// The menu scene's camera: the swipe and pinch of its base on the shown
// model's camera, the section cameras on the armory's signals, the free
// camera before a mission, and a pause in the port scene.
class MenuCameraController : public MenuCameraControllerBase {
public:
    static constexpr const char* ObjectName = "MenuCameraController";

    // Asset fields.
    engine::Ref<VirtualCamera> _freeCam;
    bool _useMainMenuConfig = true;
    // The scene's tuning; found in the scene when unset.
    engine::Ref<Pellan::PellanKeltaIntegration::Load::MainMenuCameraConfiguration> _mainMenuCamConfig;
    bool blockInput = false;

    // What the controller works with beyond the bus; Inject takes them from
    // the container.
    struct Services {
        kit::SignalBus* bus = nullptr;
        MenuVehicleManager* vehicles = nullptr;
        const kit::IReadOnlyReactiveProperty<Core::SceneType>* activeScene = nullptr;
    };
    void Inject(kit::DiContainer& container) override;
    void Use(const Services& services);

    MainMenuVehicle* Current() const;
    void UseConfigValues();
    void ActivateMainCamera();
    void ActivateTorpedoCamera();
    void ActivateGunCamera();
    void ActivateRewardCamera();
    void OnVehicleSwapped();
    void OnMissionWillStart();
    void ActivateFreeCam();
    void OnSceneChange(const Core::SceneChangedSignal& signal);
    void GetCameraTargetViewInfo() override;
    void Subscribe() override;
    void Unsubscribe() override;

    // The camera the menu films through now: the free camera while it is on,
    // else the controller's.
    VirtualCamera* ActiveCamera() const;

protected:
    void OnEnable() override { blockInput = false; }
    void StartStep() override;
    void FrameStep() override;
    void DestroyStep() override;

private:
    kit::Task<> StartAsync();
    kit::Task<> GetConfig();
    void ActivateSection(int category);

    struct State {
        Services services;
        bool injected = false;
        std::vector<kit::Disposable> subscriptions;
        kit::TaskGroup tasks;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
