/*
 * Drives a real CompassView through the mission's unit registry and signal bus, then reads the
 * results off the marker and strip objects. The fixture builds the HUD, the view and a camera of
 * its own; tests place units around the origin, load a level and step frames so that LateUpdate
 * runs. Between them they cover bearings, the choice of the distance shown, marker kinds and
 * colours, hit and exit effects, spawning and level teardown, and the thermal skin. Expected
 * positions rest on the 720-pixel strip, which gives 2 pixels per degree.
 */
#include "game/battle/hud/compass/CompassView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/hud/compass/CompassIndicatorView.h"
#include "game/battle/hud/testing/HudRig.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/types/HealthSignals.h"

namespace Game::Core::UI::CompassView_test {
namespace {

using Units::CoreGameUnit;
using Units::UnitBehaviour;
using Units::UnitNavigationSpace;
using Weapons::Testing::TestGameUnit;

constexpr float Pi = 3.14159265f;

// The compass over the mission's registry, with a camera of the test's at
// the origin looking along +z.
class Compass : public ::testing::Test {
protected:
    // The HUD must be started first, since the view is created under its canvas.
    void SetUp() override {
        hud.Start();
        compass = CompassView::Create(hud.canvas->transform());
        camera = engine::GameObject::Create("TestCamera")->transform();
    }
    Units::UnitsContainer& Units() { return hud.rig.mission->Resolve<Units::UnitsContainer>(); }
    TestGameUnit* Unit(const std::string& name, engine::Vector3 at, UnitBehaviour side = UnitBehaviour::Enemy,
                       UnitType type = UnitType::Destroyer, UnitNavigationSpace space = UnitNavigationSpace::Naval) {
        TestGameUnit* unit = Weapons::Testing::MakeTestUnit(name, 100);
        // Type, side and navigation space are set before AddUnit, because once a level has loaded
        // the registry's spawn event makes the compass read them at once.
        unit->CoreGameUnit()->SetAuthoredValues(type, side, space, false);
        unit->transform()->SetPosition(at);
        Units().AddUnit(unit->CoreGameUnit());
        return unit;
    }
    // A unit `degrees` to the right of the view, `distance` away.
    TestGameUnit* UnitAt(const std::string& name, float degrees, float distance) {
        // Zero degrees is +z and 90 is +x, hence sine for x and cosine for z: 25 degrees at 500 m
        // is about (211.3, 0, 453.2).
        const float radians = degrees * Pi / 180.0f;
        return Unit(name, engine::Vector3(std::sin(radians), 0.0f, std::cos(radians)) * distance);
    }
    void LoadLevel() {
        hud.Bus().Fire(LevelLoadCompleteSignal{});
        // Set after the signal, whose handler may put the mission's own output camera in place of
        // the test's. The step then runs LateUpdate, which places the markers.
        compass->SetCameraRotation(camera);
        hud.Step();
    }
    // Works only while the unit is on the compass. To watch a marker leave, take the reference
    // before the unit is removed.
    CompassIndicatorView& Marker(TestGameUnit* unit) {
        CompassIndicatorView* marker = compass->IndicatorOf(unit->CoreGameUnit());
        EXPECT_NE(marker, nullptr) << unit->gameObject()->name();
        return *marker;
    }
    float X(TestGameUnit* unit) { return Marker(unit).Rect()->anchoredPosition().x; }
    bool ShowsDistance(TestGameUnit* unit) { return Marker(unit)._distanceContainer->activeSelf(); }
    float Alpha(TestGameUnit* unit) { return Marker(unit)._indicationImage->color().a; }

    Testing::HudRig hud;
    CompassView* compass = nullptr;
    engine::Transform* camera = nullptr;
};

TEST_F(Compass, MarkersSitAtTheirBearingRightPositiveAndBehindAtPlusHalfTheStrip) {
    struct Case {
        const char* name;
        engine::Vector3 at;
        float degrees;
    };
    // At 2 pixels per degree the expected x values are 0, 180, -180, 360, 90, 0 and 0. The last
    // two have no horizontal direction and fall back to angle 0.
    const std::vector<Case> cases = {
        {"ahead", {0.0f, 0.0f, 100.0f}, 0.0f},         {"right", {100.0f, 0.0f, 0.0f}, 90.0f},
        {"left", {-100.0f, 0.0f, 0.0f}, -90.0f},       {"behind", {0.0f, 0.0f, -100.0f}, 180.0f},
        {"half right", {100.0f, 0.0f, 100.0f}, 45.0f}, {"overhead", {0.0f, 300.0f, 0.0f}, 0.0f},
        {"at the camera", {0.0f, 0.0f, 0.0f}, 0.0f},
    };
    std::vector<TestGameUnit*> units;
    for (const Case& c : cases) {
        units.push_back(Unit(c.name, c.at));
    }
    LoadLevel();
    ASSERT_EQ(compass->TargetCount(), cases.size());
    EXPECT_FLOAT_EQ(compass->CompassUnit(), 2.0f) << "a 720-pixel strip";
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_NEAR(X(units[i]), cases[i].degrees * compass->CompassUnit(), 1e-3f) << cases[i].name;
        EXPECT_FLOAT_EQ(Marker(units[i]).Rect()->anchoredPosition().y, compass->_targetIconYOffset);
    }

    // The strip turns with the camera, and so do the bearings.
    camera->SetRotation(engine::Quaternion(std::cos(Pi / 4.0f), 0.0f, std::sin(Pi / 4.0f), 0.0f));
    hud.Step();
    // The camera has turned 90 degrees to the right: 90 / 360 = 0.25 of the texture, and the unit
    // that was ahead moves to -90 * 2 = -180.
    EXPECT_NEAR(compass->_compassImage->uvRect().x, 0.25f, 1e-4f);
    EXPECT_NEAR(X(units[1]), 0.0f, 1e-3f) << "now ahead";
    EXPECT_NEAR(X(units[0]), -90.0f * compass->CompassUnit(), 1e-3f);
}

TEST_F(Compass, OnlyTheLastLookedAtUnitWithin2000MetresShowsItsDistance) {
    // The two units straddle the default threshold: the cosine is about 0.906 at 25 degrees and
    // 0.899 at 26.
    TestGameUnit* inside = UnitAt("25 degrees", 25.0f, 500.0f);
    TestGameUnit* outside = UnitAt("26 degrees", 26.0f, 500.0f);
    LoadLevel();
    EXPECT_TRUE(ShowsDistance(inside)) << "within the 0.9 cosine";
    EXPECT_FALSE(ShowsDistance(outside));
    EXPECT_EQ(Marker(inside)._distanceTxt->text(), "500.0 m");

    // Three looked at, in the registry's order: the last below 2000 m wins.
    Units().RemoveUnit(outside->CoreGameUnit());
    Units().RemoveUnit(inside->CoreGameUnit());
    TestGameUnit* far = UnitAt("far", 2.0f, 2500.0f);
    TestGameUnit* near = UnitAt("near", -3.0f, 900.0f);
    TestGameUnit* middle = UnitAt("middle", 1.0f, 1500.0f);
    hud.Step();
    // All three are within the view cone. The 2500 m unit is over the limit, and of the 900 and
    // 1500 m ones the later wins.
    EXPECT_FALSE(ShowsDistance(far));
    EXPECT_FALSE(ShowsDistance(near)) << "the closest is not the one shown";
    EXPECT_TRUE(ShowsDistance(middle));

    // Still dead ahead, so distance alone rules it out; the 900 m unit is then the only one under
    // the limit.
    middle->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 2100.0f));
    hud.Step();
    EXPECT_TRUE(ShowsDistance(near)) << "the middle one moved past 2000 m";
    EXPECT_FALSE(ShowsDistance(middle));
}

TEST_F(Compass, SidesColoursAndMarkerKinds) {
    TestGameUnit* enemy = Unit("enemy", {0.0f, 0.0f, 100.0f});
    TestGameUnit* friendly = Unit("friend", {10.0f, 0.0f, 100.0f}, UnitBehaviour::Friendly);
    // The boss marker is chosen by the "Boss" in this type's name.
    TestGameUnit* boss = Unit("boss", {20.0f, 0.0f, 100.0f}, UnitBehaviour::Enemy, UnitType::DestroyerStingerBoss);
    // Of the same type as the plain enemy; only the Static navigation space makes it a port.
    TestGameUnit* port =
        Unit("port", {30.0f, 0.0f, 100.0f}, UnitBehaviour::Enemy, UnitType::Destroyer, UnitNavigationSpace::Static);
    LoadLevel();
    EXPECT_EQ(Marker(enemy)._indicationImage->color(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(Marker(friendly)._indicationImage->color(), engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    // The name of the copy tells which of the three templates it was made from.
    EXPECT_EQ(Marker(enemy).gameObject()->name(), "_targetIcon(Clone)");
    EXPECT_EQ(Marker(boss).gameObject()->name(), "_bossTargetIcon(Clone)");
    EXPECT_EQ(Marker(port).gameObject()->name(), "_portTargetIcon(Clone)");

    // A charmed ship turns green with a flash.
    enemy->CoreGameUnit()->SetUnitBehaviour(UnitBehaviour::Friendly);
    // The colour changes within the call, with no frame stepped; the flash is checked after one.
    EXPECT_EQ(Marker(enemy)._indicationImage->color(), engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    hud.Step();
    EXPECT_TRUE(Marker(enemy)._flashParticle->activeSelf());
    hud.StepSeconds(0.6f);
    EXPECT_FALSE(Marker(enemy)._flashParticle->activeSelf());
}

TEST_F(Compass, AHitBlinksThreeTimesAndADestructionFadesTheMarkerOut) {
    TestGameUnit* ship = Unit("ship", {0.0f, 0.0f, 100.0f});
    TestGameUnit* other = Unit("other", {50.0f, 0.0f, 100.0f});
    LoadLevel();
    // The view subscribes to the signal's interface, while a concrete signal is fired here, hence
    // AbstractFire.
    hud.Bus().AbstractFire(Weapons::UnitHealthDamagedSignal(ship, Weapons::OwnerRef(), nullptr));
    // Out, in and out again (a yoyo of three 0.25 s fades), then shown.
    int dips = 0;
    bool low = false;
    // The frames have to outlast the whole blink, 3 * 0.25 = 0.75 s, for the final alpha to be
    // settled.
    for (int frame = 0; frame < 50; ++frame) {
        hud.Step();
        const bool nowLow = Alpha(ship) < 0.1f;
        // Counts only the step from visible to low, so several low frames in a row make one dip.
        // Out, in and out again reach the bottom twice.
        dips += nowLow && !low ? 1 : 0;
        low = nowLow;
    }
    EXPECT_EQ(dips, 2);
    EXPECT_FLOAT_EQ(Alpha(ship), 1.0f) << "shown again at the end";
    EXPECT_FLOAT_EQ(Alpha(other), 1.0f) << "only the hit unit's marker";

    // Taken while the unit still has an entry, because IndicatorOf returns null right after the
    // destruction. The marker object itself lives on through its fade.
    CompassIndicatorView& marker = Marker(ship);
    hud.Bus().AbstractFire(Weapons::UnitDestroyedSignal(ship, Weapons::OwnerRef(), nullptr));
    EXPECT_EQ(compass->IndicatorOf(ship->CoreGameUnit()), nullptr);
    // The entry goes at once, without waiting for the fade; the one left belongs to the other
    // ship.
    EXPECT_EQ(compass->TargetCount(), 1u);
    EXPECT_TRUE(marker.IsDestroyed());
    hud.Step();
    EXPECT_TRUE(marker._flashParticle->activeSelf());
    hud.StepSeconds(0.4f);
    // Sampled part-way through the exit, while the marker is still on; 0.2 s later it has switched
    // itself off.
    EXPECT_GT(marker.transform()->localScale().x, 1.0f) << "it swells as it fades";
    hud.StepSeconds(0.2f);
    EXPECT_FALSE(marker.gameObject()->activeSelf());

    // A unit that leaves the registry goes the same way.
    CompassIndicatorView& second = Marker(other);
    // No destruction signal this time: the registry's despawn stream alone has to remove the
    // marker.
    Units().RemoveUnit(other->CoreGameUnit());
    EXPECT_EQ(compass->TargetCount(), 0u);
    hud.StepSeconds(0.6f);
    EXPECT_FALSE(second.gameObject()->activeSelf());
}

TEST_F(Compass, LaterSpawnsGetOneMarkerEachAndATakenDownLevelLeavesNone) {
    Unit("first", {0.0f, 0.0f, 100.0f});
    LoadLevel();
    TestGameUnit* late = Unit("late", {0.0f, 0.0f, 200.0f});
    EXPECT_NE(compass->IndicatorOf(late->CoreGameUnit()), nullptr);
    // Announces the unit a second time by hand, since AddUnit has already done so.
    Units().OnUnitSpawned().SafeInvoke(late->CoreGameUnit());
    EXPECT_EQ(compass->TargetCount(), 2u) << "a unit already on the compass gets no second marker";
    // A second level load listens to spawns no more than once.
    LoadLevel();
    // The third unit is announced twice as well, by AddUnit and by this call, yet adds one entry:
    // 2 + 1 = 3.
    Units().OnUnitSpawned().SafeInvoke(Unit("third", {0.0f, 0.0f, 300.0f})->CoreGameUnit());
    EXPECT_EQ(compass->TargetCount(), 3u);

    // The level is taken down: its units go with no signal of their own.
    for (CoreGameUnit* unit : Units().AllUnits()) {
        // Destroying the objects leaves the compass with dead refs, the case DropVanishedTargets
        // handles in the steps that follow.
        engine::Object::Destroy(unit->gameObject());
    }
    Units().RemoveAllUnits();
    hud.Step(2);
    TestGameUnit* next = Unit("next level", {0.0f, 0.0f, 100.0f});
    LoadLevel();
    EXPECT_EQ(compass->TargetCount(), 1u);
    EXPECT_NE(compass->IndicatorOf(next->CoreGameUnit()), nullptr);
    hud.Step();
    // The templates are not counted, as they sit under the view's root and not in the container.
    EXPECT_EQ(compass->_compassContainer->childCount(), 1) << "the last level's markers went with its units";
}

TEST_F(Compass, ThermalVisionSkinsTheStripUntilTheNextLevelLoadWhichKeepsTheTint) {
    LoadLevel();
    engine::RawImage& strip = *compass->_compassImage;
    EXPECT_EQ(strip.textureName(), "CompassStrip");
    const engine::Color untinted = strip.color();
    // Another booster must leave the strip alone.
    hud.ApplyBooster(BoosterType::Armor);
    EXPECT_EQ(strip.textureName(), "CompassStrip");
    hud.ApplyBooster(BoosterType::ThermalVision);
    EXPECT_EQ(strip.textureName(), "CompassStripThermal");
    EXPECT_EQ(strip.color(), compass->_colorTemplates[0]);
    // Makes sure the tint really differs from the starting colour; otherwise the checks for it
    // would pass without any change.
    EXPECT_NE(strip.color(), untinted);
    LoadLevel();
    EXPECT_EQ(strip.textureName(), "CompassStrip");
    EXPECT_EQ(strip.color(), compass->_colorTemplates[0]) << "the tint stays";

    compass->SetupCompassColor(-1);
    // There is one template, so 7 is past the end just as -1 is before the start; both calls must
    // be ignored.
    compass->SetupCompassColor(7);
    EXPECT_EQ(strip.color(), compass->_colorTemplates[0]) << "no such template";
}

} // namespace
} // namespace Game::Core::UI::CompassView_test
