


/*
 * Drives the real battle HUD panel through the signals, camera modes and frames a mission gives
 * it, then reads back its objects, texts, scales and colours. HudScene builds the player's systems
 * and a screen frame, opens the panel and starts the level; Hud makes that scene a fixture that
 * also demands a log without warnings or errors. HomingLock goes further, with a ship ahead and
 * homing ammunition selected. Time passes only through the rig's Step and StepSeconds, so a check
 * right after a signal sees what the handler did at once, and a check after steps sees what the
 * tweens and per-frame updates did.
 */
#include "backends/publisher/LocalLocalizationTable.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelConfig.h"
#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/LevelUnitConfig.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/hud/compass/CompassView.h"
#include "game/battle/hud/health/EnemyGunDamageHintView.h"
#include "game/battle/hud/health/MissionHealthBarView.h"
#include "game/battle/hud/indicators/TargetIndicator.h"
#include "game/battle/hud/indicators/TargetIndicatorTargets.h"
#include "game/battle/hud/nightvision/NightVisionUIView.h"
#include "game/battle/hud/panel/BattleUiPanel.h"
#include "game/battle/hud/panel/FriendlyShipHitTutorial.h"
#include "game/battle/hud/panel/SubmarineTutorial.h"
#include "game/battle/hud/periscope/PeriscopeCracksView.h"
#include "game/battle/hud/periscope/PeriscopeScaler.h"
#include "game/battle/hud/testing/HudRig.h"
#include "game/battle/player/vehicle/PlayerVehicle.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/guns/GunBase.h"
#include "game/battle/weapons/projectiles/IHomingProjectile.h"
#include "game/battle/weapons/projectiles/ProjectileTemplates.h"
#include "game/battle/weapons/projectiles/Torpedo.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/battle/weapons/types/ProjectileSignals.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/battle/weapons/types/damage/DamageOperationData.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/UIFrame.h"
#include "game/data/config/sections/gameplay/HintConfiguration.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalDeclarations.h"
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game::Core::UI::BattleUiPanel_test {
namespace {

using Units::UnitBehaviour;
using Units::UnitNavigationSpace;
using Weapons::CameraMode;
using Weapons::Testing::TestGameUnit;

constexpr float Pi = 3.14159265f;

// A homing torpedo as far as the HUD knows one: a torpedo that takes a
// target. Its steering is the weapons' own.
class TestHomingTorpedo : public Weapons::Torpedo, public Weapons::IHomingProjectile {
public:
    // Keeps what the HUD handed over instead of steering by it. The reference stays null until
    // then, which is how the tests tell a shot that was given a target from one that was not.
    void SetTarget(engine::Transform* target) override { this->target = target; }
    engine::Ref<engine::Transform> target;
};

// The HUD opened for a level of a mission with the player's systems, the
// mission camera at the origin looking along +z, texts showing their keys.
// The shipped homing torpedo's head is the test's homing torpedo.
struct HudScene {
    // `projectExtras`: bindings of the test's own before the start.
    explicit HudScene(std::function<void(kit::DiContainer&)> projectExtras = {}) {
        // The extra bindings and the torpedo prefab both go in before Start, so the systems it
        // builds find them in place.
        hud.projectExtras = std::move(projectExtras);
        hud.rig.engine.Prefabs().Register("Projectiles/HomingTorpedoHead", [](engine::GameObject& root) {
            Weapons::ProjectileTemplates::BuildBody<TestHomingTorpedo>(root, "HomingTorpedoHead", 0.4f, 5.0f);
        });
        hud.Start();
        // The helper is handed the address of a member, so the destructor has to take it back
        // before the scene's members go.
        LocaHelper::UseTable(&texts);
        camera = hud.MissionCamera();
        frame = hud.ScreenFrame(BattleUiPanel::RegisterTemplate(hud.rig.engine));
        // Subscribed before the panel exists, because the panel already sends a hide while it is
        // being made. A later subscription would miss that first false.
        tutorial = hud.Bus().Subscribe<CoreSignals::TutorialVisibilitySignal>(
            [this](const CoreSignals::TutorialVisibilitySignal& s) { tutorialVisible.push_back(s.IsVisible); });
    }
    // The body of a destructor runs before the members are destroyed, so the pointer to texts is
    // cleared while texts still lives.
    ~HudScene() { LocaHelper::UseTable(nullptr); }

    // The warnings and errors of the run.
    std::string Problems() const {
        // Joins the messages of every level but Info, one per line. An empty result means a quiet
        // run, and a failing comparison prints the offending messages themselves.
        std::string text;
        for (const kit::LogEntry& entry : log.Entries()) {
            if (entry.level != kit::LogLevel::Info) {
                text += entry.message + "\n";
            }
        }
        return text;
    }

    // Gives the same object that Open passes to the panel by default, so a test can change the
    // level in place. Settings the panel reads while opening must be made before Open.
    LevelRuntimeConfig& Level() { return *hud.mission->GetCurrentChunk()->RuntimeConfig; }
    void Open(std::shared_ptr<LevelRuntimeConfig> level = nullptr) {
        // Without a level of its own the panel gets the current chunk's. The member is set anew at
        // each opening, so tests that close and reopen the HUD go on with the pointer the frame
        // returned last.
        panel = frame->Open<BattleUiPanel>(
            std::make_shared<BattleUiPanelProperties>(level ? level : hud.mission->GetCurrentChunk()->RuntimeConfig));
        // A failed ASSERT returns from this helper alone, not from the test that called it. It
        // also needs a function returning void, so the panel is handed over through the member.
        ASSERT_NE(panel, nullptr);
        hud.Step();
    }
    // Opens the HUD, loads the level and starts it, as the mission flow does.
    void Play() {
        // The panel is opened first so that it is there to hear the level start, which is what
        // turns its canvas from alpha 0 to 1.
        Open();
        hud.Play();
        hud.Step();
    }
    TestGameUnit* Unit(const std::string& name, float degrees, float distance, UnitBehaviour side = UnitBehaviour::Enemy,
                       UnitType type = UnitType::Tanker) {
        // Type, side and position are set before AddUnit, so the container receives a finished
        // unit. The mission must already exist, as its container is resolved here.
        TestGameUnit* unit = Weapons::Testing::MakeTestUnit(name, 100);
        unit->CoreGameUnit()->SetAuthoredValues(type, side, UnitNavigationSpace::Naval, false);
        Place(unit, degrees, distance);
        hud.rig.mission->Resolve<Units::UnitsContainer>().AddUnit(unit->CoreGameUnit());
        return unit;
    }
    static void Place(TestGameUnit* unit, float degrees, float distance) {
        // Angles are measured from the camera's view along +z, positive towards +x. With 30
        // degrees and a distance of 300 the unit stands at about (150, 0, 260); with 0 degrees it
        // is straight ahead at (0, 0, 300).
        const float radians = degrees * Pi / 180.0f;
        unit->transform()->SetPosition(engine::Vector3(std::sin(radians), 0.0f, std::cos(radians)) * distance);
    }
    // Reads the object's own flag and not its parents', so a part counts as shown even inside a
    // hidden parent or under a canvas with alpha 0.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object->activeSelf(); }
    template <class T> static bool Shown(const engine::Ref<T>& component) {
        return component->gameObject()->activeSelf();
    }
    float Alpha() { return panel->_canvasGroup->alpha(); }

    // Members are destroyed in reverse order, so the order here matters. The log is built before
    // the rig and outlives it, and the tutorial subscription goes first, before the vector its
    // callback writes to.
    kit::LogCapture log;
    backends::LocalLocalizationTable texts;
    Testing::HudRig hud;
    engine::Camera* camera = nullptr;
    Lumarth::UIFramework::UIFrame* frame = nullptr;
    BattleUiPanel* panel = nullptr;
    std::vector<bool> tutorialVisible;
    kit::Disposable tutorial;
};

// Test bodies reach the scene's members and helpers directly. HudScene stays a separate type so
// that a test can also build one itself, with extra bindings or once per case.
class Hud : public ::testing::Test, public HudScene {
protected:
    // Runs after each test of this fixture and of those derived from it, while the scene is still
    // whole. Anything logged by the scene's destruction comes too late to be checked.
    void TearDown() override { EXPECT_EQ(Problems(), ""); }
};

TEST_F(Hud, ALevelShowsItAndTheCounterPunchesAtEveryCount) {
    // Set before Open because the health bar is already expected once the panel has opened, ahead
    // of the level's start.
    Level().DamageOn = true;
    Open();
    EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "hidden until the level starts";
    EXPECT_TRUE(Shown(panel->_morskHealthBarView)) << "shown once opened, the level dealing damage";
    EXPECT_EQ(panel->PlayerHealthBar(), panel->_morskHealthBarView.Get());
    EXPECT_EQ(panel->CompassView(), panel->_compassView.Get());

    hud.Play();
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(tutorialVisible, (std::vector<bool>{false, true})) << "hidden when made, shown at the start";
    EXPECT_TRUE(Shown(panel->_morskHealthBarView));

    engine::Transform* count = panel->_targetCount->transform();
    engine::GameObject* burst = panel->_targetCountParticleSystem.Get();
    for (int targets : {3, 0}) {
        // Switched off by hand, so that finding it active afterwards can only come from the new
        // count. The round with 0 covers the last target, which must punch like any other.
        burst->SetActive(false);
        panel->SetTargetsCount(targets, true);
        EXPECT_EQ(panel->_targetCount->text(), std::to_string(targets));
        EXPECT_TRUE(burst->activeSelf()) << "the burst starts again";
        // The peak falls somewhere inside the animation, so the largest scale over 30 frames is
        // kept. Starting from 1, a count that never grows fails the 1.3 check.
        float largest = 1.0f;
        for (int frame = 0; frame < 30; ++frame) {
            hud.Step();
            largest = std::max(largest, count->localScale().x);
        }
        EXPECT_GT(largest, 1.3f) << targets;
        EXPECT_FLOAT_EQ(count->localScale().x, 1.0f) << "back to size";
    }
    // The list must still be present and yet be empty; a missing list would also show no arrows
    // but is a different state.
    EXPECT_TRUE(TargetIndicator::Targets(hud.rig.engine).present);
    EXPECT_TRUE(TargetIndicator::Targets(hud.rig.engine).objects.empty()) << "no target left: the arrows' list empties";

    // A count without its animation only writes the number.
    panel->SetTargetsCount(7, false);
    hud.Step();
    EXPECT_EQ(panel->_targetCount->text(), "7");
    EXPECT_FLOAT_EQ(count->localScale().x, 1.0f);

    // The loss screen hides the health bar; its parts go for a cinematic.
    panel->OnHideWhenLoseScreenShowing();
    EXPECT_FALSE(Shown(panel->_morskHealthBarView));
    hud.Bus().Fire(CoreSignals::ToggleCinematicUISignal(true));
    EXPECT_FALSE(Shown(panel->_targetCount));
    EXPECT_FALSE(Shown(panel->_compassView));
    EXPECT_FALSE(Shown(panel->_skipButtonParent));
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "the canvas stays";
    hud.Bus().Fire(CoreSignals::ToggleCinematicUISignal(false));
    EXPECT_TRUE(Shown(panel->_targetCount));
    EXPECT_TRUE(Shown(panel->_nightVisionAssets));
}

TEST_F(Hud, ThePeriscopeOpensInTheFirstPersonModesAndClosesBehindTheBoat) {
    Play();
    // Narrow screens take a larger periscope.
    const float base = panel->_periscopeScaler->GetAspectAppliedScale().x;
    EXPECT_TRUE(panel->IsPeriscopeOpen());
    EXPECT_TRUE(Shown(panel->_periscope));
    EXPECT_FLOAT_EQ(panel->_periscope->transform()->localScale().x, 3.0f * base) << "it shrinks in from three times";
    EXPECT_FALSE(Shown(panel->_periscopeCracksView));
    // The 0.9 seconds outlast PeriscopeSeconds, which is 0.8, so the scale has come down from
    // three times base to base.
    hud.StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(panel->_periscope->transform()->localScale().x, base);
    EXPECT_FLOAT_EQ(panel->_periscopeCrosshairGroup->alpha(), 1.0f);

    // Asking for the state it has restarts nothing.
    hud.Bus().Fire(CoreSignals::TogglePeriscopeSignal(true, false, 0.0f));
    // One frame is enough to tell: a restarted opening would be back near three times base, while
    // an untouched one still stands at base.
    hud.Step();
    EXPECT_FLOAT_EQ(panel->_periscope->transform()->localScale().x, base);

    hud.rig.Cameras().ChangeCameraMode(CameraMode::VehicleTP, true);
    // The state flips as soon as the mode changes, but the object stays active until the closing
    // tween is over. The two are therefore checked apart, before and after the 0.9 seconds.
    EXPECT_FALSE(panel->IsPeriscopeOpen());
    EXPECT_TRUE(Shown(panel->_3rdPersonCrosshair));
    EXPECT_TRUE(Shown(panel->_periscope)) << "until it has grown away";
    hud.StepSeconds(0.9f);
    EXPECT_FALSE(Shown(panel->_periscope));

    hud.rig.Cameras().ChangeCameraMode(CameraMode::GunFP, true);
    EXPECT_FALSE(Shown(panel->_3rdPersonCrosshair));
    EXPECT_TRUE(panel->IsPeriscopeOpen());

    // A delayed open waits before it shrinks in.
    hud.Bus().Fire(CoreSignals::TogglePeriscopeSignal(false, false, 0.0f));
    hud.StepSeconds(0.9f);
    hud.Bus().Fire(CoreSignals::TogglePeriscopeSignal(true, false, 1.0f));
    // With a delay of 1.0 the shrink has not begun at 0.9 seconds, so the scale is still the
    // starting one. The next second brings the total to 1.9, past the 1.0 of delay plus 0.8 of
    // tween.
    hud.StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(panel->_periscope->transform()->localScale().x, 3.0f * base);
    hud.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(panel->_periscope->transform()->localScale().x, base);
}

TEST_F(Hud, ThePeriscopeOpensAgainForTheNextLevel) {
    Play();
    // Makes sure the HUD is closed with its periscope open. An open request in that state restarts
    // nothing, so the next level must not be held back by what the last one left.
    ASSERT_TRUE(panel->IsPeriscopeOpen());
    // The flow closes the HUD after a level and opens it for the next one
    // (a chunk, a restart): that level starts with its periscope too.
    frame->Close<BattleUiPanel>();
    hud.Step();
    Play();
    EXPECT_TRUE(panel->IsPeriscopeOpen());
    EXPECT_TRUE(Shown(panel->_periscope));
}

TEST_F(Hud, AnAntiAircraftLevelShowsItsCrosshairAndNeverThePeriscope) {
    LevelConfig planes;
    LevelUnitConfig plane;
    Units::UnitProperties aircraft;
    aircraft.NavigationSpace = UnitNavigationSpace::Aerial;
    plane.Initialize(aircraft);
    planes.Units = {plane};
    // Open and hud.Play are called one by one because Play would open the panel with the chunk's
    // own level instead of this one.
    Open(std::make_shared<LevelRuntimeConfig>(LevelIdentifier(1, LevelType::BonusAirplane), planes));
    hud.Play();
    EXPECT_TRUE(panel->IsAATurretLevel());
    EXPECT_TRUE(Shown(panel->_AAHud));
    EXPECT_FALSE(panel->IsPeriscopeOpen());
    EXPECT_FALSE(Shown(panel->_periscope));
}

// The homing torpedo's lock on the ship ahead, the shot and the follow.
class HomingLock : public Hud {
public:
    void SetUp() override {
        // The level has to run before the ship is made and the ammunition chosen. At 5 degrees the
        // ship lies inside the 15 degree cone, and after two frames each test begins with the lock
        // on it.
        Play();
        ship = Unit("Tanker", 5.0f, 300.0f);
        SelectAmmunition("HomingTorpedo");
        hud.Step(2);
    }
    void SelectAmmunition(const std::string& id) {
        // Announces the switch on the bus with the arsenal's own blueprint, instead of asking the
        // player's gun to change. An unknown id fails here and sends nothing.
        Weapons::AmmoBlueprint* ammo = hud.rig.mission->Resolve<Weapons::Arsenal>().AmmoHandler().GetBlueprint(id);
        ASSERT_NE(ammo, nullptr) << id;
        hud.Bus().Fire(Weapons::AmmunitionSwitchedSignal{ammo});
    }
    // A homing shot of the player's launcher, fired from the camera.
    TestHomingTorpedo* Fire(Weapons::OwnerRef owner = {}) {
        Weapons::AmmoBlueprint* ammo =
            hud.rig.mission->Resolve<Weapons::Arsenal>().AmmoHandler().GetBlueprint("HomingTorpedo");
        // No owner stands for the player, whose current gun is then used. A named owner such as
        // the enemy's is not empty and is kept as given.
        if (owner.IsNone()) {
            owner = Weapons::OwnerRef(dynamic_cast<Weapons::GunBase*>(hud.rig.Guns().Current()->ControlledGun()));
        }
        Weapons::Ammo* shot = ammo->GetInstance(owner);
        EXPECT_NE(shot, nullptr);
        // Finds the test's own class because HudScene registered it as the torpedo's head. It is
        // looked up before the shot is fired, so the caller gets the very torpedo the HUD is about
        // to hear of.
        auto* torpedo = shot->GetComponentInChildren<TestHomingTorpedo>();
        EXPECT_NE(torpedo, nullptr);
        shot->Fire();
        return torpedo;
    }
    bool MarkerShown() { return Shown(panel->_guidedTargetingIndicator); }
    float IconScale() { return panel->_guidedTorpedoTargetIcon->transform()->localScale().x; }
    void Hit(TestHomingTorpedo* torpedo) {
        // Only reports a hit with the torpedo as its owner; no health is taken from the ship here.
        // The signal points at this local, so whoever keeps it must not read the damage after the
        // call.
        Weapons::DamageOperationData damage(400);
        hud.Bus().AbstractFire(Weapons::UnitHealthDamagedSignal(
            ship, Weapons::OwnerRef::Of(static_cast<Weapons::IProjectile*>(torpedo)), &damage));
    }

    TestGameUnit* ship = nullptr;
};

TEST_F(HomingLock, TheMarkerSitsOnTheShipAheadWhileHomingAmmunitionIsSelected) {
    EXPECT_TRUE(panel->IsCheckingAim());
    EXPECT_TRUE(panel->IsAimActive());
    EXPECT_TRUE(MarkerShown());
    EXPECT_EQ(panel->LockTarget(), ship->CoreGameUnit());
    const engine::Vector3 onScreen = camera->WorldToScreenPoint(ship->transform()->position());
    // The expected place comes from the mission camera itself, so the check holds for any screen
    // size, within half a unit.
    EXPECT_NEAR(panel->_guidedTargetingIndicator->transform()->position().x, onScreen.x, 0.5f);
    EXPECT_NEAR(panel->_guidedTargetingIndicator->transform()->position().y, onScreen.y, 0.5f);
    // Outlasts LockSeconds, which is 0.5, so the scale and alpha below are the end values of the
    // lock animation.
    hud.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(panel->_guidedTargetingIndicator->transform()->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(panel->_guidedTargetingIndicator->color().a, 0.8f);

    // Out of the 15 degrees and back; the marker follows the ship.
    Place(ship, 30.0f, 300.0f);
    hud.Step();
    EXPECT_FALSE(MarkerShown());
    Place(ship, -8.0f, 300.0f);
    hud.Step(2);
    EXPECT_TRUE(MarkerShown());
    // The ship went from 5 degrees right of the view to 8 degrees left of it, so its screen x must
    // be smaller than the one stored before.
    EXPECT_LT(panel->_guidedTargetingIndicator->transform()->position().x, onScreen.x);

    // Other ammunition, the level's end, or the ship's destruction drop it.
    SelectAmmunition("BasicTorpedo");
    hud.Step();
    EXPECT_FALSE(MarkerShown());
    SelectAmmunition("HomingTorpedo");
    hud.Step(2);
    EXPECT_TRUE(MarkerShown());
    hud.Bus().AbstractFire(Weapons::UnitDestroyedSignal(ship, Weapons::OwnerRef(), nullptr));
    // No frame is stepped after the signal: the marker has to go in the handler itself, unlike the
    // ammunition switch above, which is given a frame.
    EXPECT_FALSE(MarkerShown());
}

TEST_F(HomingLock, AShotIsFollowedUntilItsEndAndTheLockComesBack) {
    struct Case {
        const char* name;
        // A plain function pointer, which the lambdas convert to only while they capture nothing.
        // The fixture is therefore passed in as an argument.
        void (*end)(HomingLock& test, TestHomingTorpedo* torpedo);
        // Still followed after the end (its despawn comes later).
        bool followedAfter;
    };
    const std::vector<Case> cases = {
        {"it hits the ship", [](HomingLock& t, TestHomingTorpedo* torpedo) { t.Hit(torpedo); }, false},
        {"it collides",
         [](HomingLock& t, TestHomingTorpedo* torpedo) {
             // A collision alone takes the target away but does not end the follow; that waits for
             // the despawn, which the loop triggers itself for this case.
             t.hud.Bus().AbstractFire(Weapons::ProjectileCollisionSignal(torpedo, nullptr));
         },
         true},
        {"it misses and leaves play", [](HomingLock&, TestHomingTorpedo* torpedo) { torpedo->DeSpawn(); }, false},
        {"the level ends",
         [](HomingLock& t, TestHomingTorpedo*) {
             // Stands last because the rounds share one scene and nothing in the loop starts the
             // level again.
             t.hud.Bus().Fire(LevelEndedSignal(true, t.hud.mission->GetCurrentChunk()->InGameData(),
                                               ::Game::LoseType::None, false));
         },
         false},
    };
    for (const Case& c : cases) {
        // Selecting the ammunition anew and stepping two frames brings the lock back after the
        // last round's shot. The assertion below stops the test if an earlier ending left it
        // blocked.
        SelectAmmunition("HomingTorpedo");
        hud.Step(2);
        ASSERT_TRUE(panel->IsAimActive()) << c.name;
        TestHomingTorpedo* torpedo = Fire();
        ASSERT_NE(torpedo, nullptr);
        // Checked before any frame has passed, so the target must be handed over while the shot is
        // being fired.
        EXPECT_EQ(torpedo->target.Get(), ship->transform()) << c.name << ": it steers at the locked ship";
        EXPECT_TRUE(panel->HomingTorpedoHasTargetSet());
        EXPECT_FALSE(MarkerShown()) << "the icon replaces the marker";
        EXPECT_TRUE(Shown(panel->_guidedTorpedoTargetIcon));
        // Longer than TargetIconSeconds, which is 0.25, so the icon has reached full size. The
        // same wait after the end lets it shrink to 0.
        hud.StepSeconds(0.3f);
        EXPECT_FLOAT_EQ(IconScale(), 1.0f);
        EXPECT_FLOAT_EQ(panel->_guidedTorpedoTargetIcon->color().a, 1.0f);
        // Only the form is checked, a decimal point and a closing m as in 250.5m, because the
        // number changes while the torpedo flies.
        const std::string distance = panel->_guidedMissileDistanceTxt->text();
        EXPECT_EQ(distance.back(), 'm');
        EXPECT_NE(distance.find('.'), std::string::npos) << distance;

        // No new lock while it runs, wherever the ship goes.
        Place(ship, 40.0f, 300.0f);
        // The ship leaves the cone and comes back, which without a running shot would earn a new
        // lock, as the marker test shows.
        hud.Step();
        Place(ship, 5.0f, 300.0f);
        hud.Step();
        EXPECT_FALSE(panel->IsAimActive()) << c.name;

        c.end(*this, torpedo);
        EXPECT_FALSE(panel->HomingTorpedoHasTargetSet()) << c.name;
        EXPECT_EQ(panel->IsFollowingHomingTorpedo(), c.followedAfter) << c.name;
        hud.StepSeconds(0.3f);
        EXPECT_FLOAT_EQ(IconScale(), 0.0f) << c.name << ": the icon shrinks away";
        if (c.followedAfter) {
            torpedo->DeSpawn();
            EXPECT_FALSE(panel->IsFollowingHomingTorpedo()) << c.name << ": its despawn ends the follow";
        } else if (torpedo->gameObject()->activeSelf()) {
            // A torpedo that hit or outlived the level is still in play and is put away, so that
            // it cannot reach into the next round. The one that already left is skipped.
            torpedo->DeSpawn();
        }
        hud.Step(2);
    }
}

TEST_F(HomingLock, OnlyTheLockedPlayersHomingTorpedoGetsATarget) {
    // An enemy's shot.
    TestHomingTorpedo* enemys = Fire(Weapons::OwnerRef::Named("Enemy"));
    // The lock from SetUp is still on the ship here, so the owner alone explains why no target was
    // given.
    EXPECT_EQ(enemys->target.Get(), nullptr);
    EXPECT_FALSE(panel->HomingTorpedoHasTargetSet());
    // The player's shot with nothing locked.
    Place(ship, 60.0f, 300.0f);
    hud.Step();
    // Confirms that 60 degrees really lost the lock. Otherwise the missing target below would say
    // nothing about unlocked shots.
    ASSERT_FALSE(panel->IsAimActive());
    TestHomingTorpedo* unlocked = Fire();
    EXPECT_EQ(unlocked->target.Get(), nullptr);
    EXPECT_FALSE(panel->IsFollowingHomingTorpedo());
}

TEST_F(Hud, FlashAndNearMissTexts) {
    Play();
    hud.Bus().Fire(CoreSignals::TriggerScreenFlashSignal{});
    EXPECT_TRUE(Shown(panel->_screenFlash));
    EXPECT_FLOAT_EQ(panel->_screenFlash->color().a, 1.0f);
    // A little over half of the 0.25 seconds of FlashSeconds; an even fade would stand at about
    // 0.44 here.
    hud.StepSeconds(0.14f);
    EXPECT_LT(panel->_screenFlash->color().a, 0.6f);
    // A second flash starts again from white and is not cut short.
    hud.Bus().Fire(CoreSignals::TriggerScreenFlashSignal{});
    EXPECT_FLOAT_EQ(panel->_screenFlash->color().a, 1.0f);
    // This is 0.28 seconds after the first flash but 0.14 after the second. Had the first sequence
    // kept running, its end would have hidden the image by now.
    hud.StepSeconds(0.14f);
    EXPECT_TRUE(Shown(panel->_screenFlash));
    hud.StepSeconds(0.14f);
    EXPECT_FALSE(Shown(panel->_screenFlash));

    hud.Bus().Fire(CoreSignals::PlayNearMissSignal(true));
    EXPECT_TRUE(Shown(panel->_nearMissTextObj));
    EXPECT_FALSE(Shown(panel->_nearHitTextObj));
    // True picks the near-miss text and false the near-hit text. The second signal comes without a
    // frame between, so it must also take down the text still showing.
    hud.Bus().Fire(CoreSignals::PlayNearMissSignal(false));
    EXPECT_FALSE(Shown(panel->_nearMissTextObj));
    EXPECT_TRUE(Shown(panel->_nearHitTextObj));
}

TEST_F(Hud, TheFriendlyWarningAndTheDivingSubmarineHint) {
    struct Case {
        const char* name;
        bool missionHints;
        LevelEnvironmentType environment;
        bool warning;
        bool submarineHint;
    };
    const std::vector<Case> cases = {
        {"hints of the HUD's own", false, LevelEnvironmentType::Regular, true, true},
        {"under water the divers are no news", false, LevelEnvironmentType::Underwater, true, false},
        {"the mission's own hints instead", true, LevelEnvironmentType::Regular, false, false},
    };
    for (const Case& c : cases) {
        // Each case needs a scene of its own, since the level's environment is set before opening
        // and the hints come once after the start.
        HudScene test;
        test.Level().LevelConfig.EnvironmentType = c.environment;
        Pellan::PellanKeltaIntegration::Load::HintConfiguration hints;
        hints.MissionHintsActive = c.missionHints;
        test.Open();
        // Needs an opened panel, and comes before the level starts so that the choice is in place
        // when the hints are decided.
        test.panel->UseHintConfiguration(&hints);
        test.Unit("Friend", 10.0f, 200.0f, UnitBehaviour::Friendly);
        test.Unit("Diver", -20.0f, 400.0f, UnitBehaviour::Enemy, UnitType::SubmarineDive);
        test.hud.Play();
        // HintsDelay is 1.0, so nothing may show at 0.9 seconds and the hints are up at 1.1.
        test.hud.StepSeconds(0.9f);
        EXPECT_FALSE(Shown(test.panel->friendlyShipHitTutorial)) << c.name << ": a second after the start";
        test.hud.StepSeconds(0.2f);
        EXPECT_EQ(Shown(test.panel->friendlyShipHitTutorial), c.warning) << c.name;
        EXPECT_EQ(Shown(test.panel->_submarineTutorial), c.submarineHint) << c.name;
        // Brings the time to 4.7 seconds, past the 1.0 of delay and 3 of warning. Two more make
        // 6.7, past the 1.0 and 5 of the submarine hint.
        test.hud.StepSeconds(3.6f);
        EXPECT_FALSE(Shown(test.panel->friendlyShipHitTutorial)) << c.name << ": three seconds and away";
        test.hud.StepSeconds(2.0f);
        EXPECT_FALSE(Shown(test.panel->_submarineTutorial)) << c.name << ": five seconds and away";
    }
}

TEST_F(Hud, AHitHospitalShipWarnsEvenWithTheMissionsHints) {
    Pellan::PellanKeltaIntegration::Load::HintConfiguration hints;
    hints.MissionHintsActive = true;
    Play();
    panel->UseHintConfiguration(&hints);
    TestGameUnit* hospital = Unit("Hospital", 10.0f, 200.0f, UnitBehaviour::Friendly, UnitType::Hospital);
    TestGameUnit* tanker = Unit("Tanker", 30.0f, 200.0f);
    // Hidden by hand first, so that its return below is the work of the damage signal and not
    // something left from opening.
    panel->_periscopeCracksView->gameObject()->SetActive(false);
    Weapons::DamageOperationData damage(10);
    hud.Bus().AbstractFire(Weapons::UnitHealthDamagedSignal(tanker, Weapons::OwnerRef(), &damage));
    EXPECT_FALSE(Shown(panel->friendlyShipHitTutorial)) << "not for an enemy";
    EXPECT_TRUE(Shown(panel->_periscopeCracksView)) << "every damage shows the glass";
    hud.Bus().AbstractFire(Weapons::UnitHealthDamagedSignal(hospital, Weapons::OwnerRef(), &damage));
    EXPECT_TRUE(Shown(panel->friendlyShipHitTutorial));

    // A sunk hospital ship warns no more.
    hud.StepSeconds(4.0f);
    // The health is zero before the signal goes out, so the handler meets a unit that is already
    // sunk. The wait above has outlasted the earlier warning, which would otherwise still be
    // showing.
    hospital->SetCurrentHealthPoints(0);
    hud.Bus().AbstractFire(Weapons::UnitHealthDamagedSignal(hospital, Weapons::OwnerRef(), &damage));
    EXPECT_FALSE(Shown(panel->friendlyShipHitTutorial));
}

TEST_F(Hud, TheSkipHintTakesOnePressAnywhere) {
    Play();
    int skipped = 0;
    // Without the hint a press does nothing.
    panel->ShowSkip(nullptr);
    panel->_skipHint->SetActive(false);
    engine::PointerEventData press;
    panel->OnPointerDown(press);
    EXPECT_EQ(skipped, 0);

    panel->ShowSkip([&skipped] { ++skipped; });
    EXPECT_TRUE(Shown(panel->_skipHint));
    const std::string hint = engine::UiAutomation::PathOf(panel->_skipHint.Get());
    // Taps through the UI by the hint's path instead of calling the panel, so the press has to
    // find its own way to OnPointerDown. The callback is given three frames to run.
    const engine::UiTapResult tap = engine::UiAutomation::Tap(hint);
    EXPECT_TRUE(tap.ok()) << tap.reason;
    hud.Step(3);
    EXPECT_EQ(skipped, 1);
    EXPECT_FALSE(Shown(panel->_skipHint));
    panel->OnPointerDown(press);
    EXPECT_EQ(skipped, 1) << "a second press finds no hint";
}

// The HUD carries the enemy gun damage hint: once the mission has started,
// a hit from a gun off to the right of the view lights the right marker.
TEST(HudDamageHint, AnEnemyGunsHitOffToTheRightLightsTheRightMarker) {
    // A plain TEST with its own scene, because the Hud fixture builds its scene without extra
    // bindings. The mission signal has to be declared before the start to be fired below.
    HudScene scene([](kit::DiContainer& project) { kit::DeclareSignal<MissionStartedSignal>(project); });
    scene.Play();
    auto* hint = scene.panel->gameObject()->GetComponentInChildren<EnemyGunDamageHintView>();
    ASSERT_NE(hint, nullptr);
    // Comes before the hit, as the hint reacts only once the mission has started.
    scene.hud.Bus().Fire(MissionStartedSignal(scene.hud.mission));

    engine::GameObject* gun = engine::GameObject::Create("Gun");
    // 400 to the side and 10 ahead is almost 89 degrees to the right of the view, far from both
    // the middle and the left.
    gun->transform()->SetPosition(engine::Vector3(400.0f, 0.0f, 10.0f));
    TestGameUnit* gunner = gun->AddComponent<TestGameUnit>();
    Player::PlayerVehicle& vehicle = scene.hud.Vehicle();
    scene.hud.Bus().AbstractFire(Weapons::PlayerHealthDamagedSignal(Weapons::OwnerRef::Of(gunner), nullptr, &vehicle));
    scene.hud.Step(2);
    EXPECT_TRUE(hint->right->gameObject()->activeSelf());
    EXPECT_FALSE(hint->left->gameObject()->activeSelf());
    EXPECT_FALSE(hint->middle->gameObject()->activeSelf());
    EXPECT_TRUE(hint->IsDamageSequencePlaying());
    // Without the fixture there is no TearDown to do this, so the log is checked by hand.
    EXPECT_EQ(scene.Problems(), "");
}

} // namespace
} // namespace Game::Core::UI::BattleUiPanel_test
