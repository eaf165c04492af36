/*
 * Builds the menu models from the player vehicle blueprints, shows one at a time and fits sky,
 * fog, light, props and water to it. Inject or Use hands over the services and starts Initialize,
 * which waits for the player data before it makes the models, while Start launches a second wait
 * that applies the look once a model is current. From then on swap and unlock signals pass through
 * an id lookup to SwapTo, which changes selection, model, preview flag and look and then announces
 * the swap. These paths share _state, whose services must be filled before Initialize reads them,
 * and OnDestroy ends the subscriptions and the waits.
 */
#include "game/menus/scene/MenuVehicleManager.h"

#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WaterRendererFeature.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/core/containers/SceneInjector.h"
#include "game/core/flow/GameSceneManager.h"
#include "game/core/flow/MetaSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/util/scene/RenderPipelineUtil.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/fourx/FourXModeConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/IGameFlowProgression.h"
#include "game/data/player/VehicleData.h"
#include "game/menus/scene/MainMenuVehicle.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Waits.h"

namespace Game::Menus {

MenuVehicleManager* MenuVehicleManager::Create() {
    engine::GameObject* object = engine::GameObject::Create(ObjectName);
    auto* manager = object->AddComponent<MenuVehicleManager>();
    struct Look {
        MainMenuSettingType type;
        const char* props;
        engine::Color fog;
        engine::Vector2 range;
        engine::Color ambient;
    };
    // The range is where the fog starts and where it is full: the underwater row begins at 5 and
    // closes at 120, the surface row at 40 and 600. SetEnvironment looks rows up by their type, so
    // their order here does not matter as long as no type appears twice.
    const Look looks[] = {
        {MainMenuSettingType::DefaultUnderwater,
         "Props_Underwater",
         {0.05f, 0.22f, 0.3f, 1.0f},
         {5.0f, 120.0f},
         {0.2f, 0.35f, 0.45f, 1.0f}},
        {MainMenuSettingType::DefaultSurface,
         "Props_Surface",
         {0.62f, 0.72f, 0.8f, 1.0f},
         {40.0f, 600.0f},
         {0.55f, 0.6f, 0.65f, 1.0f}},
        {MainMenuSettingType::ValentinesUnderwater,
         "Props_Valentines",
         {0.3f, 0.08f, 0.18f, 1.0f},
         {5.0f, 110.0f},
         {0.45f, 0.25f, 0.35f, 1.0f}},
    };
    for (const Look& look : looks) {
        engine::GameObject* props = engine::GameObject::Create(look.props, object->transform());
        // Off until SetEnvironment picks a setting; otherwise all three sets of props would stand
        // in the scene together.
        props->SetActive(false);
        engine::Material* sky = engine::Material::Create(static_cast<engine::Shader*>(nullptr));
        // Gives names such as "Sky_Props_Underwater", so a sky can be told apart by the props it
        // goes with.
        sky->SetName(std::string("Sky_") + look.props);
        // The values follow the member order of MainMenuRendererSettings, not that of Look: the
        // type comes first in the table but fifth here.
        manager->_settings.push_back({look.fog, look.range, look.ambient, sky, look.type, props});
    }
    return manager;
}

void MenuVehicleManager::Inject(kit::DiContainer& container) {
    if (_state->injected) {
        return;
    }
    Services services;
    // A service the container cannot resolve stays null, and the code that uses it decides what
    // that means: no bus means no signals, no vehicle data means no models.
    services.bus = container.TryResolve<kit::SignalBus>();
    services.vehicles = container.TryResolve<Weapons::VehicleHandler>();
    if (auto* data = container.TryResolve<Data::DataManager>()) {
        // The address of the property is kept, not its value, so that Initialize can watch it
        // change. The resolved services therefore have to outlive the manager's use of them.
        services.dataInitialized = &data->Initialized();
        services.vehicleData = data->Find<Data::VehicleData>();
    }
    if (auto* flow = container.TryResolve<Data::IGameFlowProgression>()) {
        services.progression = &flow->CurrentProgression();
    }
    if (auto* scenes = container.TryResolve<Core::GameSceneManager>()) {
        services.activeScene = &scenes->ActiveScene();
    }
    services.container = &container;
    Use(services);
}

void MenuVehicleManager::Use(const Services& services) {
    State& state = *_state;
    // Checked here as well as in Inject because Use is public and can be called without a
    // container. A second run would build the models twice and replace the subscriptions.
    if (state.injected) {
        return;
    }
    state.injected = true;
    // Has to come before the task is run, since Initialize takes its own copy of the services from
    // the state.
    state.services = services;
    state.tasks.Run(Initialize(), "MenuVehicleManager.Initialize");
    if (kit::SignalBus* bus = services.bus) {
        state.swapRequests = bus->Subscribe<Core::MetaSignals::SwapVehicleRequestSignal>(
            [this](const Core::MetaSignals::SwapVehicleRequestSignal& signal) { SwapVehicle(signal.Identifier); });
        state.unlocks = bus->Subscribe<Core::VehicleUnlockedSignal>(
            [this](const Core::VehicleUnlockedSignal& signal) { OnVehicleUnlocked(signal); });
    }
}

void MenuVehicleManager::Start() {
    // Start does not depend on whether injection has happened yet: the task polls for a current
    // model, so either may come first.
    _state->tasks.Run(SetEnvironmentWhenShown(), "MenuVehicleManager.Environment");
}

void MenuVehicleManager::OnDestroy() {
    State& state = *_state;
    // The handlers capture this and the tasks work on its state, so neither may run once the
    // manager is gone.
    state.swapRequests.Dispose();
    state.unlocks.Dispose();
    state.tasks.KillAll();
}

kit::Task<> MenuVehicleManager::Initialize() {
    const Services services = _state->services;
    // Without these two there is nothing to build from, so no model becomes current and the
    // environment wait goes on until the tasks are killed.
    if (services.vehicleData == nullptr || services.vehicles == nullptr) {
        kit::Log::Error("The menu scene has no player vehicles to show: the vehicle data or the blueprints are "
                        "missing");
        co_return;
    }
    // With no such property the wait is skipped and the player data is taken as ready.
    if (const kit::IReadOnlyReactiveProperty<bool>* initialized = services.dataInitialized) {
        std::function<bool()> loaded = [initialized] { return initialized->Value(); };
        co_await kit::WaitUntil(loaded);
    }
    Data::VehicleData& data = *services.vehicleData;
    // Polls through both forms of "nothing selected", no value and an empty string. The has_value
    // test stands first because an empty optional must not be dereferenced.
    while (!data.SelectedVehicleId.has_value() || data.SelectedVehicleId->empty()) {
        co_await kit::NextFrame();
    }
    // There is no further await below, so the models are made in one go and compared with one
    // fixed selection; no frame sees a half-filled list.
    const std::string selected = *data.SelectedVehicleId;
    State& state = *_state;
    state.vehicles.clear();
    state.vehicles.reserve(services.vehicles->Blueprints().size());
    engine::PrefabRegistry& prefabs = engine::Engine::Require().Prefabs();
    engine::InstantiateParams params;
    params.parent = transform();
    for (const std::shared_ptr<Player::PlayerVehicleBlueprint>& blueprint : services.vehicles->Blueprints()) {
        const std::string& model = blueprint->MenuVersion();
        // Skipped blueprints leave no gap, so an index into the vehicles is not an index into the
        // blueprints: if the second of four has no model, the third blueprint's model gets index
        // 1.
        if (model.empty() || !prefabs.Contains(model)) {
            kit::Log::Error("The vehicle " + blueprint->Identifier() + " has no menu model" +
                            (model.empty() ? "" : " (no template " + model + ")"));
            continue;
        }
        engine::GameObject* copy = services.container
                                       ? Core::SceneInjector::InstantiatePrefab(*services.container, model, params)
                                       : prefabs.Instantiate(model, params);
        // A failed instantiation and a template without the component both end as null here; the
        // copy is destroyed only in the second case, where there is one.
        auto* vehicle = copy ? copy->GetComponent<MainMenuVehicle>() : nullptr;
        if (vehicle == nullptr) {
            kit::Log::Error("The menu model " + model + " of " + blueprint->Identifier() + " is no menu vehicle");
            if (copy != nullptr) {
                engine::Object::Destroy(copy);
            }
            continue;
        }
        // Templates are built in code and cannot name their blueprint.
        vehicle->Info = blueprint.get();
        const bool shown = vehicle->Id() == selected;
        // Off and on again, so what reads the vehicle when enabled (its
        // damage look) sees the blueprint.
        vehicle->SetActive(false);
        vehicle->SetActive(shown);
        if (shown) {
            state.current = vehicle;
            state.isPreview = !data.IsUnlocked(selected);
        }
        state.vehicles.emplace_back(vehicle);
    }
    // Current stays null, so SetEnvironmentWhenShown keeps waiting and the scene gets no look
    // until something makes a vehicle current.
    if (!state.current) {
        kit::Log::Error("NO ACTIVE VEHICLE FOUND!");
    }
}

kit::Task<> MenuVehicleManager::SetEnvironmentWhenShown() {
    while (Current() == nullptr) {
        co_await kit::NextFrame();
    }
    const Player::PlayerVehicleBlueprint* info = Current()->Info;
    SetEnvironment(info ? info->ObjectData().MainMenuEnvironmentType : MainMenuSettingType::DefaultUnderwater);
}

// Changes the pointer alone: which model is active, the preview flag, the selection and the
// environment stay as they were, and no signal is fired.
void MenuVehicleManager::SetCurrent(MainMenuVehicle* vehicle) {
    _state->current = vehicle;
}

int MenuVehicleManager::GetIndexByIdentifier(const std::string& id) const {
    const std::vector<engine::Ref<MainMenuVehicle>>& vehicles = _state->vehicles;
    for (size_t i = 0; i < vehicles.size(); ++i) {
        // Empty references are passed over, and the first model with the id wins.
        if (vehicles[i] && vehicles[i]->Id() == id) {
            return static_cast<int>(i);
        }
    }
    kit::Log::Error("Should not be possible");
    return -1;
}

// The path of the swap request: an unlocked vehicle is stored as the selected one before the model
// and the look change. An unknown id ends here with the shown model untouched.
void MenuVehicleManager::SwapVehicle(const std::string& id) {
    const int index = GetIndexByIdentifier(id);
    if (index < 0 || index >= static_cast<int>(_state->vehicles.size())) {
        return;
    }
    SwapTo(index, true);
}

// The path of an unlock, which differs from SwapVehicle in storing the selection after the new
// model and look are in place.
void MenuVehicleManager::SwapToId(const std::string& id) {
    const int index = GetIndexByIdentifier(id);
    if (index < 0) {
        return;
    }
    SwapTo(index, false);
}

void MenuVehicleManager::SwapTo(int index, bool selectBeforeEnvironment) {
    State& state = *_state;
    MainMenuVehicle* next = state.vehicles[static_cast<size_t>(index)].Get();
    Data::VehicleData* data = state.services.vehicleData;
    if (next == nullptr || data == nullptr) {
        return;
    }
    const std::string id = next->Id();
    // Read once, before anything changes, so that the selection, the preview flag and the signal
    // agree with each other.
    const bool unlocked = data->IsUnlocked(id);
    if (unlocked && selectBeforeEnvironment) {
        data->SetSelectedVehicle(id);
    }
    // Needs the old current, so it must run before the next line replaces it.
    SwapAnimation(Current(), next);
    state.current = next;
    state.isPreview = !unlocked;
    const Player::PlayerVehicleBlueprint* info = next->Info;
    SetEnvironment(info ? info->ObjectData().MainMenuEnvironmentType : MainMenuSettingType::DefaultUnderwater);
    if (unlocked && !selectBeforeEnvironment) {
        data->SetSelectedVehicle(id);
    }
    if (kit::SignalBus* bus = state.services.bus) {
        // Fired last, so listeners find the new model, look and selection in place. It is also
        // sent when the vehicle was already on show.
        bus->Fire(Core::MetaSignals::VehicleSwappedSignal(id, !unlocked));
    }
}

void MenuVehicleManager::OnVehicleUnlocked(const Core::VehicleUnlockedSignal& signal) {
    const auto* progression = _state->services.progression;
    if (progression != nullptr && progression->Value() == Core::MissionProgressType::RaidEvent) {
        return;
    }
    // SwapTo asks the vehicle data whether the id is unlocked, so the data must be updated before
    // the signal is fired; otherwise the vehicle would come up as a preview.
    SwapToId(signal.Identifier);
    // The swap can fail, for instance when the id has no model. Comparing the ids keeps the unlock
    // from playing on the model that stayed.
    if (MainMenuVehicle* current = Current(); current != nullptr && current->Id() == signal.Identifier) {
        current->UnlockVehicle();
    }
}

void MenuVehicleManager::SwapAnimation(MainMenuVehicle* previous, MainMenuVehicle* next) {
    if (previous != nullptr) {
        // Hiding comes before showing, so when both are the same model it is switched off and on
        // and ends up active.
        previous->gameObject()->SetActive(false);
    }
    if (next != nullptr) {
        next->gameObject()->SetActive(true);
    }
}

void MenuVehicleManager::SetEnvironment(MainMenuSettingType type) {
    State& state = *_state;
    const auto* scene = state.services.activeScene;
    // Leaves before anything is touched, so Environment() also keeps reporting the look applied
    // before.
    if (scene != nullptr && scene->Value() == Core::SceneType::Fleet) {
        return;
    }
    // A type no setting has leaves everything at zero: no sky, black fog.
    MainMenuRendererSettings chosen;
    for (const MainMenuRendererSettings& setting : _settings) {
        if (engine::GameObject* props = setting.PropsAndEffects.Get()) {
            props->SetActive(false);
        }
        if (setting.SettingType == type) {
            chosen = setting;
        }
    }
    // Without a match the type stays at its zero value, DefaultUnderwater,
    // so the water goes off as well.
    state.environment = chosen;
    state.environmentApplied = true;
    // Reads the stored environment and its flag, so both have to be set first.
    ApplyWaterFeature();
    engine::RenderSettings& look = engine::RenderSettings::Of(gameObject()->scene());
    look.skybox = chosen.SkyBoxMat;
    look.fogColor = chosen.FogColor;
    look.fogStartDistance = chosen.FogRange.x;
    look.fogEndDistance = chosen.FogRange.y;
    look.ambientLight = chosen.AmbientColor;
    if (engine::GameObject* props = chosen.PropsAndEffects.Get()) {
        props->SetActive(true);
    }
}

void MenuVehicleManager::ApplyWaterFeature() const {
    const State& state = *_state;
    if (!state.environmentApplied) {
        return;
    }
    Core::RenderPipelineUtil::SetRendererFeatureActive<engine::WaterRendererFeature>(
        state.environment.SettingType == MainMenuSettingType::DefaultSurface);
}

// Points into the state, so the next applied environment changes what an earlier caller holds.
const MenuVehicleManager::MainMenuRendererSettings* MenuVehicleManager::Environment() const {
    return _state->environmentApplied ? &_state->environment : nullptr;
}

bool MenuVehicleManager::IsAccessable(const std::string& id) const {
    using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
    ConfigManager* config = ConfigManager::Instance();
    // Until the configuration has loaded, no vehicle counts as accessible.
    if (config == nullptr || !config->InitFinished()) {
        return false;
    }
    auto& fourX = config->Get<Pellan::PellanKeltaIntegration::Load::FourXModeConfiguration>();
    return id == fourX.GetDeserialized().EndingRewardsConfiguration.UnlockAccessVehicleId;
}

int MenuVehicleManager::GetCurrentVehicleIndex() const {
    MainMenuVehicle* current = Current();
    // With nothing on show it answers -1 directly, which avoids the error GetIndexByIdentifier
    // logs for an unknown id.
    return current ? GetIndexByIdentifier(current->Id()) : -1;
}

bool MenuVehicleManager::HasNextVehicle() const {
    return GetCurrentVehicleIndex() + 1 < static_cast<int>(_state->vehicles.size());
}

// Before the models exist, or when the selected vehicle has none, the stored selection stands in
// for the model's id; with neither, the result is empty.
std::string MenuVehicleManager::DisplayedVehicleId() const {
    if (MainMenuVehicle* current = Current()) {
        return current->Id();
    }
    const Data::VehicleData* data = _state->services.vehicleData;
    return data && data->SelectedVehicleId ? *data->SelectedVehicleId : std::string();
}

} // namespace Game::Menus
