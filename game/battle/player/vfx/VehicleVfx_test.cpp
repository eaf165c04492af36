// The player's vehicle's bow splashes, driven by how fast it turns and
// shown with the vehicle, dimmed in underwater levels; and the glow marker
// that shows only where the line to the player's camera first meets its tag.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Rotations.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/RigCamera.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/player/vehicle/PlayerVehicle.h"
#include "game/battle/player/vfx/CoreShipWaveHandler.h"
#include "game/battle/player/vfx/DotGlowView.h"
#include "game/battle/weapons/player/PlayerCameraController.h"
#include "game/battle/weapons/testing/PlayerMissionRig.h"
#include "kit/core/Log.h"

namespace Game::Player::VehicleVfx_test {
namespace {

using Weapons::Testing::PlayerMissionRig;

// The rate rises linearly between the default ends of 1 and 5 degrees a second and is held outside
// them: 1.5 gives (1.5 - 1) / 4 * 20 = 2.5, 3 gives 10, and 40 stays at 20.
TEST(CoreShipWaveHandler, EachSplashEmitsByTheTurnRateBetweenItsTwoEnds) {
    engine::Engine engine;
    auto* handler = engine::GameObject::Create("Waves")->AddComponent<CoreShipWaveHandler>();
    struct Case {
        float rate;
        float emission;
    };
    for (const Case& c : {Case{0.0f, 0.0f}, Case{1.0f, 0.0f}, Case{1.5f, 2.5f}, Case{3.0f, 10.0f}, Case{5.0f, 20.0f},
                          Case{40.0f, 20.0f}}) {
        EXPECT_FLOAT_EQ(handler->EmissionRateFor(c.rate), c.emission) << c.rate;
    }
    // With no width between the ends there is nothing to interpolate over. A rate of 4 lies above
    // both, yet the expected emission is 0 and not the full 20.
    handler->_torqueMinMax = {3.0f, 3.0f};
    EXPECT_EQ(handler->EmissionRateFor(4.0f), 0.0f) << "both ends the same";
}

// The boat of a played level with the handler in its model: two splashes
// and the smoke under the effects' container, and the hull's renderer.
struct WavesRig {
    // Declared before the mission rig, so it is constructed first and destroyed last, and is
    // already there for messages logged while the level starts.
    kit::LogCapture log;
    PlayerMissionRig rig;
    PlayerVehicle* boat = nullptr;
    engine::GameObject* effects = nullptr;
    std::vector<engine::ParticleSystem*> splashes;
    engine::ParticleSystem* smoke = nullptr;
    engine::MeshRenderer* hull = nullptr;
    CoreShipWaveHandler* handler = nullptr;
    float yaw = 0.0f;

    explicit WavesRig(LevelEnvironmentType environment = LevelEnvironmentType::Regular, bool shown = false) {
        rig.Start();
        auto mission = rig.Mission(environment);
        rig.Play(*mission);
        boat = dynamic_cast<PlayerVehicle*>(rig.Vehicle().PlayerVehicle);
        // The visibility is settled before the handler exists, so `shown` decides the state that
        // the handler meets when it starts.
        boat->SetVisibility(shown, false);
        engine::GameObject* model = engine::GameObject::Create("WaveModel", boat->transform());
        // The model stays inactive until all the handler's references are assigned, so the handler
        // never becomes active half configured.
        model->SetActive(false);
        effects = engine::GameObject::Create("Effects", model->transform());
        for (const char* name : {"BowSplashLeft", "BowSplashRight"}) {
            splashes.push_back(engine::GameObject::Create(name, effects->transform())->AddComponent<engine::ParticleSystem>());
        }
        smoke = engine::GameObject::Create("Smoke", effects->transform())->AddComponent<engine::ParticleSystem>();
        hull = engine::GameObject::Create("Hull", model->transform())->AddComponent<engine::MeshRenderer>();
        // The shader has to declare the property under exactly the spelling of
        // EffectIntensityProperty, since the tests read the hull's intensity back by that name.
        hull->SetSharedMaterial(engine::Material::Create(engine::Shader::Create("Hull", {"_EfectIntensity"})));
        handler = model->AddComponent<CoreShipWaveHandler>();
        handler->_effectsContainer = effects;
        handler->_shipRenderer = hull;
        for (engine::ParticleSystem* splash : splashes) {
            handler->_waterSplashes.emplace_back(splash);
        }
        handler->_smokeParticle = smoke;
        // Turn() rotates the boat, so the boat's transform is the one to measure.
        handler->_vehicleTransform = boat->transform();
        model->SetActive(true);
        // A few frames let the handler start and take its first samples before a test looks at it.
        rig.Step(3);
    }
    // Turns the boat at `degreesPerSecond` for `frames` frames.
    void Turn(float degreesPerSecond, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The yaw carries over between calls, so a second Turn goes on from the last heading.
            // Restarting from zero would look like a sudden jump and so a very high turn rate.
            yaw += degreesPerSecond * PlayerMissionRig::Frame;
            boat->transform()->SetRotation(engine::Rotations::Euler(0.0f, yaw, 0.0f));
            rig.Step();
        }
    }
    bool EffectsShown() const {
        // activeSelf reads an object's own flag and ignores its parents, so this can be true while
        // the container above is hidden. The underwater test relies on that.
        return splashes[0]->gameObject()->activeSelf() && splashes[1]->gameObject()->activeSelf() &&
               smoke->gameObject()->activeSelf();
    }
    float Emission(size_t splash = 0) const { return splashes[splash]->emission().rateOverTime; }
};

// Walks one boat through hidden, shown and hidden again. The order matters, because each emission
// check starts from the rate that the previous step left behind.
TEST(CoreShipWaveHandler, SplashesFollowTheTurnWhileTheVehicleShowsAndRestWhileItIsHidden) {
    WavesRig waves;
    ASSERT_FALSE(waves.boat->IsVisible());
    EXPECT_FALSE(waves.handler->IsActive());
    EXPECT_FALSE(waves.EffectsShown());
    waves.Turn(3.0f, 10);
    EXPECT_EQ(waves.Emission(), 10.0f) << "not driven while hidden: its authored rate";

    waves.boat->SetVisibility(true, false);
    ASSERT_TRUE(waves.boat->IsVisible());
    EXPECT_TRUE(waves.EffectsShown());
    // Three degrees a second is the middle of the range, so half of the maximum 20 is expected.
    // The tolerance allows for the rounding in measuring such small steps.
    waves.Turn(3.0f, 10);
    // 0.06 degrees a frame: a turn far below what the engine's angle between
    // two rotations can tell from none.
    EXPECT_NEAR(waves.Emission(0), 10.0f, 0.05f);
    EXPECT_NEAR(waves.Emission(1), 10.0f, 0.05f);
    waves.Turn(0.8f, 5);
    EXPECT_EQ(waves.Emission(), 0.0f) << "a degree a second or less throws no spray";
    // Only the size of the turn counts: -9 is taken as 9, which is above the upper end of 5.
    waves.Turn(-9.0f, 5);
    EXPECT_NEAR(waves.Emission(), 20.0f, 1e-3f) << "either way round, full at the top of the range";
    waves.Turn(0.0f, 2);
    EXPECT_EQ(waves.Emission(), 0.0f);

    waves.boat->SetVisibility(false, false);
    EXPECT_FALSE(waves.EffectsShown());
    // A driven splash would reach 20 at this speed, so staying at the 0 left by the last shown
    // frame proves that the updates have stopped.
    waves.Turn(9.0f, 5);
    EXPECT_EQ(waves.Emission(), 0.0f) << "hidden: no longer driven";
    // Visibility switches the splash and smoke objects, while the environment switches their
    // container, so hiding the boat leaves the container active.
    EXPECT_TRUE(waves.effects->activeSelf()) << "the container shows above water";
    EXPECT_FLOAT_EQ(waves.hull->material()->GetFloat("_EfectIntensity"), 1.0f);
}

TEST(CoreShipWaveHandler, TheFirstFrameMeasuresNoTurnRatherThanNoNumber) {
    // Its start samples the rotation in the same game time as the frame's
    // first measurement.
    WavesRig waves(LevelEnvironmentType::Regular, true);
    EXPECT_TRUE(waves.handler->IsActive());
    // Gathers the logged turn rates in order, so that the front entry is the first measurement
    // made. With no time passed since the starting sample, a plain division would be 0 / 0, which
    // is not a number.
    std::vector<std::string> measured;
    for (const kit::LogEntry& entry : waves.log.Entries()) {
        if (entry.message.starts_with("torque ")) {
            measured.push_back(entry.message);
        }
    }
    // Stops the test here if nothing was logged, as front() on an empty vector is undefined.
    ASSERT_FALSE(measured.empty());
    EXPECT_EQ(measured.front(), "torque 0");
    EXPECT_EQ(waves.log.CountContaining("NaN"), 0u);
}

// Checks that environment and visibility work independently, then changes the environment on the
// running handler to show that the dimming can be undone.
TEST(CoreShipWaveHandler, InAnUnderwaterLevelTheEffectsContainerIsHiddenAndTheHullDimmed) {
    WavesRig waves(LevelEnvironmentType::Underwater);
    EXPECT_FALSE(waves.effects->activeSelf());
    EXPECT_FLOAT_EQ(waves.hull->material()->GetFloat("_EfectIntensity"), 0.025f);
    waves.boat->SetVisibility(true, false);
    EXPECT_TRUE(waves.EffectsShown()) << "the splashes themselves show with the boat";
    EXPECT_FALSE(waves.effects->activeSelf()) << "but their container stays hidden";
    // The environment type is a set of bits: Underwater joined with NightVision still counts as
    // underwater, while NightVision alone, below, brings back the container and the full intensity
    // of 1.
    waves.handler->HandleEnvironmentType(
        static_cast<LevelEnvironmentType>(static_cast<int32_t>(LevelEnvironmentType::Underwater) |
                                          static_cast<int32_t>(LevelEnvironmentType::NightVision)));
    EXPECT_FALSE(waves.effects->activeSelf());
    waves.handler->HandleEnvironmentType(LevelEnvironmentType::NightVision);
    EXPECT_TRUE(waves.effects->activeSelf());
    EXPECT_FLOAT_EQ(waves.hull->material()->GetFloat("_EfectIntensity"), 1.0f);
}

// A marker out at sea, on the line to the player's active camera, and the
// colliders that may stand on that line.
struct GlowRig {
    PlayerMissionRig rig;
    engine::GameObject* marker = nullptr;
    engine::MeshRenderer* glow = nullptr;
    // The camera's position is read once, when the rig is built. The marker and the blockers are
    // all placed along the line from that point.
    engine::Vector3 camera{0.0f};
    engine::Vector3 away{0.0f};

    GlowRig() {
        rig.Start();
        auto mission = rig.Mission();
        rig.Play(*mission);
        Game::VirtualCamera* active = rig.Cameras().ActiveCamera();
        EXPECT_NE(active, nullptr);
        camera = active->VCam()->transform()->position();
        // Unit length, so the multiples of it used below are true distances from the camera.
        away = glm::normalize(engine::Vector3(0.3f, 0.1f, 1.0f));
        marker = engine::GameObject::Create("GlowDot");
        marker->transform()->SetPosition(camera + away * 300.0f);
        marker->SetActive(false);
        glow = marker->AddComponent<engine::MeshRenderer>();
        // Starts switched off, so a glow seen later can only come from a look that met the tag.
        glow->SetEnabled(false);
        marker->AddComponent<DotGlowView>()->_meshRenderer = glow;
        marker->SetActive(true);
    }
    // A box on the line, `fromMarker` units from the marker towards the camera.
    engine::GameObject* Blocker(float fromMarker, const char* tag) {
        engine::GameObject* box = engine::GameObject::Create(tag);
        box->SetTag(tag);
        // Converts a distance from the marker into one from the camera: a blocker 100 from the
        // marker stands 300 - 100 = 200 from the camera.
        box->transform()->SetPosition(camera + away * (300.0f - fromMarker));
        // The box is centred on the line and 6 units wide, so the ray passes through its middle
        // with room to spare.
        box->AddComponent<engine::BoxCollider>()->SetSize({6.0f, 6.0f, 6.0f});
        return box;
    }
};

// The looks fall on frames 11, 21 and 31. Each change to the scene is made just after a look, so
// the steps that follow show both the wait and the result.
TEST(DotGlowView, TheMarkerShowsOnlyWhileItsLineToTheCameraFirstMeetsItsTag) {
    GlowRig glow;
    glow.Blocker(100.0f, "ShotArea");
    glow.rig.Step(10);
    EXPECT_FALSE(glow.glow->enabled()) << "the first look is on the eleventh frame";
    glow.rig.Step();
    EXPECT_TRUE(glow.glow->enabled());

    // Something else comes first on the line: hidden at the next look.
    engine::GameObject* rock = glow.Blocker(40.0f, "Untagged");
    glow.rig.Step(9);
    EXPECT_TRUE(glow.glow->enabled()) << "looked every tenth frame";
    glow.rig.Step();
    EXPECT_FALSE(glow.glow->enabled());
    engine::Object::Destroy(rock);
    // Ten frames after the look on frame 21 comes the one on frame 31, which finds the rock gone.
    glow.rig.Step(10);
    EXPECT_TRUE(glow.glow->enabled()) << "the tagged area first again";
}

} // namespace
} // namespace Game::Player::VehicleVfx_test
