#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/flow/types/MissionProgressType.h"
#include "game/core/flow/types/SceneType.h"
#include "game/menus/types/IMenuVehicleManager.h"
#include "game/menus/types/MainMenuSettingType.h"
#include "kit/core/Disposable.h"
#include "kit/di/IInjectable.h"
#include "kit/reactive/ReactiveProperty.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"

namespace engine {
class GameObject;
class Material;
} // namespace engine

namespace kit {
class DiContainer;
class SignalBus;
} // namespace kit

namespace Game::Data {
class VehicleData;
}

namespace Game::Weapons {
class VehicleHandler;
}

namespace Game::Core {
struct VehicleUnlockedSignal;
}

namespace Game::Menus {

class MainMenuVehicle;

// The menu scene's vehicles: one model per player vehicle, made when the
// scene's container injects the manager, of which the selected vehicle's is
// shown. Screens ask for another with SwapVehicleRequestSignal; an unlocked
// vehicle shown becomes the selected one, a locked one is a preview. Each
// vehicle names the look of the scene around it (sky, fog, ambient light,
// props).
class MenuVehicleManager : public engine::MonoBehaviour, public kit::IInjectable, public IMenuVehicleManager {
public:
    using MainMenuSettingType = Menus::MainMenuSettingType;

    struct MainMenuRendererSettings {
        engine::Color FogColor{0.0f, 0.0f, 0.0f, 0.0f};
        // x: where the fog starts, y: where it is full.
        engine::Vector2 FogRange{0.0f, 0.0f};
        engine::Color AmbientColor{0.0f, 0.0f, 0.0f, 0.0f};
        engine::Ref<engine::Material> SkyBoxMat;
        MainMenuSettingType SettingType = MainMenuSettingType::DefaultUnderwater;
        engine::Ref<engine::GameObject> PropsAndEffects;
    };

    // What the manager works with; Inject takes them from the container.
    struct Services {
        kit::SignalBus* bus = nullptr;
        const Weapons::VehicleHandler* vehicles = nullptr;
        // The player data's start-up has finished.
        const kit::IReadOnlyReactiveProperty<bool>* dataInitialized = nullptr;
        Data::VehicleData* vehicleData = nullptr;
        const kit::IReadOnlyReactiveProperty<Core::MissionProgressType>* progression = nullptr;
        const kit::IReadOnlyReactiveProperty<Core::SceneType>* activeScene = nullptr;
        // Injects the models; none makes them without injection.
        kit::DiContainer* container = nullptr;
    };

    // Set in the scene.
    std::vector<MainMenuRendererSettings> _settings;

    static constexpr const char* ObjectName = "MenuVehicleManager";
    // The manager's object with the three environments, each with its props
    // (switched off) as a child.
    static MenuVehicleManager* Create();

    void Inject(kit::DiContainer& container) override;
    // Starts the models' creation and listens to the swap requests; once.
    void Use(const Services& services);

    void SwapVehicle(const std::string& id);
    void SwapToId(const std::string& id);
    void OnVehicleUnlocked(const Core::VehicleUnlockedSignal& signal);
    // -1, after an error, when no model has the id.
    int GetIndexByIdentifier(const std::string& id) const;
    static void SwapAnimation(MainMenuVehicle* previous, MainMenuVehicle* next);
    void SetEnvironment(MainMenuSettingType type);
    // The water's switch of the environment last applied; nothing before one was.
    void ApplyWaterFeature() const;
    bool IsAccessable(const std::string& id) const;

    MainMenuVehicle* Current() const { return _state->current.Get(); }
    void SetCurrent(MainMenuVehicle* vehicle);
    int GetCurrentVehicleIndex() const;
    bool HasPreviousVehicle() const { return GetCurrentVehicleIndex() > 0; }
    bool HasNextVehicle() const;
    std::string DisplayedVehicleId() const override;
    // Whether the vehicle on show is not the player's: it is not unlocked.
    bool IsPreview() const { return _state->isPreview; }
    // The environment last applied; none before the first.
    const MainMenuRendererSettings* Environment() const;
    const std::vector<engine::Ref<MainMenuVehicle>>& Vehicles() const { return _state->vehicles; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    kit::Task<> Initialize();
    kit::Task<> SetEnvironmentWhenShown();
    void SwapTo(int index, bool selectBeforeEnvironment);

    struct State {
        Services services;
        bool injected = false;
        std::vector<engine::Ref<MainMenuVehicle>> vehicles;
        engine::Ref<MainMenuVehicle> current;
        bool isPreview = false;
        bool environmentApplied = false;
        MainMenuRendererSettings environment;
        kit::Disposable swapRequests;
        kit::Disposable unlocks;
        // The waits have no time-out: they end with the scene.
        kit::TaskGroup tasks;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
