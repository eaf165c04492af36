/*
 * Drives the weather controller through its signals and checks which objects are shown and where
 * the effect stands. WeatherRig installs a signal bus, fills in the scene data and injects the
 * controller; Load, Camera and Activate then stand in for the mission and the camera system.
 * Nothing here binds a VirtualCameraController, so a load alone finds no camera and following
 * begins only with Activate. That takes effect after a frame's wait, which is why the tests run
 * two frames before they read a position.
 */
#include "game/battle/flow/environment/WeatherEffectsController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/RigCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraSetup.h"
#include "game/battle/flow/types/ActiveCameraChangedSignal.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::WeatherEffectsController_test {
namespace {

using W = LevelWeatherType;
constexpr float Dt = 0.02f;

// The controller with rain and snow (and a second rain) defined, and a mist.
class WeatherRig {
public:
    // The signals are declared before the container starts, and the controller is injected last,
    // because Inject subscribes to them straight away.
    WeatherRig() {
        kit::SignalBusInstaller::Install(mission);
        kit::DeclareSignal<LevelLoadRequestSignal>(mission);
        kit::DeclareSignal<MissionUnloadRequestSignal>(mission);
        kit::DeclareSignal<ActiveCameraChangedSignal>(mission);
        mission.Start();
        bus = &mission.Resolve<kit::SignalBus>();
        controller = engine::GameObject::Create("Weather")->AddComponent<WeatherEffectsController>();
        rain = engine::GameObject::Create("Rain");
        snow = engine::GameObject::Create("Snow");
        mist = engine::GameObject::Create("Mist");
        controller->_weatherDefinitions = {{W::LightRain, rain, engine::Vector3(0.0f, 10.0f, 5.0f)},
                                           {W::LightSnow, snow, engine::Vector3(0.0f, 8.0f, 0.0f)}};
        controller->_mistVfx = mist;
        mission.Inject(*controller);
    }

    void Load(W weather, bool hasMist) {
        LevelConfig level;
        level.WeatherType = weather;
        level.HasMist = hasMist;
        auto runtime = std::make_shared<LevelRuntimeConfig>(LevelIdentifier(1, LevelType::Regular), level);
        // The mission is kept for the rig's lifetime, so the chunk sent with the signal and the
        // level behind it stay valid after Load returns.
        _missions.push_back(std::make_shared<MissionConfig>(Core::MissionProgressType::Regular, 3,
                                                            std::vector<std::shared_ptr<LevelRuntimeConfig>>{runtime}));
        bus->Fire(LevelLoadRequestSignal(_missions.back()->GetChunk(0), false));
    }

    // A virtual camera at a place, made active.
    VirtualCamera* Camera(const char* name, engine::Vector3 at) {
        VirtualCamera* camera = VirtualCameraSetup{}.Create(name);
        // A frame passes before the rig camera is read and placed. The controller knows nothing of
        // the camera until Activate.
        engine.Run(1, Dt);
        camera->VCam()->transform()->SetPosition(at);
        return camera;
    }

    void Activate(VirtualCamera* camera, VirtualCamera* previous = nullptr) {
        bus->Fire(ActiveCameraChangedSignal{camera, previous});
    }

    // Declared before the container, so it is there when the constructor creates objects and is
    // destroyed after the container.
    engine::Engine engine;
    kit::DiContainer mission{"MissionScene"};
    kit::SignalBus* bus = nullptr;
    WeatherEffectsController* controller = nullptr;
    engine::GameObject* rain = nullptr;
    engine::GameObject* snow = nullptr;
    engine::GameObject* mist = nullptr;

private:
    std::vector<std::shared_ptr<MissionConfig>> _missions;
};

TEST(WeatherEffectsController, TheLevelsWeatherShowsAndFollowsTheActiveCameraAtItsOffset) {
    WeatherRig rig;
    rig.Load(W::LightRain, true);
    EXPECT_TRUE(rig.rain->activeSelf());
    EXPECT_FALSE(rig.snow->activeSelf());
    EXPECT_TRUE(rig.mist->activeSelf());
    ASSERT_NE(rig.controller->Active(), nullptr);

    VirtualCamera* battle = rig.Camera("BattleCamera", engine::Vector3(100.0f, 20.0f, -50.0f));
    rig.Activate(battle);
    rig.engine.Run(2, Dt);
    // The camera's place plus the rain's offset: (100, 20, -50) + (0, 10, 5).
    EXPECT_EQ(rig.rain->transform()->position(), engine::Vector3(100.0f, 30.0f, -45.0f));
    battle->VCam()->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    // One frame is enough now, since the hook is already running and reads the camera's position
    // each time.
    rig.engine.Run(1, Dt);
    EXPECT_EQ(rig.rain->transform()->position(), engine::Vector3(0.0f, 10.0f, 5.0f)) << "follows every frame";

    rig.Load(W::LightSnow, false);
    EXPECT_FALSE(rig.rain->activeSelf());
    EXPECT_TRUE(rig.snow->activeSelf());
    EXPECT_FALSE(rig.mist->activeSelf());
    // No camera signal follows the second load. The running hook picks up the new definition, and
    // with the camera at the origin the snow stands at its bare offset.
    rig.engine.Run(1, Dt);
    EXPECT_EQ(rig.snow->transform()->position(), engine::Vector3(0.0f, 8.0f, 0.0f))
        << "a chunk load re-chooses without stopping the following";
}

TEST(WeatherEffectsController, AWeatherWithoutADefinitionShowsNothingButKeepsThePreviousUntilUnload) {
    WeatherRig rig;
    rig.Load(W::LightRain, false);
    rig.Load(W::Regular, false);
    EXPECT_FALSE(rig.rain->activeSelf());
    EXPECT_FALSE(rig.snow->activeSelf());
    ASSERT_NE(rig.controller->Active(), nullptr);
    // Both objects are hidden, yet the rain is still the active definition, so the camera
    // activated next is followed all the same.
    EXPECT_EQ(rig.controller->Active()->Type, W::LightRain);

    rig.Activate(rig.Camera("BattleCamera", engine::Vector3(1.0f, 2.0f, 3.0f)));
    rig.engine.Run(2, Dt);
    EXPECT_TRUE(rig.controller->IsFollowing());

    // The last load switched the mist off. It is switched on by hand so that the check after the
    // unload can tell whether the unload touched it.
    rig.mist->SetActive(true);
    rig.bus->Fire(MissionUnloadRequestSignal{});
    EXPECT_EQ(rig.controller->Active(), nullptr);
    EXPECT_FALSE(rig.controller->IsFollowing());
    EXPECT_TRUE(rig.mist->activeSelf()) << "the unload leaves the mist alone";
}

TEST(WeatherEffectsController, WithNoWeatherShownNoCameraIsFollowed) {
    WeatherRig rig;
    rig.Load(W::StormRain, false);
    EXPECT_EQ(rig.controller->Active(), nullptr);
    rig.Activate(rig.Camera("BattleCamera", engine::Vector3(1.0f, 2.0f, 3.0f)));
    rig.engine.Run(2, Dt);
    EXPECT_FALSE(rig.controller->IsFollowing());
    // The camera is not even stored: following is turned down before that when no definition has
    // been chosen.
    EXPECT_EQ(rig.controller->TargetCamera(), nullptr);
}

TEST(WeatherEffectsController, TwoDefinitionsOfOneTypeBothShowAndOnlyTheLaterFollows) {
    WeatherRig rig;
    engine::GameObject* secondRain = engine::GameObject::Create("SecondRain");
    secondRain->transform()->SetPosition(engine::Vector3(-7.0f, -7.0f, -7.0f));
    // Added after the injection and still found, because the list is read at each load.
    rig.controller->_weatherDefinitions.push_back({W::LightRain, secondRain, engine::Vector3(0.0f, 1.0f, 0.0f)});
    rig.Load(W::LightRain, false);
    EXPECT_TRUE(rig.rain->activeSelf());
    EXPECT_TRUE(secondRain->activeSelf());

    rig.Activate(rig.Camera("BattleCamera", engine::Vector3(10.0f, 0.0f, 0.0f)));
    rig.engine.Run(2, Dt);
    EXPECT_EQ(secondRain->transform()->position(), engine::Vector3(10.0f, 1.0f, 0.0f));
    // (10, 10, 5) is where the first rain would stand if it were moved too.
    EXPECT_NE(rig.rain->transform()->position(), engine::Vector3(10.0f, 10.0f, 5.0f));
}

TEST(WeatherEffectsController, AfterACameraSwitchTheEffectKeepsToTheOldCameraForOneFrame) {
    WeatherRig rig;
    rig.Load(W::LightRain, false);
    VirtualCamera* battle = rig.Camera("BattleCamera", engine::Vector3(100.0f, 0.0f, 0.0f));
    VirtualCamera* torpedo = rig.Camera("TorpedoCamera", engine::Vector3(-100.0f, 0.0f, 0.0f));
    rig.Activate(battle);
    rig.engine.Run(2, Dt);
    ASSERT_EQ(rig.rain->transform()->position().x, 100.0f);

    // The camera system switches inside a frame's update.
    bool switched = false;
    // Firing from inside the update puts the switch in the middle of a frame, where the
    // controller's wait carries over to the next one. The flag keeps the hook from switching again
    // on later frames.
    kit::PhaseHook during = rig.engine.AddHook(kit::Phase::Update, kit::PhaseOrder::Components, [&] {
        if (!switched) {
            switched = true;
            rig.Activate(torpedo, battle);
        }
    });
    rig.engine.Run(1, Dt);
    EXPECT_EQ(rig.rain->transform()->position().x, 100.0f) << "the switch's frame still shows the old camera";
    rig.engine.Run(1, Dt);
    // The cameras stand at 100 and -100 on x, so the sign alone tells which one the rain follows.
    EXPECT_EQ(rig.rain->transform()->position().x, -100.0f);
    EXPECT_EQ(rig.controller->TargetCamera(), torpedo->VCam()->transform());
}

} // namespace
} // namespace Game::WeatherEffectsController_test
