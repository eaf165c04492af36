/*
 * Runs a transition on a real engine and animator, stepping sixtieths of a second, and counts how
 * often each completion fires. One test covers the normal end and Abort, the other an animator
 * that leaves the state early.
 */
#include "game/core/ui/AnimatorTransition.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/scene/GameObject.h"

namespace Lumarth::UIFramework::AnimatorTransition_test {
namespace {

constexpr float Dt = 1.0f / 60.0f;

struct AnimatorRig {
    // Declared first, so the engine exists before the objects below are created and is destroyed
    // after the other members.
    engine::Engine engine;
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    engine::Animator* animator = screen->AddComponent<engine::Animator>();
    AnimatorTransition* transition = screen->AddComponent<AnimatorTransition>();
    int opened = 0;
    int closed = 0;

    AnimatorRig() {
        engine::AnimatorController* controller = engine::AnimatorController::Create("Screen");
        controller->AddState("Idle", 1.0f, true);
        controller->AddState("Show", 0.5f);
        controller->AddState("Hide", 0.25f);
        animator->SetRuntimeAnimatorController(controller);
    }
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick(Dt);
        }
    }
};

TEST(AnimatorTransition, FinishesOnceTheStateHasPlayedInUnscaledTime) {
    AnimatorRig rig;
    // Stops scaled time, so the state can only advance through the unscaled mode Play sets.
    rig.engine.GetTime().timeScale = 0.0f;
    rig.transition->AnimateOpen(rig.screen->transform(), [&rig] { ++rig.opened; });
    EXPECT_EQ(rig.animator->updateMode, engine::AnimatorUpdateMode::UnscaledTime);
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
    // The frame the state's normalised time first passes 1 (0.5 s of a
    // 0.5 s state is about 30 frames) is the frame the wait ends.
    int pastEnd = 0;
    int finished = 0;
    // Forty frames are about 0.67 s, enough to pass the end of the 0.5 s state.
    for (int frame = 1; frame <= 40; ++frame) {
        rig.Frame();
        if (!pastEnd && rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime > 1.0f) {
            pastEnd = frame;
        }
        if (!finished && rig.opened == 1) {
            finished = frame;
        }
    }
    // Thirty steps reach a normalised time of about 1.0; rounding decides whether that already
    // counts as above 1, hence 30 or 31.
    EXPECT_GE(pastEnd, 30);
    EXPECT_LE(pastEnd, 31);
    EXPECT_EQ(finished, pastEnd);
    EXPECT_EQ(rig.opened, 1);
    EXPECT_FALSE(rig.transition->IsRunning());

    // The screen's Abort before its close must not run the opening again.
    rig.transition->Abort();
    rig.transition->AnimateClose(rig.screen->transform(), [&rig] { ++rig.closed; });
    EXPECT_EQ(rig.opened, 1);
    rig.transition->Abort();
    // The first Abort ran the closing callback; this one must find nothing left to run.
    rig.transition->Abort();
    EXPECT_EQ(rig.closed, 1);
    // Half a second, twice the length of "Hide", gives the aborted wait time to finish a second
    // time if it wrongly could.
    rig.Frame(30);
    EXPECT_EQ(rig.closed, 1);
}

TEST(AnimatorTransition, LeavingThePlayedStateEndsTheWait) {
    AnimatorRig rig;
    rig.transition->AnimateOpen(rig.screen->transform(), [&rig] { ++rig.opened; });
    // Three frames are 0.05 s, a tenth of "Show", so the completion below cannot come from the
    // state's end.
    rig.Frame(3);
    rig.animator->Play("Idle");
    rig.Frame(1);
    EXPECT_EQ(rig.opened, 1);
}

} // namespace
} // namespace Lumarth::UIFramework::AnimatorTransition_test
