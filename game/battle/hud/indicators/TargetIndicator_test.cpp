/*
 * Drives the arrows against a rigged mission: ships are placed around a camera at the origin,
 * listed as targets, and after a step the arrows' active flags are read back as one word. The
 * fixture builds the rig first, then the indicator, then starts play. Target lists live with the
 * engine, so a case reaches them through it and not through the indicator. Beyond direction, the
 * cases cover the difference between a missing and an empty list, the delay after a level start,
 * and the camera's angle check.
 */
#include "game/battle/hud/indicators/TargetIndicator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/hud/indicators/TargetIndicatorTargets.h"
#include "game/battle/hud/testing/HudRig.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/weapons/testing/TestGameUnit.h"

namespace TargetIndicator_test {

namespace {

using Game::Units::UnitBehaviour;
using Game::Units::UnitNavigationSpace;
using Game::Weapons::Testing::TestGameUnit;

constexpr float Pi = 3.14159265f;

// The arrows on a mission's HUD canvas, the mission camera at the origin
// looking along +z, the player's gun camera live (its lens gives the view).
class Arrows : public ::testing::Test {
protected:
    void SetUp() override {
        hud.Start();
        hud.MissionCamera();
        indicator = TargetIndicator::Create(hud.canvas->transform());
        hud.Play();
        hud.Step();
    }
    Game::Units::UnitsContainer& Units() { return hud.rig.mission->Resolve<Game::Units::UnitsContainer>(); }
    // An enemy ship `degrees` to the right of the view, `distance` away.
    TestGameUnit* Ship(float degrees, float distance) {
        TestGameUnit* unit = Game::Weapons::Testing::MakeTestUnit("Ship" + std::to_string(ships++), 100);
        unit->CoreGameUnit()->SetAuthoredValues(Game::UnitType::Tanker, UnitBehaviour::Enemy,
                                                UnitNavigationSpace::Naval, false);
        // The angle runs clockwise from +z: 0 degrees is straight ahead, 90 gives about (distance,
        // 0, 0) on the right, and a negative angle falls on the left.
        const float radians = degrees * Pi / 180.0f;
        unit->transform()->SetPosition(engine::Vector3(std::sin(radians), 0.0f, std::cos(radians)) * distance);
        Units().AddUnit(unit->CoreGameUnit());
        return unit;
    }
    void PointAt(const std::vector<TestGameUnit*>& listed) {
        std::vector<engine::Ref<engine::GameObject>> objects;
        for (TestGameUnit* unit : listed) {
            objects.emplace_back(unit->gameObject());
        }
        TargetIndicator::Targets(hud.rig.engine).Set(objects);
        // Without a level start the indicator's own start has switched it off, so it is switched
        // on here for its update to run.
        indicator->SetEnabled(true);
        hud.Step();
    }
    std::string Shown() {
        const bool left = indicator->arrowL->activeSelf();
        const bool right = indicator->arrowR->activeSelf();
        // "both" is kept apart so that two lit arrows fail a case rather than pass as one side.
        return left && right ? "both" : left ? "left" : right ? "right" : "none";
    }

    Game::Core::UI::Testing::HudRig hud;
    TargetIndicator* indicator = nullptr;
    int ships = 0;
};

TEST_F(Arrows, TheArrowPointsToTheNearestShipUnlessAnyShipIsNearTheMiddle) {
    Game::VirtualCamera* live = hud.rig.mission->Resolve<Game::VirtualCameraController>().ActiveCamera();
    ASSERT_NE(live, nullptr) << "the gun's camera gives the lens";
    // Near the middle: within 0.3 of the lens's field of view either side.
    const float inView = live->VCam()->lens.fieldOfView * 0.3f;
    struct Case {
        const char* name;
        std::vector<std::pair<float, float>> ships; // degrees, metres, in list order
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"one to the left", {{-60.0f, 300.0f}}, "left"},
        {"one to the right", {{60.0f, 300.0f}}, "right"},
        {"behind on the right", {{170.0f, 300.0f}}, "right"},
        {"the nearer of two", {{-70.0f, 500.0f}, {80.0f, 200.0f}}, "right"},
        {"just outside the middle", {{inView + 1.0f, 300.0f}}, "right"},
        // The ship in the middle is examined first, the others after it:
        // each examined ship has its say, not only the last.
        {"one central among several", {{2.0f, 900.0f}, {-120.0f, 200.0f}, {100.0f, 250.0f}}, "none"},
        {"one central listed last", {{-120.0f, 200.0f}, {100.0f, 250.0f}, {-inView + 1.0f, 900.0f}}, "none"},
    };
    for (const Case& c : cases) {
        std::vector<TestGameUnit*> listed;
        for (const auto& [degrees, distance] : c.ships) {
            listed.push_back(Ship(degrees, distance));
        }
        // Both arrows start each case dark, so an arrow lit by the case before can't pass for this
        // one's result.
        indicator->arrowL->SetActive(false);
        indicator->arrowR->SetActive(false);
        PointAt(listed);
        EXPECT_EQ(Shown(), c.shown) << c.name;
        // Without a ship near the middle an arrow shows, so the flag must be true exactly in the
        // "none" cases.
        EXPECT_EQ(indicator->TargetVisible(), std::string(c.shown) == "none") << c.name;
    }
}

TEST_F(Arrows, NoListHidesThemAnEmptyListKeepsThemAndGoneShipsAreSkipped) {
    TestGameUnit* left = Ship(-50.0f, 300.0f);
    PointAt({left});
    EXPECT_EQ(Shown(), "left");

    // Clear leaves present true with no objects, which is a different state from a list never
    // given.
    TargetIndicator::Targets(hud.rig.engine).Clear();
    hud.Step();
    EXPECT_EQ(Shown(), "left") << "an emptied list leaves them as they were";

    TestGameUnit* right = Ship(50.0f, 400.0f);
    PointAt({left, right});
    // The left ship is nearer, 300 against 400, so the right arrow can only win if the destroyed
    // one is passed over.
    engine::Object::Destroy(left->gameObject());
    hud.Step(2);
    EXPECT_EQ(Shown(), "right") << "the sunk ship's object is gone";

    // A fresh service has present false, the state before a level hands over its ships.
    TargetIndicator::Targets(hud.rig.engine) = TargetIndicatorTargets(hud.rig.engine);
    hud.Step();
    EXPECT_EQ(Shown(), "none") << "no list at all";
}

TEST_F(Arrows, DormantUntilALevelStartsThenFedTheLevelsShipsASecondLater) {
    // A second indicator, made before any level start: its own start
    // switches it off.
    TargetIndicator* dormant = TargetIndicator::Create(hud.canvas->transform());
    hud.Step();
    EXPECT_FALSE(dormant->enabled());

    Ship(-40.0f, 300.0f);
    hud.rig.StartLevel(*hud.mission);
    EXPECT_TRUE(dormant->enabled());
    EXPECT_TRUE(indicator->enabled());
    // 0.9 s falls short of the 1 s InitializeDelay; the further 0.2 s makes 1.1 s and passes it.
    hud.StepSeconds(0.9f);
    EXPECT_TRUE(TargetIndicator::Targets(hud.rig.engine).objects.empty()) << "not yet";
    hud.StepSeconds(0.2f);
    EXPECT_EQ(TargetIndicator::Targets(hud.rig.engine).objects.size(), 1u);
    EXPECT_TRUE(dormant->arrowL->activeSelf());
}

TEST_F(Arrows, InViewOfTheCameraWithinFiftyDegrees) {
    const struct {
        float degrees;
        bool visible;
    } cases[] = {{0.0f, true}, {49.0f, true}, {-49.0f, true}, {51.0f, false}, {180.0f, false}};
    // 49 and 51 degrees bracket the 50 degree limit on the right, and -49 shows that the left side
    // counts alike.
    for (const auto& c : cases) {
        EXPECT_EQ(indicator->IsVisibleByCamera(Ship(c.degrees, 300.0f)->gameObject()), c.visible) << c.degrees;
    }
    EXPECT_FALSE(indicator->IsVisibleByCamera(nullptr));
}

} // namespace

} // namespace TargetIndicator_test
