/*
 * Builds a running menu scene around a MenuVehicleManager and lets a test drive it and read it
 * back. The constructor sets up the render pipeline, the vehicle prefabs and the signal bus before
 * it creates the manager, which gets its services only in Start. From then on requests go in
 * through the bus, Step runs the frames that let them take effect, and the results are read from
 * the manager's models or from the recorded swap signals. The services are pointers to the rig's
 * own members, so the rig must outlive their use.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/ScriptableRendererData.h"
#include "engine/render/WaterRendererFeature.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/core/flow/MetaSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/util/scene/RenderPipelineUtil.h"
#include "game/data/player/VehicleData.h"
#include "game/menus/scene/MainMenuVehicle.h"
#include "game/menus/scene/MenuVehicleManager.h"
#include "kit/di/DiContainer.h"
#include "kit/json/Json.h"
#include "kit/reactive/ReactiveProperty.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Menus::Testing {

// The menu scene with three vehicles: "Alpha" (selected and unlocked, under
// water), "Bravo" (locked, on the surface) and "Charlie" (unlocked, the
// Valentine's look), each with its menu model; the player data not yet
// loaded, the water feature of the pipeline off. Start hands the manager its
// services; LoadData ends the player data's start-up. 50 frames a second.
class MenuSceneRig {
public:
    static constexpr float Dt = 0.02f;

    MenuSceneRig()
        : alpha(Vehicle("Alpha", MainMenuSettingType::DefaultUnderwater)),
          bravo(Vehicle("Bravo", MainMenuSettingType::DefaultSurface)),
          charlie(Vehicle("Charlie", MainMenuSettingType::ValentinesUnderwater)), blueprints({alpha, bravo, charlie}),
          vehicles(blueprints) {
        // The feature cache is reached through a static call and so belongs to no single rig.
        // Clearing it here and in the destructor keeps one rig's renderer features from being
        // found by the next.
        Core::RenderPipelineUtil::ClearFeatureCache();
        auto* asset = engine::RenderPipelineAsset::Create();
        auto* renderer = engine::ScriptableRendererData::Create();
        asset->AddRendererData(renderer);
        engine::GraphicsSettings::SetDefaultRenderPipeline(asset);
        water = renderer->AddFeature<engine::WaterRendererFeature>("Water");
        water->SetActive(false);
        for (const char* id : {"Alpha", "Bravo", "Charlie"}) {
            // The name has to equal the "MenuVersion" that Vehicle writes into the blueprint,
            // "Menu/Alpha" for "Alpha". The lambda may keep the bare pointer `id`, since string
            // literals live as long as the program.
            const std::string name = std::string("Menu/") + id;
            engine.Prefabs().Register(name,
                                      [id](engine::GameObject& root) { MainMenuVehicle::BuildTemplate(root, id); });
        }
        // The signals are declared before the container starts, and the bus is resolved only
        // afterwards.
        kit::SignalBusInstaller::Install(meta);
        Core::ProjectSignals::DeclareSignals(meta);
        Core::MetaSignals::DeclareSignals(meta);
        kit::DeclareSignal<GameplayWillStartSignal>(meta);
        meta.Start();
        bus = &meta.Resolve<kit::SignalBus>();
        // Subscribed before the manager exists, so that its first swap is recorded too. A preview
        // of Bravo is noted as "Bravo preview", a real swap as "Bravo".
        swaps = bus->Subscribe<Core::MetaSignals::VehicleSwappedSignal>(
            [this](const Core::MetaSignals::VehicleSwappedSignal& s) {
                swapped.push_back(s.VehicleId + (s.IsPreview ? " preview" : ""));
            });
        data.SelectedVehicleId = "Alpha";
        data.SetUnlocked("Alpha");
        data.SetUnlocked("Charlie");
        manager = MenuVehicleManager::Create();
    }
    ~MenuSceneRig() { Core::RenderPipelineUtil::ClearFeatureCache(); }
    // Not copyable: the swap subscription captures `this`, and Services gives out the addresses of
    // members.
    MenuSceneRig(const MenuSceneRig&) = delete;
    MenuSceneRig& operator=(const MenuSceneRig&) = delete;

    using MainMenuSettingType = MenuVehicleManager::MainMenuSettingType;

    // Static, because the constructor's initialisers call it while the rig is still being built.
    // For "Alpha" the joined pieces read {"MenuVersion": "Menu/Alpha"}; the id goes in unescaped,
    // so it must hold no quotes or backslashes.
    static std::shared_ptr<Player::PlayerVehicleBlueprint> Vehicle(const std::string& id, MainMenuSettingType look) {
        auto blueprint = std::make_shared<Player::PlayerVehicleBlueprint>(id);
        const std::string json = R"({"MenuVersion": "Menu/)" + id + R"("})";
        static_cast<void>(kit::Json::Populate(json, *blueprint));
        blueprint->ObjectData().MainMenuEnvironmentType = look;
        return blueprint;
    }

    MenuVehicleManager::Services Services() {
        return {bus, &vehicles, &dataLoaded, &data, &progression, &activeScene, nullptr};
    }
    void Start() { manager->Use(Services()); }
    // Started, the player data loaded and the models made.
    void StartLoaded() {
        Start();
        LoadData();
    }
    // Needs Start first, so that the manager has the flag to follow. The two frames let the work
    // that the flag sets off run.
    void LoadData() {
        dataLoaded.SetValue(true);
        Step(2);
    }
    // Only fires the request; frames that the swap needs are left to the caller's Step.
    void Swap(const std::string& id) { bus->Fire(Core::MetaSignals::SwapVehicleRequestSignal(id)); }
    std::string Shown() const { return manager->Current() ? manager->Current()->Id() : std::string("(none)"); }
    // The ids in the manager's own order, leaving out empty entries and models whose object is
    // switched off.
    std::vector<std::string> ActiveModels() const {
        std::vector<std::string> ids;
        for (const auto& model : manager->Vehicles()) {
            if (model && model->gameObject()->activeSelf()) {
                ids.push_back(model->Id());
            }
        }
        return ids;
    }
    // Finds a model whether it is active or not; null when the manager holds none of that id. The
    // caller does not own it.
    MainMenuVehicle* Model(const std::string& id) const {
        for (const auto& model : manager->Vehicles()) {
            if (model && model->Id() == id) {
                return model.Get();
            }
        }
        return nullptr;
    }
    void Step(int frames = 1) { engine.Run(frames, Dt); }
    // Rounds to the nearest frame, as the division can land just under a whole number: 0.5 s gives
    // 25 frames, and less than half a frame gives none.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / Dt + 0.5f)); }

    // Declared first: the engine's shutdown may still write to the log.
    engine::Engine engine;
    std::shared_ptr<Player::PlayerVehicleBlueprint> alpha;
    std::shared_ptr<Player::PlayerVehicleBlueprint> bravo;
    std::shared_ptr<Player::PlayerVehicleBlueprint> charlie;
    // Built from the three blueprints above and then used to build the handler below, so these
    // members must keep their order.
    Weapons::BlueprintContainer blueprints;
    Weapons::VehicleHandler vehicles;
    engine::WaterRendererFeature* water = nullptr;
    Data::VehicleData data;
    // Starts false, which is the state before LoadData.
    kit::ReactiveProperty<bool> dataLoaded{false};
    kit::ReactiveProperty<Core::MissionProgressType> progression{Core::MissionProgressType::Regular};
    kit::ReactiveProperty<Core::SceneType> activeScene{Core::SceneType::Menu};
    kit::DiContainer meta{"Level_0"};
    kit::SignalBus* bus = nullptr;
    MenuVehicleManager* manager = nullptr;
    // Declared after the container that the bus comes from, so it is destroyed before it.
    kit::Disposable swaps;
    std::vector<std::string> swapped;
};

} // namespace Game::Menus::Testing
