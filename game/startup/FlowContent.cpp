#include "game/startup/FlowContent.h"

#include <string>
#include <vector>

#include "engine/camera/CameraImpulseSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/Water.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/flow/MissionSceneController.h"
#include "game/battle/flow/camera/VirtualCameraSetup.h"
#include "game/battle/flow/environment/DynamicResolution.h"
#include "game/battle/flow/environment/OceanManager.h"
#include "game/battle/flow/environment/WeatherEffectsController.h"
#include "game/battle/hud/tutorials/PrecisionCursorTutorial.h"
#include "game/battle/hud/tutorials/TutorialCanvas.h"
#include "game/battle/hud/tutorials/TutorialCompass.h"
#include "game/battle/hud/weapons/PlayerGunSystemsUIController.h"
#include "game/battle/mission/ChunkTransitionController.h"
#include "game/battle/mission/CoreCinematicCameraController.h"
#include "game/battle/player/systems/PlayerSystemsInstaller.h"
#include "game/battle/units/world/GameBootstrap.h"
#include "game/battle/weapons/blueprints/ShootingSystemInstaller.h"
#include "game/battle/weapons/enemy/UnitSystemsInstaller.h"
#include "game/battle/weapons/stats/StatSystemInstaller.h"
#include "game/core/containers/SceneContext.h"
#include "game/core/flow/MenuSceneController.h"
#include "game/core/flow/MetaSceneController.h"
#include "game/core/physics/TriggerSurfaces.h"
#include "game/core/services/NightvisionSettingData.h"
#include "game/core/services/ReflectionProbeController.h"
#include "game/core/ui/ApplicationState.h"
#include "game/menus/armory/MenuFlagViewer.h"
#include "game/menus/hp/MenuHpWidget.h"
#include "game/data/config/sections/ui/MainMenuCameraConfiguration.h"
#include "game/menus/scene/MainMenuVehicle.h"
#include "game/menus/scene/MenuCameraController.h"
#include "game/menus/scene/MenuVehicleManager.h"
#include "game/menus/types/VehicleMono.h"
#include "game/meta/ports/DioramaManager.h"
#include "game/meta/ports/PassiveIncomeStorageWidget.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersInstaller.h"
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

// The first mission's overlay and, beside it, the compass hint that follows
// the first torpedo hit and the cross-hair on the weak point to aim at.
void BuildTutorialObject(engine::GameObject& tutorial) {
    TutorialCanvas* canvas = TutorialCanvas::Build(tutorial);
    engine::GameObject* compassObject = engine::GameObject::Create("TutorialCompass");
    compassObject->transform()->SetParent(tutorial.transform());
    engine::GameObject* hint = engine::GameObject::Create("CompassHint");
    hint->transform()->SetParent(compassObject->transform());
    auto* compass = compassObject->AddComponent<TutorialCompass>();
    compass->_tutorial = canvas;
    compass->_hint = hint;

    engine::RectTransform* cursorObject = engine::UiFactory::CreateRect("PrecisionCursor", tutorial.transform());
    engine::RectTransform* cursorRoot = engine::UiFactory::CreateRect("Cursor", cursorObject);
    engine::Image* crossHair = engine::UiFactory::CreateImage("CrossHair", cursorRoot);
    crossHair->raycastTarget = false;
    auto* cursor = cursorObject->gameObject()->AddComponent<PrecisionCursorTutorial>();
    cursor->_cursor = cursorRoot;
    cursor->_cursorChild = crossHair->rectTransform();
}

void RegisterOnce(engine::SceneSystem& scenes, const std::string& name, engine::SceneBuilder builder) {
    if (!scenes.IsRegistered(name)) {
        scenes.RegisterScene(name, std::move(builder));
    }
}

constexpr const char* MenuCanvasName = "MenuCanvas";
constexpr const char* MetaCanvasName = "MetaCanvas";

// The tutorial levels' own object; the tutorial overlay lives on it.
constexpr const char* TutorialTemplateName = "Mission/Tutorial";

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

// The sea, sky and weather of the battle: the four sets of ocean objects,
// the night-vision looks, one effect object per weather that has one, the
// mist, and the render scale's adaptation.
void AddEnvironment() {
    engine::GameObject* environment = engine::GameObject::Create("Environment");
    auto* ocean = environment->AddComponent<Game::OceanManager>();
    auto child = [environment](const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(environment->transform());
        return object;
    };
    ocean->_iosAssets = {child("Ocean_Ultra"), child("Ocean_Ultra_Foam")};
    ocean->_androidAssets = {child("Ocean_Low"), child("Ocean_Low_Horizon")};
    engine::GameObject* oceanV3 = child("Ocean_V3");
    ocean->_oceanV3 = oceanV3;
    ocean->_waterComponent = oceanV3->AddComponent<engine::Water>();
    ocean->_underwaterObjects = {child("Underwater_Seabed"), child("Underwater_Particles"),
                                 child("Underwater_SurfaceFromBelow")};
    ocean->_defaultNightVision =
        NightvisionSettingData::LoadShipped(NightvisionSettingData::DefaultNightVisionName);
    ocean->_thermalVision = NightvisionSettingData::LoadShipped(NightvisionSettingData::ThermalVisionName);

    auto* weather = environment->AddComponent<Game::WeatherEffectsController>();
    using Weather = Game::LevelWeatherType;
    weather->_weatherDefinitions = {
        {Weather::LightRain, child("Weather_LightRain"), engine::Vector3(0.0f, 14.0f, 10.0f)},
        {Weather::StormRain, child("Weather_StormRain"), engine::Vector3(0.0f, 16.0f, 12.0f)},
        {Weather::LightSnow, child("Weather_LightSnow"), engine::Vector3(0.0f, 12.0f, 10.0f)},
        {Weather::ArcticSnow, child("Weather_ArcticSnow"), engine::Vector3(0.0f, 12.0f, 8.0f)},
    };
    for (const auto& definition : weather->_weatherDefinitions) {
        definition.SetActive(false);
    }
    engine::GameObject* mist = child("Weather_Mist");
    mist->SetActive(false);
    weather->_mistVfx = mist;

    environment->AddComponent<Game::DynamicResolution>();
}

// The transition models, one per shipped vehicle, under the names the
// vehicle blueprints' "ChunkVersion" gives.
void RegisterTransitionModels(engine::Engine& engine) {
    for (const char* vehicle : {"VIISubmarine"}) {
        const std::string name = std::string("ChunkVersions/") + vehicle;
        if (!engine.Prefabs().Contains(name)) {
            engine.Prefabs().Register(name, [vehicle](engine::GameObject& root) {
                root.AddComponent<Game::Menus::VehicleMono>();
                engine::GameObject::Create(std::string(vehicle) + "_Hull", root.transform());
            });
        }
    }
}

// The menu scene's models, one per shipped vehicle, under the names the
// vehicle blueprints' "MenuVersion" gives.
void RegisterMenuModels(engine::Engine& engine) {
    for (const char* vehicle : {"VIISubmarine"}) {
        const std::string name = std::string("Menu/") + vehicle;
        if (!engine.Prefabs().Contains(name)) {
            engine.Prefabs().Register(name, [vehicle](engine::GameObject& root) {
                Game::Menus::MainMenuVehicle::BuildTemplate(root, vehicle);
            });
        }
    }
}

// Two clips of each kind, so that transitions differ from chunk to chunk.
std::vector<engine::Ref<engine::AnimationClip>> TransitionClips(const std::string& kind, float first, float second) {
    return {engine::AnimationClip::Create(kind + "_A", first), engine::AnimationClip::Create(kind + "_B", second)};
}

// The film between two chunks: its clips, the holder of the vehicles'
// transition models, the underwater effects and the transition camera,
// which copies the battle camera's look when it is switched on.
void AddChunkTransition() {
    engine::GameObject* root = engine::GameObject::Create("ChunkTransition");
    auto child = [root](const char* name) { return engine::GameObject::Create(name, root->transform()); };
    auto* animation = root->AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    auto* transition = root->AddComponent<Game::ChunkTransitionController>();
    transition->_animation = animation;
    engine::GameObject* holder = child("VehicleHolder");
    holder->SetActive(false);
    transition->_vehicleHolder = holder;
    engine::GameObject* effects = child("UnderwaterVFX");
    effects->SetActive(false);
    transition->_underwaterVFX = effects;
    transition->_transitionCam = child("ChunkTransitionCamera")->AddComponent<engine::Camera>();
    transition->_departureAnimationsFromSurface_sub = TransitionClips("Departure_Surface_Submarine", 3.0f, 3.5f);
    transition->_departureAnimationsFromSurface_ship = TransitionClips("Departure_Surface_Ship", 3.0f, 3.5f);
    transition->_departureAnimationsFromUnderwater = TransitionClips("Departure_Underwater", 3.5f, 4.0f);
    transition->_arrivalAnimationsFromSurface_sub = TransitionClips("Arrival_Surface_Submarine", 3.0f, 3.5f);
    transition->_arrivalAnimationsFromSurface_ship = TransitionClips("Arrival_Surface_Ship", 3.0f, 3.5f);
    transition->_arrivalAnimationsFromUnderwater = TransitionClips("Arrival_Underwater", 3.5f, 4.0f);
}

// The torpedo camera's rig: its root (the follow point rests under it), the
// lens droplets, the jolt source and the torpedo camera, which follows the
// follow point and starts switched off.
void AddCinematicCamera() {
    engine::GameObject* root = engine::GameObject::Create("CinematicCamera");
    engine::GameObject* followPoint = engine::GameObject::Create("TorpedoFollowPoint", root->transform());
    engine::GameObject* droplets = engine::GameObject::Create("WaterDroplets", root->transform());
    droplets->SetActive(false);
    auto* impulse = root->AddComponent<engine::CameraImpulseSource>();
    Game::VirtualCamera* torpedoCamera = Game::VirtualCameraSetup{.followOffset = {0.0f, 0.0f, 0.0f},
                                                                  .positionDamping = {0.2f, 0.2f, 0.2f},
                                                                  .lookDamping = {0.2f, 0.2f},
                                                                  .fieldOfView = 80.0f,
                                                                  .enabled = false,
                                                                  .orbitalBody = true,
                                                                  .follow = followPoint->transform()}
                                             .Create("TorpedoCamera");
    auto* cinematic = root->AddComponent<Game::CoreCinematicCameraController>();
    cinematic->_moveToTargetObj = followPoint->transform();
    cinematic->_waterDroplets = droplets;
    cinematic->_impulseSource = impulse;
    cinematic->_torpedoFollowCam = torpedoCamera;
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
        // The infinite offer's services live with the menu, whose left panel
        // shows its widget; other parts reach them through the Meta context.
        engine::GameObject* context = AddContext<MetaInstaller, Shop::InfiniteOffersInstaller>();
        AddController<MenuSceneController>("MenuSceneController");
        context->GetComponent<MetaInstaller>()->menuVehicleManager = Menus::MenuVehicleManager::Create();
        // The scene's own camera films until the first model is shown, and
        // again, as the free camera, when a mission is about to start.
        Game::VirtualCamera* menuCamera = Game::VirtualCameraSetup{}.Create("MenuMainCamera");
        engine::GameObject* cameraController = engine::GameObject::Create(Menus::MenuCameraController::ObjectName);
        auto* controller = cameraController->AddComponent<Menus::MenuCameraController>();
        controller->_freeCam = menuCamera;
        controller->_mainMenuCamConfig =
            cameraController->AddComponent<Pellan::PellanKeltaIntegration::Load::MainMenuCameraConfiguration>();
        // The menu's own widgets, under the screens; the scene's context
        // injects them when it starts.
        Menus::MenuHpWidget::Create(engine::UiFactory::CreateCanvas(MenuCanvasName)->transform());
        // The flag flown while its vehicle is on show.
        engine::GameObject::Create("MenuFlagViewer")->AddComponent<Menus::MenuFlagViewer>();
    });
    RegisterOnce(scenes, "MetaScene", [](engine::Scene) {
        // The ports: the diorama that the port screen lays its controls over,
        // and the storage gauge of what the finished ports earn.
        // The scene stays loaded behind the menu, so its canvas shows only
        // while the scene does.
        Meta::DioramaManager* diorama = Meta::DioramaManager::CreateInScene();
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas(MetaCanvasName);
        Meta::PassiveIncomeStorageWidget::Create(canvas->transform());
        engine::GameObject* controllerObject = engine::GameObject::Create("MetaSceneController");
        controllerObject->SetActive(false);
        auto* controller = controllerObject->AddComponent<MetaSceneController>();
        controller->SetDioramaManager(diorama);
        controller->SetActivationDependentObjects({canvas->gameObject()});
        controllerObject->SetActive(true);
    });
    if (!engine.Prefabs().Contains(TutorialTemplateName)) {
        engine.Prefabs().Register(TutorialTemplateName,
                                  [](engine::GameObject& tutorial) { BuildTutorialObject(tutorial); });
    }
    RegisterTransitionModels(engine);
    RegisterMenuModels(engine);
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
        AddEnvironment();
        // The sea's surface, which shells splash into.
        TriggerSurfaces::AddOcean(0.0f);
        Game::VirtualCameraSetup{}.Create("BattleCamera");
        Game::VirtualCameraSetup{.enabled = false}.Create("TransitionCamera");
        AddChunkTransition();
        AddCinematicCamera();
    });
    RegisterOnce(scenes, "FourXModeScene", [](engine::Scene) {
        AddContext<FourX::FourXModeInstaller>();
        AddController<FourX::FourXSceneController>("FourXSceneController");
    });
    RegisterOnce(scenes, "Fleet",
                 [](engine::Scene) { AddController<Fleet::FleetSceneController>("FleetSceneController"); });
}

} // namespace Game::Core
