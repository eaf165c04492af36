/*
 * Checks the compass against a real overlay with two ships, raising the ships' hit events directly
 * instead of flying torpedoes. The compass is made after Begin and then given two frames, in which
 * it starts and subscribes to the targets.
 */
#include "game/battle/hud/tutorials/TutorialCompass.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/battle/hud/testing/TutorialRig.h"
#include "game/battle/units/kinds/Ship.h"
#include "kit/core/Log.h"

namespace Game::Core::TutorialCompass_test {
namespace {

using Testing::TutorialRig;

constexpr float HintSeconds = 2.0f;

// The links are filled in after AddComponent but before the caller steps a frame, because the
// component's Start reads them. A null `tutorial` gives a compass without its link.
TutorialCompass* MakeCompass(TutorialCanvas* tutorial) {
    engine::GameObject* object = engine::GameObject::Create("TutorialCompass");
    auto* compass = object->AddComponent<TutorialCompass>();
    compass->_tutorial = tutorial;
    compass->_hint = engine::GameObject::Create("CompassHint");
    compass->_hintDuration = HintSeconds;
    return compass;
}

// The hint comes once, after the first hit on either target, and goes after
// its time.
TEST(TutorialCompass, TheFirstTorpedoHitOnEitherTargetShowsTheHintOnceForItsTime) {
    for (const bool firstTargetFirst : {true, false}) {
        SCOPED_TRACE(firstTargetFirst ? "the first target hit first" : "the second target hit first");
        TutorialRig rig;
        rig.Ship(0.0f);
        rig.Ship(-75.0f);
        rig.Begin();
        TutorialCompass* compass = MakeCompass(rig.overlay);
        rig.hud.Step(2);
        EXPECT_FALSE(compass->_hint->activeSelf());
        Units::Ship* first = firstTargetFirst ? rig.overlay->ShipTarget1() : rig.overlay->ShipTarget2();
        Units::Ship* other = firstTargetFirst ? rig.overlay->ShipTarget2() : rig.overlay->ShipTarget1();
        // Both events have lost their handler after this, also that of the ship not hit, which is
        // why the later hits show nothing and both counts end at 0.
        first->HitByTorpedo().SafeInvoke(first);
        EXPECT_TRUE(compass->_hint->activeSelf());
        rig.hud.StepSeconds(HintSeconds + 0.1f);
        EXPECT_FALSE(compass->_hint->activeSelf());
        other->HitByTorpedo().SafeInvoke(other);
        first->HitByTorpedo().SafeInvoke(first);
        EXPECT_FALSE(compass->_hint->activeSelf()) << "a later hit shows nothing";
        EXPECT_EQ(first->HitByTorpedo().HandlerCount(), 0u);
        EXPECT_EQ(other->HitByTorpedo().HandlerCount(), 0u);
    }
}

TEST(TutorialCompass, AShipGoneBeforeAnyHitLeavesTheCompassSafeToDestroy) {
    TutorialRig rig;
    rig.Ship(0.0f);
    rig.Ship(-75.0f);
    rig.Begin();
    TutorialCompass* compass = MakeCompass(rig.overlay);
    rig.hud.Step(2);
    // The ship's event goes with the ship, so the compass, destroyed next, must skip this target
    // when it removes its listeners and still release the other. Reaching the end without a crash
    // is the whole check.
    engine::Object::DestroyImmediate(rig.overlay->ShipTarget1()->gameObject());
    rig.hud.Step();
    engine::Object::DestroyImmediate(compass->gameObject());
    rig.hud.Step();
    SUCCEED();
}

TEST(TutorialCompass, WithoutItsTutorialLinkItWarnsAndShowsNothing) {
    TutorialRig rig;
    rig.Ship(0.0f);
    rig.Ship(-75.0f);
    rig.Begin();
    // Capturing starts before the compass exists, as the warning is logged from its Start.
    kit::LogCapture log;
    TutorialCompass* compass = MakeCompass(nullptr);
    rig.hud.Step(2);
    EXPECT_TRUE(log.Contains(TutorialCompass::MissingTutorialWarning));
    rig.overlay->ShipTarget1()->HitByTorpedo().SafeInvoke(rig.overlay->ShipTarget1());
    EXPECT_FALSE(compass->_hint->activeSelf());
}

} // namespace
} // namespace Game::Core::TutorialCompass_test
