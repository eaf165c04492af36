/*
 * Builds the menu and mission scenes in a bare engine and checks that the objects, names and
 * references other systems look up are there. Each test registers an empty "Loader" scene, then
 * the scenes of RegisterScenes, loads what it needs by name and runs a frame or two before it
 * looks. The camera test also builds a project container with the camera system, because it asks
 * the VirtualCameraController about each scene's cameras. The other two search the loaded objects
 * directly, and the asset path is configured only where a test reads shipped data.
 */
#include "game/startup/FlowContent.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/render/RigCamera.h"
#include "engine/render/RigOrbitalTransposer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/CameraSystemInstaller.h"
#include "game/battle/flow/camera/CameraTransitionsWrapper.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/mission/ChunkTransitionController.h"
#include "game/battle/mission/CoreCinematicCameraController.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/units/world/GameBootstrap.h"
#include "game/core/services/ReflectionProbeController.h"
#include "game/menus/types/VehicleMono.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Core::FlowContent_test {
namespace {

// The scenes' own cameras against the shipped blend table: a camera renamed
// on one side only would quietly lose its blends.
TEST(FlowContent, TheMenuAndMissionScenesFilmThroughUniquelyNamedCamerasThatTheShippedBlendTableKnows) {
    engine::Engine engine;
    auto& application = engine.Service<engine::ApplicationService>();
    engine::ApplicationSettings settings = application.Settings();
    // Settings are copied, changed and handed back through Configure. This comes before the camera
    // installer is created, so the shipped assets can already be found when the blend table is
    // needed.
    settings.assetsPath = PK_ASSETS_DIR;
    application.Configure(settings);
    kit::DiContainer project("Project");
    kit::SignalBusInstaller::Install(project);
    project.Install(*engine::GameObject::Create("ProjectContext")->AddComponent<CameraSystemInstaller>());
    project.Start();
    auto& cameras = project.Resolve<VirtualCameraController>();

    // An empty builder is enough to hold the loader's place as first scene of the build.
    // Registered after the content, it would leave scene 0 to another scene.
    engine.Scenes().RegisterScene("Loader", [](engine::Scene) {});
    FlowContent::RegisterScenes(engine);
    // Without the project context the scenes' own containers are not built
    // (each says so); their cameras are this test's business.
    engine.Scenes().LoadScene("Level_0");
    // Additive keeps the menu loaded beside the mission, so both camera contexts can be looked up
    // in one pass below.
    engine.Scenes().LoadScene("MissionScene", engine::LoadSceneMode::Additive);
    engine.Run(2, 0.1f);

    // A blend row may name the any-camera label instead of a real camera, so the set starts with
    // it. Names from both scenes are then added to the same set, as the table is shared between
    // them.
    std::set<std::string> known{std::string(engine::CameraBlenderSettings::kAnyCameraLabel)};
    struct Expected {
        const char* scene;
        std::vector<std::string> cameras;
        const char* active;
    };
    // The names are compared as a list, so their order counts too: the mission scene has to report
    // BattleCamera, then TransitionCamera, then TorpedoCamera.
    for (const Expected& e : {Expected{"Level_0", {"MenuMainCamera"}, "MenuMainCamera"},
                              Expected{"MissionScene", {"BattleCamera", "TransitionCamera", "TorpedoCamera"}, "BattleCamera"}}) {
        SCOPED_TRACE(e.scene);
        const auto* context = cameras.FindSceneContext(engine.Scenes().GetSceneByName(e.scene));
        ASSERT_NE(context, nullptr);
        std::vector<std::string> names;
        for (const auto& camera : context->VirtualCameras()) {
            names.push_back(camera->CameraName());
            known.insert(camera->CameraName());
        }
        EXPECT_EQ(names, e.cameras);
        // Equal names would collapse into one key: three cameras with two names alike would give a
        // dictionary of 2 against a list of 3.
        EXPECT_EQ(context->CamDictionary().size(), names.size()) << "every name is the key of one camera";
        ASSERT_NE(context->ActiveCamera(), nullptr);
        EXPECT_EQ(context->ActiveCamera()->CameraName(), e.active);
    }
    // Has to follow the loop above, which fills the set. The check runs from table to scenes only:
    // a row naming an absent camera fails, while a camera without a row passes.
    for (const engine::CameraCustomBlend& row : CameraTransitionsWrapper::GetInstance()->BlenderSettings->customBlends) {
        EXPECT_TRUE(known.count(row.from)) << row.from;
        EXPECT_TRUE(known.count(row.to)) << row.to;
    }

    // The shipped table cuts to the transition camera: done with the next frame.
    const auto* mission = cameras.FindSceneContext(engine.Scenes().GetSceneByName("MissionScene"));
    VirtualCamera* transition = nullptr;
    ASSERT_TRUE(mission->GetCamera("TransitionCamera", transition));
    // No frame has the number -1, so a completion that does not arrive fails the comparison below.
    // Switched on frame 2, for example, the camera must complete on frame 3.
    int64_t completedOn = -1;
    const int64_t switchedOn = engine.GetTime().frameCount;
    cameras.ChangeActiveCamera(transition, true, [&](const std::string&, TransitionResult result) {
        if (result == TransitionResult::Complete) {
            completedOn = engine.GetTime().frameCount;
        }
    });
    // Running three frames instead of one lets a late completion show up with its real frame
    // number rather than as -1.
    engine.Run(3, 0.1f);
    EXPECT_EQ(completedOn, switchedOn + 1);
    EXPECT_TRUE(transition->VCam()->enabled());
}

TEST(FlowContent, TheMissionScenesBattleWorldHasItsGameLogicRootTutorialTemplateAndProbe) {
    engine::Engine engine;
    engine.Scenes().RegisterScene("Loader", [](engine::Scene) {});
    FlowContent::RegisterScenes(engine);
    engine.Scenes().LoadScene("MissionScene");
    engine.Run(1, 0.1f);

    auto* bootstrap = engine::Object::FindObjectOfType<Units::GameBootstrap>(true);
    ASSERT_NE(bootstrap, nullptr);
    ASSERT_NE(bootstrap->GameLogicTransform(), nullptr);
    EXPECT_EQ(bootstrap->GameLogicTransform()->gameObject()->name(), "GameLogic");
    EXPECT_NE(engine::Object::FindObjectOfType<ReflectionProbeController>(true), nullptr);
    // Only the key's presence is checked; the template is not instantiated here.
    EXPECT_TRUE(engine.Prefabs().Contains("Mission/Tutorial"));
    EXPECT_FALSE(bootstrap->enabled()) << "no level is live before the first load";
}

// The scene data the transition and the torpedo camera rely on: no clip set
// may be empty and the shipped vehicle names a transition model that exists.
TEST(FlowContent, TheMissionSceneCarriesTheTransitionFilmAndTheTorpedoCamerasRig) {
    engine::Engine engine;
    auto& application = engine.Service<engine::ApplicationService>();
    engine::ApplicationSettings settings = application.Settings();
    settings.assetsPath = PK_ASSETS_DIR;
    application.Configure(settings);
    engine.Scenes().RegisterScene("Loader", [](engine::Scene) {});
    FlowContent::RegisterScenes(engine);
    engine.Scenes().LoadScene("MissionScene");
    engine.Run(2, 0.1f);

    auto* transition = engine::Object::FindObjectOfType<ChunkTransitionController>(true);
    ASSERT_NE(transition, nullptr);
    // The sets cover arrival and departure, each from the surface by submarine, from the surface
    // by ship, and from underwater. An empty set stops the test, and so does an unset clip, before
    // its length is read.
    for (const ChunkTransitionController::Clips* set :
         {&transition->_arrivalAnimationsFromSurface_sub, &transition->_arrivalAnimationsFromSurface_ship,
          &transition->_arrivalAnimationsFromUnderwater, &transition->_departureAnimationsFromSurface_sub,
          &transition->_departureAnimationsFromSurface_ship, &transition->_departureAnimationsFromUnderwater}) {
        ASSERT_FALSE(set->empty());
        for (const auto& clip : *set) {
            ASSERT_TRUE(clip);
            EXPECT_GT(clip->length, 0.0f) << clip->name();
        }
    }
    ASSERT_TRUE(transition->_animation);
    ASSERT_TRUE(transition->_vehicleHolder);
    // The holder, the underwater effect and the transition camera must still be inactive after two
    // frames, so anything that switches them on during startup is caught here.
    EXPECT_FALSE(transition->_vehicleHolder->activeSelf());
    ASSERT_TRUE(transition->_underwaterVFX);
    EXPECT_FALSE(transition->_underwaterVFX->activeSelf());
    ASSERT_TRUE(transition->_transitionCam);
    EXPECT_FALSE(transition->_transitionCam->gameObject()->activeSelf()) << "off from the first frame";

    const std::shared_ptr<Player::PlayerVehicleBlueprint> vehicle =
        Player::PlayerVehicleBlueprint::LoadShipped("VIISubmarine");
    ASSERT_NE(vehicle, nullptr);
    // The blueprint's string is used as the prefab key on the next line. This ties the shipped
    // data to the registered models: renaming "ChunkVersions/VIISubmarine" on one side only fails
    // the test.
    EXPECT_EQ(vehicle->ChunkVersion(), "ChunkVersions/VIISubmarine");
    auto* model = engine.Prefabs().Instantiate<Menus::VehicleMono>(vehicle->ChunkVersion());
    EXPECT_NE(model, nullptr);

    auto* cinematic = engine::Object::FindObjectOfType<CoreCinematicCameraController>(true);
    ASSERT_NE(cinematic, nullptr);
    ASSERT_TRUE(cinematic->_moveToTargetObj);
    EXPECT_EQ(cinematic->_moveToTargetObj->parent(), cinematic->transform()) << "the follow point rests at the root";
    EXPECT_TRUE(cinematic->_waterDroplets);
    EXPECT_TRUE(cinematic->_impulseSource);
    ASSERT_TRUE(cinematic->_torpedoFollowCam);
    engine::RigCamera* rig = cinematic->_torpedoFollowCam->VCam();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->gameObject()->name(), "TorpedoCamera");
    EXPECT_FALSE(rig->enabled());
    // Compares identity, not position: the rig has to follow the very object the cinematic
    // controller holds as its target point, or moving that point would not carry the camera along.
    EXPECT_EQ(rig->follow.Get(), cinematic->_moveToTargetObj.Get());
    EXPECT_NE(rig->GetStage<engine::RigOrbitalTransposer>(), nullptr);
}

} // namespace
} // namespace Game::Core::FlowContent_test
