/*
 * Runs the handler inside a whole mission and checks which units it draws, where their boxes lie
 * and how their glow changes. The fixture's Start binds the handler, starts it on a section built
 * here, plays the level and fixes the weapon camera at the origin. Tests then add tankers, step
 * frames and read the results through Drawn, Zones and Glow. Tankers can be added only after
 * Start, since they go into the running mission's container, and nothing is drawn for them until a
 * frame has been stepped.
 */
#include "game/battle/weapons/precision/PrecisionZoneVisualElementsHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rotations.h"
#include "engine/math/testing/ExpectVector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/flow/camera/VirtualCameraSetup.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/precision/PrecisionZoneShaderWrapper.h"
#include "game/battle/weapons/testing/PlayerMissionRig.h"
#include "game/battle/weapons/types/ICurrentAmmunition.h"
#include "game/data/config/sections/precision/PrecisionConfiguration.h"

namespace Game::Weapons::PrecisionZoneVisualElementsHandler_test {
namespace {

using engine::Vector3;
using Pellan::PellanKeltaIntegration::Load::PrecisionConfiguration;
using Pellan::PellanKeltaIntegration::Load::PrecisionMechanicVisualConfiguration;
using Pellan::PellanKeltaIntegration::Load::PrecisionZoneData;
using Pellan::PellanKeltaIntegration::Load::UnitPrecisionZoneConfigurationData;
using Testing::PlayerMissionRig;

// The ammunition the test says is current.
class ChosenAmmunition final : public ICurrentAmmunition {
public:
    AmmoBlueprint* Current() const override { return current; }
    // A plain pointer that tests may change between frames; the blueprints are owned by the
    // fixture, and null stands for no ammunition.
    AmmoBlueprint* current = nullptr;
};

// Gives the ammunition a single projectile, so that it can match only the zones listing exactly
// that name.
std::shared_ptr<AmmoBlueprint> AmmunitionOf(const std::string& identifier, const std::string& projectile) {
    AmmoBlueprintData data;
    ProjectileLaunchData entry;
    entry.ProjectileId = projectile;
    data.ProjectileData = std::vector<ProjectileLaunchData>{entry};
    return std::make_shared<AmmoBlueprint>(identifier, data);
}

// Both numbers are fractions of the hull's length: Zone(0.25f, 0.3f) on a hull 100 long is centred
// 25 from its low end and is 30 long. Across the hull the zone takes the full width and height.
PrecisionZoneData Zone(float z, float length, std::string projectile) {
    PrecisionZoneData zone;
    zone.positionPercentage = {0.5f, 0.5f, z};
    zone.sizePercentage = {1.0f, 1.0f, length};
    zone.EffectiveProjectileTypes = {std::move(projectile)};
    return zone;
}

// A lower value means more visible: a fade-in runs from 10 down to 1. The zone must have its own
// material, as the pointer is not checked.
float Glow(const ZoneVisualContainer& zone) {
    return zone.ZoneMaterialInstance()->GetFloat(PrecisionZoneShaderWrapper::GlowProperty);
}

// The player's mission with the markers' handler, the shipped zone
// material and a chosen current ammunition; the weapon camera is taken off
// the boat and put at the origin looking along +z, and tankers (a hull box
// 20 x 10 x 100, a model 16 x 8 x 90 that clips the zones) are the level's
// enemy ships. The tankers' first zone is the torpedoes', at the bow, the
// second the shells', at the stern (clipped by the model).
class PrecisionVisuals : public ::testing::Test {
protected:
    // With one draw by default, a second tanker can be drawn only by displacing the first. The
    // distance and angle limits keep the configuration's own defaults.
    static PrecisionMechanicVisualConfiguration Visuals(uint32_t draws = 1) {
        PrecisionMechanicVisualConfiguration visuals;
        visuals.IsEnabled = true;
        visuals.MaximumConcurrentDraws = draws;
        return visuals;
    }

    void Start() { Start(Visuals()); }
    void Start(PrecisionMechanicVisualConfiguration visuals, bool active = true) {
        // Set before rig.Start so that the bindings are there when the mission's container is put
        // together.
        rig.missionExtras = [this](kit::DiContainer& mission) {
            mission.BindInstance<ICurrentAmmunition>(ammunition);
            mission.Install(*PrecisionZoneShaderWrapper::Shipped());
            mission.BindInterfacesAndSelfTo<PrecisionZoneVisualElementsHandler>().AsSingle().NonLazy();
        };
        rig.Start();
        // The section is filled in before the handler starts, because Start reads the switches and
        // the draw limit at once. It is a fixture member because the handler keeps pointers into
        // it.
        section.PrecisionHitActive = active;
        UnitPrecisionZoneConfigurationData tanker({Zone(0.25f, 0.3f, "Torpedo"), Zone(0.9f, 0.3f, "Shell")});
        tanker.UnitType = UnitType::Tanker;
        section.GetDeserialized().UnitZoneConfigs = {tanker};
        section.GetDeserialized().VisualConfiguration = visuals;
        ammunition.current = torpedoes.get();
        // Must come before rig.Play: the handler subscribes to the level start in here and would
        // miss a signal sent earlier.
        Handler().Start(section);

        mission = rig.Mission();
        rig.Play(*mission);
        VirtualCamera* camera = rig.Cameras().ActiveCamera();
        // A failed ASSERT leaves only this helper; the test that called it carries on.
        ASSERT_NE(camera, nullptr);
        // Without a parent the camera no longer follows the boat's movement, so distances and
        // angles in the tests can be read straight from the tankers' world positions.
        camera->transform()->SetParent(nullptr, true);
        camera->transform()->SetPosition(Vector3(0.0f));
        camera->transform()->SetRotation(engine::Rotations::identity);
        // The handler measures from the brain's output camera, not from the virtual one moved
        // above, so frames are stepped until the output has followed, and the checks below confirm
        // it.
        rig.Step(2);
        engine::Camera* output = Cameras().CameraBrain()->OutputCamera();
        ASSERT_NE(output, nullptr);
        engine::testing::ExpectNear(output->transform()->position(), Vector3(0.0f));
        engine::testing::ExpectNear(output->transform()->forward(), Vector3(0.0f, 0.0f, 1.0f));
    }

    PrecisionZoneVisualElementsHandler& Handler() { return rig.mission->Resolve<PrecisionZoneVisualElementsHandler>(); }
    Game::VirtualCameraController& Cameras() { return rig.project.Resolve<Game::VirtualCameraController>(); }

    Units::CoreGameUnit* AddTanker(Vector3 position, Vector3 hull = Vector3(20.0f, 10.0f, 100.0f),
                                   bool withModel = true) {
        engine::GameObject* root = engine::GameObject::Create("Tanker");
        root->transform()->SetPosition(position);
        auto* unit = root->AddComponent<Units::CoreGameUnit>();
        unit->SetEnabled(false);
        unit->SetAuthoredValues(UnitType::Tanker, Units::UnitBehaviour::Enemy, Units::UnitNavigationSpace::Naval,
                                false);
        auto* box = engine::GameObject::Create("Hull", root->transform())->AddComponent<engine::BoxCollider>();
        box->SetSize(hull);
        // The crosshair test casts its ray only against the colliders listed here.
        unit->SetColliders({box});
        if (withModel) {
            engine::GameObject* model = engine::GameObject::Create("Model", root->transform());
            // The cube mesh is one unit wide, so the scale is the model's size: it ends at 45
            // along z, 5 short of the default hull's end at 50.
            model->transform()->SetLocalScale(Vector3(16.0f, 8.0f, 90.0f));
            model->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Cube());
            model->AddComponent<engine::MeshRenderer>();
        }
        // The handler finds its targets through this container, so a tanker that is not added to
        // it would never be considered.
        rig.mission->Resolve<Units::UnitsContainer>().AddUnit(unit);
        return unit;
    }
    std::vector<Units::CoreGameUnit*> Drawn() {
        std::vector<Units::CoreGameUnit*> units;
        for (const auto& bundle : Handler().ActiveUnits()) {
            units.push_back(bundle.GameUnit);
        }
        return units;
    }
    // The result refers to the handler's own record, so it shows later changes without another
    // lookup, but it must not be used once the level's unload has cleared that record.
    const std::vector<ZoneVisualContainer>& Zones(Units::CoreGameUnit* unit) {
        // Gives a missing record something valid to refer to; the expectation below still fails
        // the test.
        static const std::vector<ZoneVisualContainer> none;
        const std::vector<ZoneVisualContainer>* zones = Handler().VisualsOf(unit);
        EXPECT_NE(zones, nullptr);
        return zones ? *zones : none;
    }
    // Adding a half rounds to the nearest frame, so a quotient of 29.99 gives 30 steps and not 29.
    static int Steps(float seconds) { return static_cast<int>(seconds / PlayerMissionRig::Frame + 0.5f); }

    PlayerMissionRig rig;
    PrecisionConfiguration section;
    ChosenAmmunition ammunition;
    std::shared_ptr<AmmoBlueprint> torpedoes = AmmunitionOf("Torpedoes", "Torpedo");
    std::shared_ptr<AmmoBlueprint> shells = AmmunitionOf("Shells", "Shell");
    std::shared_ptr<AmmoBlueprint> mines = AmmunitionOf("Mines", "Mine");
    std::shared_ptr<MissionConfig> mission;
};

TEST_F(PrecisionVisuals, TheUnitInViewGetsItsBoxesOnceAndTheUsableZoneFadesIn) {
    Start();
    Units::CoreGameUnit* tanker = AddTanker(Vector3(0.0f, 0.0f, 300.0f));
    // This one frame selects the tanker and makes its boxes; no zone has been switched through its
    // container yet.
    rig.Step();
    EXPECT_EQ(Drawn(), std::vector<Units::CoreGameUnit*>{tanker});
    const std::vector<ZoneVisualContainer>& zones = Zones(tanker);
    ASSERT_EQ(zones.size(), 2u);
    engine::GameObject* bow = zones[0].ZoneObject();
    engine::GameObject* stern = zones[1].ZoneObject();
    ASSERT_NE(bow, nullptr);
    ASSERT_NE(stern, nullptr);
    EXPECT_EQ(bow->name(), "Tanker_VisualHandler_1");
    EXPECT_EQ(stern->name(), "Tanker_VisualHandler_2");
    EXPECT_EQ(bow->transform()->parent(), tanker->Transform());
    // Zones of the hull's box, clipped to the model's: the bow's by the
    // model's width and height, the stern's at its end too.
    engine::testing::ExpectNear(bow->transform()->localPosition(), Vector3(0.0f, 0.0f, -25.0f));
    // The bow zone spans -40 to -10, well inside the model's length, so only its width and height
    // shrink from 20 x 10 to 16 x 8.
    engine::testing::ExpectNear(bow->transform()->localScale(), Vector3(16.0f, 8.0f, 30.0f));
    // The stern zone is centred at -50 + 90 = 40 and spans 25 to 55. The model ends at 45, which
    // leaves 25 to 45: centre 35, length 20.
    engine::testing::ExpectNear(stern->transform()->localPosition(), Vector3(0.0f, 0.0f, 35.0f));
    engine::testing::ExpectNear(stern->transform()->localScale(), Vector3(16.0f, 8.0f, 20.0f));
    EXPECT_EQ(bow->GetComponent<engine::Collider>(), nullptr) << "nothing for a hit to land on";
    // Its own copy of the material, hidden; the torpedoes' zone is on, still
    // unlit until it fades in.
    ASSERT_NE(zones[0].ZoneMaterialInstance(), nullptr);
    EXPECT_NE(zones[0].ZoneMaterialInstance(), zones[1].ZoneMaterialInstance());
    EXPECT_NE(zones[0].ZoneMaterialInstance(), PrecisionZoneShaderWrapper::Shipped()->PrecisionZoneShader());
    EXPECT_TRUE(bow->activeSelf());
    EXPECT_FALSE(stern->activeSelf());
    EXPECT_FALSE(zones[0].IsActive());
    EXPECT_FLOAT_EQ(Glow(zones[0]), PrecisionZoneShaderWrapper::HiddenGlow);

    // The second frame finds a usable zone whose container is still inactive, and so begins the
    // fade.
    rig.Step();
    EXPECT_TRUE(zones[0].IsActive());
    EXPECT_TRUE(zones[0].IsFading());
    rig.Step(Steps(0.6f));
    EXPECT_FLOAT_EQ(Glow(zones[0]), PrecisionZoneShaderWrapper::ShownGlow);
    EXPECT_FALSE(zones[1].IsActive());
    EXPECT_EQ(tanker->Transform()->childCount(), 4) << "the hull, the model and the two boxes, made once";
    EXPECT_EQ(Handler().ExistingVisualsCount(), 1u);
}

TEST_F(PrecisionVisuals, AUnitWithoutAVisibleModelKeepsItsZonesUnclipped) {
    Start();
    Units::CoreGameUnit* tanker = AddTanker(Vector3(0.0f, 0.0f, 300.0f), Vector3(20.0f, 10.0f, 100.0f), false);
    rig.Step();
    const std::vector<ZoneVisualContainer>& zones = Zones(tanker);
    ASSERT_EQ(zones.size(), 2u);
    // The zone keeps its full span of 25 to 55 although the hull ends at 50: the collider box
    // places a zone but does not clip it.
    engine::testing::ExpectNear(zones[1].ZoneObject()->transform()->localPosition(), Vector3(0.0f, 0.0f, 40.0f));
    engine::testing::ExpectNear(zones[1].ZoneObject()->transform()->localScale(), Vector3(20.0f, 10.0f, 30.0f));
}

TEST_F(PrecisionVisuals, OnlyUnitsWithinTheDistancesAreDrawnEvenUnderTheCrosshair) {
    // There is a draw slot for each of the three tankers and all stand on the line of sight, so
    // only the distance can rule one out.
    Start(Visuals(3));
    Units::CoreGameUnit* close = AddTanker(Vector3(0.0f, 0.0f, 50.0f));
    Units::CoreGameUnit* far = AddTanker(Vector3(0.0f, 0.0f, 1200.0f));
    Units::CoreGameUnit* within = AddTanker(Vector3(0.0f, 0.0f, 900.0f));
    rig.Step(3);
    // Holds while the default window leaves out 50 and 1200 but takes in 900.
    EXPECT_EQ(Drawn(), std::vector<Units::CoreGameUnit*>{within});
    EXPECT_EQ(Handler().VisualsOf(close), nullptr);
    EXPECT_EQ(Handler().VisualsOf(far), nullptr);
}

TEST_F(PrecisionVisuals, OutsideTheAngleOnlyWhatTheForwardRayHitsIsDrawn) {
    // Four slots for four tankers, so a missing one was refused by the view test and not by the
    // draw limit.
    Start(Visuals(4));
    // 11 degrees to the right, with a hull reaching across the line of
    // sight; the same without; and one within 2 degrees.
    Units::CoreGameUnit* across = AddTanker(Vector3(60.0f, 0.0f, 300.0f), Vector3(200.0f, 10.0f, 20.0f));
    // This hull covers x from 50 to 70 and misses the ray along x = 0, while the wide one before
    // it covers -40 to 160 and is hit. At about 9.7 degrees aside, the unit has to fail the angle
    // test as well.
    Units::CoreGameUnit* aside = AddTanker(Vector3(60.0f, 0.0f, 350.0f), Vector3(20.0f, 10.0f, 20.0f));
    // About 0.7 degrees off the line, so the angle alone lets it in.
    Units::CoreGameUnit* ahead = AddTanker(Vector3(5.0f, 0.0f, 400.0f));
    // A trigger across the line of sight does not count.
    Units::CoreGameUnit* sensed = AddTanker(Vector3(-60.0f, 0.0f, 450.0f), Vector3(20.0f, 10.0f, 20.0f));
    auto* sensor = engine::GameObject::Create("Sensor", sensed->Transform())->AddComponent<engine::SphereCollider>();
    // The sphere reaches from x = -160 to 40 and so crosses the line of sight. The hull, from -70
    // to -50, does not, which leaves the trigger as the one thing the ray could meet.
    sensor->SetRadius(100.0f);
    sensor->SetIsTrigger(true);
    // The hull is passed again along with the sensor so that the unit still has its solid
    // collider.
    sensed->SetColliders({sensed->Colliders()[0], sensor});
    rig.Step();
    EXPECT_EQ(Drawn(), (std::vector<Units::CoreGameUnit*>{across, ahead})) << "nearest first";
    EXPECT_EQ(Handler().VisualsOf(aside), nullptr);
    EXPECT_EQ(Handler().VisualsOf(sensed), nullptr);
}

TEST_F(PrecisionVisuals, WhenAnotherUnitComesNearerTheFirstOnesZonesFadeOut) {
    Start();
    Units::CoreGameUnit* first = AddTanker(Vector3(0.0f, 0.0f, 300.0f));
    Units::CoreGameUnit* second = AddTanker(Vector3(5.0f, 0.0f, 500.0f));
    // Long enough for the first tanker's fade-in to finish, so the fade-out below starts from the
    // fully shown glow.
    rig.Step(Steps(1.0f));
    EXPECT_EQ(Drawn(), std::vector<Units::CoreGameUnit*>{first});
    // A unit that has not won a slot has no boxes made for it.
    EXPECT_EQ(Handler().VisualsOf(second), nullptr);
    const std::vector<ZoneVisualContainer>& zones = Zones(first);
    ASSERT_FLOAT_EQ(Glow(zones[0]), PrecisionZoneShaderWrapper::ShownGlow);

    // About 200 away instead of 500, the second tanker now beats the first at 300 and takes the
    // only slot.
    second->Transform()->SetPosition(Vector3(5.0f, 0.0f, 200.0f));
    rig.Step();
    EXPECT_EQ(Drawn(), std::vector<Units::CoreGameUnit*>{second});
    // The container turns inactive as soon as the fade-out begins, while its object stays on until
    // the fade ends.
    EXPECT_FALSE(zones[0].IsActive());
    rig.Step(Steps(1.0f));
    EXPECT_TRUE(zones[0].ZoneObject()->activeSelf()) << "still fading out";
    EXPECT_GT(Glow(zones[0]), PrecisionZoneShaderWrapper::ShownGlow);
    EXPECT_LT(Glow(zones[0]), PrecisionZoneShaderWrapper::HiddenGlow);
    // Together with the second above this makes 2.1 seconds, by which time the fade-out is over
    // and the object is off.
    rig.Step(Steps(1.1f));
    EXPECT_FALSE(zones[0].ZoneObject()->activeSelf());
    EXPECT_FLOAT_EQ(Glow(zones[0]), PrecisionZoneShaderWrapper::HiddenGlow);
}

TEST_F(PrecisionVisuals, SwitchingTheAmmunitionFadesTheZonesItCannotExploit) {
    Start();
    Units::CoreGameUnit* tanker = AddTanker(Vector3(0.0f, 0.0f, 300.0f));
    rig.Step(Steps(1.0f));
    const std::vector<ZoneVisualContainer>& zones = Zones(tanker);
    const auto states = [&] { return std::vector<bool>{zones[0].IsActive(), zones[1].IsActive()}; };
    EXPECT_EQ(states(), (std::vector<bool>{true, false}));

    // No call to the handler is needed: it reads the current ammunition anew at the end of each
    // frame.
    ammunition.current = shells.get();
    rig.Step();
    EXPECT_EQ(states(), (std::vector<bool>{false, true}));
    EXPECT_TRUE(zones[0].IsFading());
    EXPECT_TRUE(zones[1].IsFading());
    // Covers the fade-out of the first zone, which takes longer than the fade-in of the second.
    rig.Step(Steps(2.1f));
    EXPECT_FALSE(zones[0].ZoneObject()->activeSelf());
    EXPECT_FLOAT_EQ(Glow(zones[1]), PrecisionZoneShaderWrapper::ShownGlow);

    ammunition.current = mines.get();
    rig.Step();
    EXPECT_EQ(states(), (std::vector<bool>{false, false})) << "no zone lists mines";
    ammunition.current = nullptr;
    rig.Step();
    EXPECT_EQ(states(), (std::vector<bool>{false, false})) << "nor is anything exploited without ammunition";
    ammunition.current = torpedoes.get();
    // The first zone's object had been switched off after its fade, so this single frame has to
    // turn it back on as well.
    rig.Step();
    EXPECT_EQ(states(), (std::vector<bool>{true, false}));
    EXPECT_TRUE(zones[0].ZoneObject()->activeSelf());
}

TEST_F(PrecisionVisuals, LeavingTheWeaponCameraHidesEveryZoneAtOnce) {
    Start();
    Units::CoreGameUnit* tanker = AddTanker(Vector3(0.0f, 0.0f, 300.0f));
    rig.Step(Steps(1.0f));
    const std::vector<ZoneVisualContainer>& zones = Zones(tanker);
    ASSERT_TRUE(zones[0].IsActive());

    Game::VirtualCamera* killCam = Game::VirtualCameraSetup{.enabled = false}.Create("KillCam");
    ASSERT_TRUE(Cameras().RegisterCamera(killCam));
    // The camera controller now reports the kill camera, while rig.Cameras() still names the
    // weapon camera. The handler compares the two and stops drawing once they differ.
    Cameras().ChangeActiveCamera(killCam, false);
    rig.Step(2);
    ASSERT_EQ(Cameras().ActiveCamera(), killCam);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_FALSE(zones[0].IsActive());
    EXPECT_FALSE(zones[0].IsFading()) << "without a fade";
    EXPECT_FALSE(zones[0].ZoneObject()->activeSelf());
    EXPECT_FLOAT_EQ(Glow(zones[0]), PrecisionZoneShaderWrapper::HiddenGlow);

    // Back at the weapon camera the zone fades in again.
    Cameras().ChangeActiveCamera(rig.Cameras().ActiveCamera(), false);
    // The boxes were kept while hidden, so they are switched back on and not made anew, and the
    // zones reference taken earlier still holds.
    rig.Step(2);
    EXPECT_EQ(Drawn(), std::vector<Units::CoreGameUnit*>{tanker});
    EXPECT_TRUE(zones[0].IsActive());
}

TEST_F(PrecisionVisuals, TheLevelsUnloadForgetsTheBoxesAndStopsDrawing) {
    Start();
    AddTanker(Vector3(0.0f, 0.0f, 300.0f));
    rig.Step(2);
    EXPECT_TRUE(Handler().IsDrawing());
    EXPECT_EQ(Handler().ExistingVisualsCount(), 1u);
    rig.Unload();
    // Shows that the end-of-frame subscription itself is gone, not just that there was nothing to
    // draw.
    EXPECT_FALSE(Handler().IsDrawing());
    EXPECT_EQ(Handler().ExistingVisualsCount(), 0u);
    EXPECT_TRUE(Handler().ActiveUnits().empty());
}

// The parameter says whether the whole mechanic is on; the markers' own switch is set to the
// opposite.
class SwitchedOffVisuals : public PrecisionVisuals, public ::testing::WithParamInterface<bool> {};

TEST_P(SwitchedOffVisuals, NothingIsEverDrawn) {
    // Off through the whole mechanic, or through the markers' own switch.
    const bool mechanicOn = GetParam();
    PrecisionMechanicVisualConfiguration visuals = Visuals();
    // Exactly one of the two switches is on in each run, which shows that either being off is
    // enough to stop the drawing.
    visuals.IsEnabled = !mechanicOn;
    Start(visuals, mechanicOn);
    AddTanker(Vector3(0.0f, 0.0f, 300.0f));
    // Asking for it directly must not help: SetIsEnabled combines the request with both
    // configuration switches.
    Handler().SetIsEnabled(true);
    rig.Step(3);
    EXPECT_FALSE(Handler().IsEnabled());
    EXPECT_FALSE(Handler().IsDrawing());
    EXPECT_EQ(Handler().ExistingVisualsCount(), 0u);
}

// Bool() supplies false and true, so each switch gets its turn at being the one that is off.
INSTANTIATE_TEST_SUITE_P(PrecisionZoneVisualElementsHandler, SwitchedOffVisuals, ::testing::Bool());

} // namespace
} // namespace Game::Weapons::PrecisionZoneVisualElementsHandler_test
