// The camera's arm that pulls in before a collider and eases back out, and
// the bubbles in front of the mission camera under water.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/ForegroundCameraEffectsView.h"
#include "game/battle/flow/camera/SimpleCameraSpring.h"
#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::CameraSpringAndEffects_test {
namespace {

// A camera on a 10-unit arm behind its target (the rig's origin), and a wall
// whose face a 0.2 ball cast from the target meets 3 units out.
struct SpringRig {
    // Must stay the first member: members are initialised in the order of their declaration, and
    // the game objects below need a live engine.
    engine::Engine engine;
    engine::GameObject* rig = engine::GameObject::Create("Rig");
    engine::GameObject* target = engine::GameObject::Create("Target", rig->transform());
    engine::GameObject* camera = engine::GameObject::Create("Camera", rig->transform());
    SimpleCameraSpring* spring = nullptr;

    explicit SpringRig(bool parented = true) {
        rig->transform()->SetPosition({5.0f, 2.0f, 0.0f});
        if (!parented) {
            camera->transform()->SetParent(nullptr, true);
        }
        camera->transform()->SetPosition({5.0f, 2.0f, -10.0f});
        // The object is switched off while the spring is added and set up, so that it first
        // becomes active with its target and arm length in place. A spring that starts without a
        // target removes itself.
        camera->SetActive(false);
        spring = camera->AddComponent<SimpleCameraSpring>();
        spring->target = target->transform();
        spring->armLength = 10.0f;
        camera->SetActive(true);
    }
    engine::GameObject* Wall() {
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        // The box is 1 deep around z = -3.7, so its near face is at -3.2. A ball of radius 0.2
        // touches it with its centre at -3.0, which is 3 units from the target at z = 0.
        wall->transform()->SetPosition({5.0f, 2.0f, -3.7f});
        wall->AddComponent<engine::BoxCollider>()->SetSize({20.0f, 20.0f, 1.0f});
        return wall;
    }
    // The fixed frame time makes the tests repeatable, so they can count in frames.
    void Step(int frames = 1) { engine.Run(frames, 1.0f / 60.0f); }
    // The camera's distance behind the target.
    float Arm() const { return target->transform()->position().z - camera->transform()->position().z; }
};

TEST(SimpleCameraSpring, PullsInToTheColliderInTheWayAndEasesBackOutOnceItIsGone) {
    SpringRig rig;
    engine::GameObject* wall = rig.Wall();
    rig.Step(4);
    EXPECT_FLOAT_EQ(rig.Arm(), 10.0f) << "the arm is cast every fifth frame";
    // The fifth frame brings the first cast, and with it the first movement.
    rig.Step();
    EXPECT_NEAR(rig.spring->SpringTargetPosition().z, -3.0f, 1e-4f);
    // The cast's own easing and the frame's: 10 - 7 (1 - 0.575²).
    EXPECT_NEAR(rig.Arm(), 3.0f + 7.0f * 0.575f * 0.575f, 1e-3f);
    // About 2.314 of the 7 units are left at this point (7 × 0.330625). The next frame should
    // leave about 1.331, an arm of 4.331.
    const float before = rig.Arm() - 3.0f;
    rig.Step();
    EXPECT_NEAR(rig.Arm() - 3.0f, before * 0.575f, 1e-3f) << "42.5 % of what is left, each frame";
    // Ample time to settle: at 0.575 per frame, the remaining 1.331 falls below the tolerance of
    // 0.001 within about 13 frames.
    rig.Step(60);
    EXPECT_NEAR(rig.Arm(), 3.0f, 1e-3f);
    EXPECT_NEAR(rig.camera->transform()->position().x, 5.0f, 1e-4f) << "along the same line";

    engine::Object::Destroy(wall);
    // Leaves room for the next cast, up to five frames away, to find the way clear, and then for
    // easing back to the full arm length.
    rig.Step(70);
    EXPECT_NEAR(rig.Arm(), 10.0f, 1e-3f);
}

TEST(SimpleCameraSpring, ACameraWithoutAParentIsNotMovedByTheArmButStillEasesToItsPlace) {
    SpringRig rig(false);
    // The wall stands in the way as before, so an arm that still acted would shorten within these
    // ten frames.
    rig.Wall();
    rig.Step(10);
    EXPECT_FLOAT_EQ(rig.Arm(), 10.0f);
    const engine::Vector3 place(5.0f, 2.0f, -10.0f);
    const engine::Vector3 moved(5.0f, 2.0f, -20.0f);
    // Ten units further out than its place, to give the easing something to do.
    rig.camera->transform()->SetPosition(moved);
    rig.Step();
    // Towards where it was switched on, angle and length apart.
    const float length = glm::length(moved) + (glm::length(place) - glm::length(moved)) * 0.425f;
    // Without a parent the local position is the world position, so the lengths are measured from
    // the world's origin: from about 20.71 towards 11.36, one frame reaches about 16.74.
    EXPECT_NEAR(glm::length(rig.camera->transform()->localPosition()), length, 1e-3f);
}

TEST(SimpleCameraSpring, WithoutATargetItRemovesItselfAndSwitchedOffItStops) {
    engine::Engine engine;
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    // Added to an active object with no target set; one frame later the component is expected to
    // be gone.
    camera->AddComponent<SimpleCameraSpring>();
    engine.Run(1, 1.0f / 60.0f);
    EXPECT_EQ(camera->GetComponent<SimpleCameraSpring>(), nullptr);

    SpringRig rig;
    rig.Wall();
    // Switched off before any frame has run. The ten frames would otherwise include two casts,
    // each meeting the wall.
    rig.spring->SetEnabled(false);
    rig.Step(10);
    EXPECT_FLOAT_EQ(rig.Arm(), 10.0f);
}

TEST(ForegroundCameraEffectsView, BubblesShowWhileTheVehiclesEnvironmentCarriesTheUnderwaterFlag) {
    engine::Engine engine;
    kit::DiContainer mission("Mission");
    kit::SignalBusInstaller::Install(mission);
    kit::DeclareSignal<Weapons::PlayerVehicleEnvironmentTypeChangedSignal>(mission);
    mission.Start();
    // The view is not injected in this test; the registered scene context links it to this
    // container and its bus. It is in place before the holder is switched on.
    Core::PKSceneContext::InitSceneContext(mission, Core::SceneContextType::Mission);
    auto& bus = mission.Resolve<kit::SignalBus>();
    engine::GameObject* bubbles = engine::GameObject::Create("Bubbles");
    bubbles->SetActive(false);
    engine::GameObject* holder = engine::GameObject::Create("ForegroundEffects");
    // Kept off until _bubbles is assigned, so the view does not become active without it.
    holder->SetActive(false);
    holder->AddComponent<ForegroundCameraEffectsView>()->_bubbles = bubbles;
    holder->SetActive(true);
    engine.Run(1, 1.0f / 60.0f);

    struct Case {
        int32_t environment;
        bool shown;
    };
    // The underwater flag is 2, so 6 (2 | 4) and 3 (1 | 2) show the bubbles while 1 and 4 hide
    // them. The cases alternate, starting from hidden, so each signal has to flip the state and an
    // ignored one is noticed.
    for (const Case& c : {Case{2, true}, Case{1, false}, Case{2 | 4, true}, Case{4, false}, Case{1 | 2, true}}) {
        Weapons::PlayerVehicleEnvironmentTypeChangedSignal signal;
        signal.EnvironmentType = static_cast<LevelEnvironmentType>(c.environment);
        bus.Fire(signal);
        EXPECT_EQ(bubbles->activeSelf(), c.shown) << c.environment;
    }
    engine::Object::Destroy(holder);
    // One frame is run so that the holder's destruction is complete before the next signal.
    engine.Run(1, 1.0f / 60.0f);
    Weapons::PlayerVehicleEnvironmentTypeChangedSignal under;
    under.EnvironmentType = LevelEnvironmentType::Underwater;
    bus.Fire(under);
    EXPECT_TRUE(bubbles->activeSelf()) << "the last state stays";
    // The bubbles were already showing after the last case, so the check above cannot tell whether
    // the view still listens. Hiding them by hand and firing again can.
    bubbles->SetActive(false);
    bus.Fire(under);
    EXPECT_FALSE(bubbles->activeSelf()) << "no longer heard";
    // The context was registered through a static call and does not end with this scope, so it is
    // removed before the container is destroyed.
    Core::PKSceneContext::RemoveContainer(mission);
}

} // namespace
} // namespace Game::CameraSpringAndEffects_test
