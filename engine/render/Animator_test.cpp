/*
 * Runs animators and legacy animations in a real engine with fixed steps of 0.1 s, so that frame
 * counts translate directly into seconds. A small controller built in code drives most cases, and
 * a component that records events with their frame number shows when clips call out. Checks read
 * the state between runs, which separates what happens at once from what waits for the next
 * update.
 */
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Animation.h"
#include "engine/scene/GameObject.h"
#include "kit/core/Log.h"

namespace engine::Animator_test {
namespace {

// Keeps every animation event its object receives, with the frame.
class EventLog : public MonoBehaviour, public IAnimationEventReceiver {
public:
    // The frame number after the "@" lets a test check both the order and the timing of events.
    std::vector<std::string> heard;
    void OnAnimationEvent(const AnimationEvent& event) override {
        heard.push_back(event.functionName + "@" + std::to_string(Time::frameCount()));
    }
};

// A paratrooper: falls until "Land", lands (0.5 s) and stands; "Death" from
// anywhere.
AnimatorController* Paratrooper() {
    // Fall is added first and no default is named, so it is the starting state. No layer is added
    // by hand either; the first AddState creates "Base Layer", the name the path check relies on.
    auto* c = AnimatorController::Create("Paratrooper");
    c->AddParameter("Land", AnimatorControllerParameterType::Trigger);
    c->AddParameter("Death", AnimatorControllerParameterType::Trigger);
    c->AddParameter("Speed", AnimatorControllerParameterType::Float);
    c->AddState("Fall", 1.0f, true);
    c->AddState("Landing", 0.5f, false);
    c->AddState("Stand", 2.0f, true);
    c->AddState("Dead", 1.0f, false);
    c->AddTransition("Fall", "Landing", {{AnimatorConditionMode::If, "Land"}});
    c->AddExitTransition("Landing", "Stand", 1.0f);
    c->AddAnyStateTransition("Dead", {{AnimatorConditionMode::If, "Death"}});
    return c;
}

class Animators : public ::testing::Test {
protected:
    Animator* Make() {
        // Each call builds its own controller, so tests share no states or parameters.
        auto* animator = GameObject::Create("Trooper")->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(Paratrooper());
        return animator;
    }
    void Frames(int count) { engine.Run(count, 0.1f); }
    Engine engine;
};

TEST_F(Animators, TriggersAndExitTimesMoveThroughTheStates) {
    Animator* a = Make();
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Fall"));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Fall"));
    // 15 steps of 0.1 s make 1.5 s in a state of 1 s.
    Frames(15);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f, 1e-4f);  // looping counts on

    a->SetTrigger("Land");
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Fall"));  // taken on the next update
    Frames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Landing"));
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // Landing was entered at time 0, so four steps reach 0.4 s of 0.5 s, or 0.8, short of the exit
    // time.
    Frames(4);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Landing"));
    Frames(1);  // normalised time reaches 1
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Stand"));

    a->SetTrigger("Land");  // nothing listens in Stand; the trigger waits
    // Stand has no transitions of its own, so only the any-state one can fire. Land, though raised
    // first, has no effect here.
    a->SetTrigger("Death");
    Frames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Dead"));
}

TEST_F(Animators, PlayTakesEffectAtOnceAndUnscaledTimeIgnoresThePause) {
    Animator* a = Make();
    a->updateMode = AnimatorUpdateMode::UnscaledTime;
    // Names both the layer and the time, so Landing starts at exactly 0 without waiting for an
    // update.
    a->Play("Landing", 0, 0.0f);
    const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Landing"));
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    Time::SetTimeScale(0.0f);
    Frames(2);
    // Two unscaled steps give 0.2 s of 0.5 s, or 0.4, although game time stands still.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);

    a->updateMode = AnimatorUpdateMode::Normal;
    // Back on scaled time the steps are 0 s long, so the value must not move.
    Frames(2);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);
}

TEST_F(Animators, ReEnablingStartsOverUnlessToldToKeepState) {
    Animator* a = Make();
    // Also binds the animator, so the re-enable below has a value to carry over.
    a->SetFloat("Speed", 3.0f);
    a->Play("Stand");
    // The first half switches the whole object off and on, the second half only the component;
    // both must lead to OnEnable.
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Fall"));
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 3.0f);

    a->keepAnimatorStateOnDisable = true;
    a->Play("Stand");
    a->SetEnabled(false);
    a->SetEnabled(true);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Stand"));
}

TEST_F(Animators, UnknownParametersAndStatesAreLogged) {
    Animator* a = Make();
    kit::LogCapture log;
    a->SetTrigger("Jump");
    a->SetBool("Land", true);  // a trigger, not a bool
    a->Play("Swim");
    EXPECT_TRUE(log.Contains(kit::LogLevel::Warning, "Parameter 'Jump' does not exist."));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Warning, "Parameter 'Land' is not of type Bool."));
    // One warning each for Jump, the mistyped Land and Swim; the state queries below add none.
    EXPECT_EQ(log.Count(kit::LogLevel::Warning), 3u);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Fall"));
    EXPECT_TRUE(a->HasState(0, Animator::StringToHash("Dead")));
    EXPECT_FALSE(a->HasState(0, Animator::StringToHash("Swim")));
}

TEST_F(Animators, StateClipsSendTheirEventsToTheObject) {
    AnimationClip* hit = AnimationClip::Create("Strike", 1.0f, WrapMode::Loop);
    // Lies between two steps, so the event is passed in the middle of a move and not on its edge.
    hit->AddEvent({0.25f, "OnBombsHit"});
    auto* controller = AnimatorController::Create("Zeppelin");
    controller->AddState("Strike", hit);
    GameObject* go = GameObject::Create("Zeppelin");
    auto* log = go->AddComponent<EventLog>();
    go->AddComponent<Animator>()->SetRuntimeAnimatorController(controller);
    engine.Run(25, 0.1f);
    // Frame 3 moves the clip from 0.2 to 0.3 s and passes 0.25. The time grows on through the
    // loops, so 1.25 and 2.25 s follow in frames 13 and 23, and 25 frames end at 2.5 s.
    EXPECT_EQ(log->heard, (std::vector<std::string>{"OnBombsHit@3", "OnBombsHit@13", "OnBombsHit@23"}));
}

TEST(LegacyAnimation, PlaysClipsWithTimedEventsAndStopsAtTheEnd) {
    Engine engine;
    AnimationClip* fire = AnimationClip::Create("fire", 0.4f, WrapMode::Once);
    fire->AddEvent({0.0f, "Muzzle"});
    fire->AddEvent({0.3f, "Eject"});
    GameObject* go = GameObject::Create("AaGun");
    // Kept inactive until the clip is assigned, since enabling is what starts playback.
    go->SetActive(false);
    auto* log = go->AddComponent<EventLog>();
    auto* animation = go->AddComponent<Animation>();
    animation->clip = fire;
    go->SetActive(true);  // plays automatically when enabled
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_TRUE(animation->IsPlaying("fire"));
    engine.Run(3, 0.1f);
    // Muzzle sits at time 0 and is heard during activation, before the first frame runs; Eject at
    // 0.3 s comes with the third step.
    EXPECT_EQ(log->heard, (std::vector<std::string>{"Muzzle@0", "Eject@3"}));
    engine.Run(1, 0.1f);
    EXPECT_FALSE(animation->isPlaying());
    // The fourth step reaches the end at 0.4 s; a clip that plays once then stops and its time
    // returns to 0.
    EXPECT_FLOAT_EQ((*animation)["fire"]->time, 0.0f);

    // Rewind and play again for the next shot.
    animation->Rewind();
    EXPECT_TRUE(animation->Play());
    engine.Run(2, 0.1f);
    // Two steps give 0.2 s of 0.4 s.
    EXPECT_NEAR((*animation)["fire"]->normalizedTime(), 0.5f, 1e-4f);
    kit::LogCapture capture;
    EXPECT_FALSE(animation->Play("missing"));
    EXPECT_EQ(capture.Count(kit::LogLevel::Warning), 1u);
}

TEST(LegacyAnimation, ClampForeverHoldsTheLastFrame) {
    Engine engine;
    AnimationClip* open = AnimationClip::Create("hatch_anim_open", 0.2f, WrapMode::ClampForever);
    auto* animation = GameObject::Create("Hatch")->AddComponent<Animation>();
    animation->playAutomatically = false;
    animation->AddClip(open, "hatch_anim_open");
    animation->AddClip(AnimationClip::Create("hatch_anim_close", 0.2f), "hatch_anim_close");
    animation->Play("hatch_anim_open");
    // Runs 0.5 s, well past the clip's 0.2 s, to show that the time stays at the end and the clip
    // still counts as playing.
    engine.Run(5, 0.1f);
    EXPECT_TRUE(animation->IsPlaying("hatch_anim_open"));
    EXPECT_FLOAT_EQ((*animation)["hatch_anim_open"]->time, 0.2f);
    animation->Play("hatch_anim_close");
    // Starting another clip ends the held one, which would not end by itself.
    EXPECT_FALSE(animation->IsPlaying("hatch_anim_open"));
    EXPECT_EQ(animation->GetClipCount(), 2);
}

} // namespace
} // namespace engine::Animator_test
