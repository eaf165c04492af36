#include "game/startup/FlowContent.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/SceneSystem.h"
#include "game/battle/flow/MissionSceneController.h"
#include "game/battle/flow/camera/VirtualCameraSetup.h"
#include "game/battle/hud/weapons/PlayerGunSystemsUIController.h"
#include "game/battle/player/systems/PlayerSystemsInstaller.h"
#include "game/battle/units/world/GameBootstrap.h"
#include "game/battle/weapons/blueprints/ShootingSystemInstaller.h"
#include "game/battle/weapons/enemy/UnitSystemsInstaller.h"
#include "game/battle/weapons/stats/StatSystemInstaller.h"
#include "game/core/containers/SceneContext.h"
#include "game/core/flow/MenuSceneController.h"
#include "game/core/flow/MetaSceneController.h"
#include "game/core/physics/TriggerSurfaces.h"
#include "game/core/services/ReflectionProbeController.h"
#include "game/core/ui/ApplicationState.h"
#include "game/modes/fleet/FleetSceneController.h"
#include "game/modes/fourx/FourXModeInstaller.h"
#include "game/modes/fourx/FourXSceneController.h"
#include "game/startup/MetaInstaller.h"
#include "game/startup/MissionInstaller.h"
#include "kit/core/Log.h"

namespace Game::Core {
namespace {

template <class... TInstallers> engine::GameObject* AddContext() {
    engine::GameObject* context = engine::GameObject::Create("SceneContext");
    context->AddComponent<SceneContext>();
    (context->AddComponent<TInstallers>(), ...);
    return context;
}

template <class TController> void AddController(const char* name) {
    engine::GameObject::Create(name)->AddComponent<TController>();
}

void RegisterOnce(engine::SceneSystem& scenes, const std::string& name, engine::SceneBuilder builder) {
    if (!scenes.IsRegistered(name)) {
        scenes.RegisterScene(name, std::move(builder));
    }
}

// The tutorial levels' own object; the tutorial overlay lives on it.
constexpr const char* TutorialTemplateName = "Mission/Tutorial";

void RegisterTemplateOnce(engine::Engine& engine, const char* name) {
    if (!engine.Prefabs().Contains(name)) {
        engine.Prefabs().Register(name, [](engine::GameObject&) {});
    }
}

// The battle world with its authored references: the root of the game
// logic, which each level moves to its start, the tutorial template and the
// scene's reflection probe.
void AddBattleWorld(engine::Engine& engine) {
    auto* bootstrap = engine::GameObject::Create("GameBootstrap")->AddComponent<Game::Units::GameBootstrap>();
    bootstrap->SetGameLogicTransform(engine::GameObject::Create("GameLogic")->transform());
    bootstrap->SetTutorialTemplate(engine.Prefabs().Get(TutorialTemplateName));
    engine::GameObject* probe = engine::GameObject::Create("ReflectionProbe");
    probe->AddComponent<engine::ReflectionProbe>();
    bootstrap->SetReflectionProbeController(probe->AddComponent<ReflectionProbeController>());
}

} // namespace

void FlowContent::Register(engine::Engine& engine) {
    RegisterScenes(engine);
    ApplicationState::InitializeAfterFirstSceneLoad(engine);
}

void FlowContent::RegisterScenes(engine::Engine& engine) {
    engine::SceneSystem& scenes = engine.Scenes();
    if (scenes.sceneCountInBuildSettings() == 0 || !scenes.IsRegistered("Loader")) {
        kit::Log::Warning("The loader scene is not registered first; a reload of the game will not find it");
    }
    RegisterOnce(scenes, "Level_0", [](engine::Scene) {
        AddContext<MetaInstaller>();
        AddController<MenuSceneController>("MenuSceneController");
        Game::VirtualCameraSetup{}.Create("MenuMainCamera");
    });
    RegisterOnce(scenes, "MetaScene", [](engine::Scene) { AddController<MetaSceneController>("MetaSceneController"); });
    RegisterTemplateOnce(engine, TutorialTemplateName);
    RegisterOnce(scenes, "MissionScene", [&engine](engine::Scene) {
        engine::GameObject* context =
            AddContext<MissionInstaller, Weapons::StatSystemInstaller, Weapons::ShootingSystemInstaller,
                       Player::PlayerSystemsInstaller, Units::UnitSystemsInstaller>();
        context->GetComponent<Player::PlayerSystemsInstaller>()->BindGunSystemsUI =
            &Core::UI::PlayerGunSystemsUIController::Bind;
        auto* mission = engine::GameObject::Create("MissionSceneController")->AddComponent<Game::MissionSceneController>();
        mission->SetMissionSceneSettings(Game::MissionSceneSettings::LoadShipped());
        // The scene's main camera is the one its camera brain films through,
        // so what is drawn against it (the HUD's lock, the arrows) sits
        // where the view is.
        engine::GameObject* missionCamera = engine::GameObject::Create("MissionCamera");
        mission->SetMissionCamera(missionCamera->AddComponent<engine::Camera>());
        missionCamera->AddComponent<engine::CameraBrain>();
        AddBattleWorld(engine);
        // The sea's surface, which shells splash into.
        TriggerSurfaces::AddOcean(0.0f);
        Game::VirtualCameraSetup{}.Create("BattleCamera");
        Game::VirtualCameraSetup{.enabled = false}.Create("TransitionCamera");
    });
    RegisterOnce(scenes, "FourXModeScene", [](engine::Scene) {
        AddContext<FourX::FourXModeInstaller>();
        AddController<FourX::FourXSceneController>("FourXSceneController");
    });
    RegisterOnce(scenes, "Fleet",
                 [](engine::Scene) { AddController<Fleet::FleetSceneController>("FleetSceneController"); });
}

} // namespace Game::Core
