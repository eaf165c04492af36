/*
 * Exercises the precision cursor against a tutorial overlay with two ships, stepping the HUD by
 * hand and reading back the chosen target, the cross-hair's size and whether it is shown.
 * CursorRig builds the overlay first and the cursor second, because the cursor takes its two
 * targets from the overlay. Turning the camera, firing a signal or raising a ship's torpedo event
 * then drives the cursor, and the expectations follow from bearings in degrees and distances from
 * the camera.
 */
#include "game/battle/hud/tutorials/PrecisionCursorTutorial.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/hud/testing/TutorialRig.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/data/config/sections/precision/PrecisionConfiguration.h"
#include "kit/core/Log.h"

namespace Game::Core::PrecisionCursorTutorial_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::PrecisionConfiguration;
using Pellan::PellanKeltaIntegration::Load::PrecisionZoneData;
using Pellan::PellanKeltaIntegration::Load::UnitPrecisionZoneConfigurationData;
using Testing::TutorialRig;

// Missing leaves precision hits on but gives no zones, so it reaches the error path; PrecisionOff
// keeps the zones and switches the feature off instead.
enum class Zones { AtTheMiddle, Missing, PrecisionOff };

// The overlay's two ships at `bearing1` and `bearing2`, the overlay started
// and the cursor made beside it.
struct CursorRig {
    CursorRig(float bearing1, float bearing2, Zones zones = Zones::AtTheMiddle) {
        // The test ships have no unit of their own, so their type is None;
        // their weak point is the middle of the hull.
        if (zones != Zones::Missing) {
            UnitPrecisionZoneConfigurationData middle({PrecisionZoneData()});
            middle.UnitType = UnitType::None;
            configuration.GetDeserialized().UnitZoneConfigs = {middle};
        }
        configuration.PrecisionHitActive = zones != Zones::PrecisionOff;
        rig.Ship(bearing1);
        rig.Ship(bearing2);
        rig.Begin();
        // The cursor's object stays inactive while its links and configuration are set, so that
        // its start reads this configuration and not the mission's.
        engine::GameObject* object = engine::GameObject::Create("PrecisionCursor");
        object->SetActive(false);
        object->transform()->SetParent(rig.overlay->transform());
        cursor = object->AddComponent<PrecisionCursorTutorial>();
        engine::GameObject* root = engine::GameObject::Create("Cursor");
        // Held apart from the component, since one test has the cursor remove itself and the raw
        // pointer can't be used to reach the root after that.
        cursorRoot = root;
        engine::GameObject* image = engine::GameObject::Create("CrossHair");
        cursor->_cursor = root->AddComponent<engine::RectTransform>();
        cursor->_cursorChild = image->AddComponent<engine::RectTransform>();
        image->transform()->SetParent(root->transform());
        cursor->UsePrecisionConfiguration(configuration);
        object->SetActive(true);
        // The cursor's start and first updates run here, so a test sees it already settled on a
        // target.
        rig.hud.Step(2);
    }
    bool CursorShown() const { return cursorRoot->activeSelf(); }
    float CrossHairSide() const { return cursor->_cursorChild->sizeDelta().x; }

    // Declared before the rig and so destroyed after it: the cursor keeps this object's address,
    // which has to outlast the scene.
    PrecisionConfiguration configuration;
    TutorialRig rig;
    PrecisionCursorTutorial* cursor = nullptr;
    engine::Ref<engine::GameObject> cursorRoot;
};

// At 0 and -75 degrees with the camera facing 0, the overlay makes the ship straight ahead its
// first target. The expected side is 40 * 360 / 400 = 36.
TEST(PrecisionCursorTutorial, StartsShownOnTheFirstTargetsWeakPointSizedByItsDistanceFromTheCamera) {
    CursorRig cursor(0.0f, -75.0f);
    Units::Ship* first = cursor.rig.overlay->ShipTarget1();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(cursor.CursorShown());
    EXPECT_TRUE(cursor.cursor->CrossHairEnabled());
    EXPECT_EQ(cursor.cursor->CurrentTarget(), first);
    // The camera is at the origin, the first ship 400 ahead.
    EXPECT_NEAR(cursor.CrossHairSide(), PrecisionCursorTutorial::CursorSize * 360.0f / 400.0f, 0.5f);
}

// The cross-hair is to match the weak point's look on screen, so it is
// measured from the camera: with the camera 400 behind the origin the first
// ship is 800 away, and its size halves. Measured from the origin it would
// not change.
TEST(PrecisionCursorTutorial, TheCrossHairSizeFollowsTheDistanceFromTheCameraNotFromTheOrigin) {
    CursorRig cursor(0.0f, -75.0f);
    cursor.rig.camera->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, -400.0f));
    // Called directly, so the new camera position counts without another frame. The expected side
    // is 40 * 360 / 800 = 18.
    cursor.cursor->SetCursorSize(cursor.rig.overlay->ShipTarget1()->transform()->position());
    EXPECT_NEAR(cursor.CrossHairSide(), PrecisionCursorTutorial::CursorSize * 360.0f / 800.0f, 0.5f);
}

TEST(PrecisionCursorTutorial, FollowsTheTargetNearerTheScreensCentreAndTheSecondOnATie) {
    struct Case {
        const char* name;
        float bearing1;
        float bearing2;
        float yaw;
        // The overlay's numbering of the ships, not the order in which the rig made them.
        int expected; // 1 or 2
    };
    // A yaw of 325 is -35 degrees, which leaves the second ship 5 degrees from the centre and the
    // first one 35. In the last case both are 20 degrees off, and the tie goes to the second
    // target.
    const Case cases[] = {
        {"looking at the first", 0.0f, -40.0f, 0.0f, 1},
        {"turned to the second", 0.0f, -40.0f, 325.0f, 2},
        {"both as far from the centre", 20.0f, -20.0f, 0.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CursorRig cursor(c.bearing1, c.bearing2);
        cursor.rig.Yaw(c.yaw);
        Units::Ship* expected =
            c.expected == 1 ? cursor.rig.overlay->ShipTarget1() : cursor.rig.overlay->ShipTarget2();
        EXPECT_EQ(cursor.cursor->GetNearestShipTransform(), expected);
        EXPECT_EQ(cursor.cursor->CurrentTarget(), expected);
    }
}

TEST(PrecisionCursorTutorial, AWeakPointBehindTheCameraSendsTheCursorOffScreenInsteadOfMirroringIt) {
    CursorRig cursor(0.0f, -75.0f);
    // The two points mirror each other through the camera at the origin. Since 30 / 400 equals -30
    // / -400, a plain perspective divide would put both at the same screen x, and only the sign of
    // z would tell them apart.
    const engine::Vector3 ahead(30.0f, 0.0f, 400.0f);
    const engine::Vector3 behind(-30.0f, 0.0f, -400.0f);
    const engine::Vector3 front = PrecisionCursorTutorial::WorldToScreenPointProjected(*cursor.rig.camera, ahead);
    const engine::Vector3 back = PrecisionCursorTutorial::WorldToScreenPointProjected(*cursor.rig.camera, behind);
    EXPECT_GT(front.z, 0.0f);
    EXPECT_LT(front.x, static_cast<float>(cursor.rig.camera->pixelWidth()));
    EXPECT_LT(back.z, 0.0f);
    // A wide margin of 100 screen widths, so the cursor's own size can't bring any part of it back
    // into view.
    EXPECT_GT(std::fabs(back.x), 100.0f * static_cast<float>(cursor.rig.camera->pixelWidth()));
}

// After a hit the cross-hair shrinks away and comes back on the other target
// only once that one is on screen; either target may be hit first.
TEST(PrecisionCursorTutorial, AfterAHitItWaitsForTheOtherTargetToComeOnScreen) {
    for (const bool firstHitFirst : {true, false}) {
        SCOPED_TRACE(firstHitFirst ? "the first target hit first" : "the second target hit first");
        CursorRig cursor(0.0f, -60.0f);
        Units::Ship* first = cursor.rig.overlay->ShipTarget1();
        Units::Ship* second = cursor.rig.overlay->ShipTarget2();
        Units::Ship* hit = firstHitFirst ? first : second;
        Units::Ship* other = firstHitFirst ? second : first;
        // Turned 70 degrees past the other target, which is off screen.
        cursor.rig.Yaw(firstHitFirst ? 10.0f : 70.0f);
        // Other listeners may be on the same event, so the test compares with the count before the
        // hit instead of expecting zero.
        const size_t listeners = hit->HitByTorpedo().HandlerCount();
        hit->HitByTorpedo().SafeInvoke(hit);
        cursor.rig.hud.Step();
        EXPECT_EQ(hit->HitByTorpedo().HandlerCount(), listeners - 1) << "the cursor stops listening to the hit ship";
        EXPECT_FALSE(cursor.cursor->CrossHairEnabled());
        // One second outlasts the hide delay and animation, 0.5 + 0.25 = 0.75 seconds, so the
        // scale has reached zero by the check below.
        cursor.rig.hud.StepSeconds(1.0f);
        EXPECT_FALSE(cursor.cursor->CrossHairEnabled()) << "the other target is not on screen yet";
        EXPECT_NEAR(cursor.cursor->_cursorChild->localScale().x, 0.0f, 1e-3f);
        // 300 degrees is -60, straight at the second ship; 0 faces the first.
        cursor.rig.Yaw(firstHitFirst ? 300.0f : 0.0f);
        EXPECT_TRUE(cursor.cursor->CrossHairEnabled());
        EXPECT_TRUE(cursor.CursorShown());
        // Longer than the show delay and animation together, 0.75 + 0.5 = 1.25 seconds, so the
        // scale is back at one.
        cursor.rig.hud.StepSeconds(1.5f);
        EXPECT_NEAR(cursor.cursor->_cursorChild->localScale().x, 1.0f, 1e-3f);
        const engine::Vector3 onScreen = cursor.rig.camera->WorldToScreenPoint(other->transform()->position());
        EXPECT_NEAR(cursor.cursor->_cursor->position().x, onScreen.x, 1.0f) << "the cursor follows the other target";
    }
}

TEST(PrecisionCursorTutorial, AKillCameraEndsTheCursor) {
    CursorRig cursor(0.0f, -75.0f);
    // The signal's arguments are null because the cursor has to react to the request itself,
    // whatever it carries.
    cursor.rig.hud.Bus().Fire(CoreSignals::KillCamRequestSignal(nullptr, nullptr));
    cursor.rig.hud.Step();
    EXPECT_FALSE(cursor.cursor->gameObject()->activeSelf());
}

TEST(PrecisionCursorTutorial, WithPrecisionHitsOffItRemovesItself) {
    CursorRig cursor(0.0f, -75.0f, Zones::PrecisionOff);
    // Looked up through the overlay, because the rig's pointer may refer to a component that has
    // been removed.
    EXPECT_EQ(cursor.rig.overlay->GetComponentInChildren<PrecisionCursorTutorial>(true), nullptr);
    EXPECT_FALSE(cursor.CursorShown());
}

TEST(PrecisionCursorTutorial, ATargetWithoutZonesLogsAnErrorAndTheCursorStaysHidden) {
    // The capture has to exist before the rig, whose constructor already runs the frames in which
    // the error is logged.
    kit::LogCapture log;
    CursorRig cursor(0.0f, -75.0f, Zones::Missing);
    EXPECT_TRUE(log.Contains(PrecisionCursorTutorial::MissingZonesMessage));
    EXPECT_FALSE(cursor.CursorShown());
}

} // namespace
} // namespace Game::Core::PrecisionCursorTutorial_test
