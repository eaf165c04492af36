/*
 * Drives particle systems through a running engine in frames of 0.1 s and checks particle counts
 * and play states after each stretch. System sets up an object and activates it, and Frames moves
 * time on. The expected counts follow from the rates, lifetimes and elapsed frames, so changing
 * the frame length or the module defaults changes them.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::ParticleSystem_test {
namespace {

class Particles : public ::testing::Test {
protected:
    // A system set up while inactive, so playOnAwake acts on the settings.
    ParticleSystem* System(const char* name, void (*setup)(ParticleSystem&), Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->SetActive(false);
        auto* system = go->AddComponent<ParticleSystem>();
        setup(*system);
        go->SetActive(true);
        return system;
    }
    void Frames(int count) { engine.Run(count, 0.1f); }

    // Built with the fixture, which GoogleTest makes anew for each test, so no systems carry over
    // from one test to the next.
    Engine engine;
};

TEST_F(Particles, ANonLoopingBurstLivesThenStops) {
    ParticleSystem* ps = System("Explosion", [](ParticleSystem& p) {
        p.main().loop = false;
        p.main().duration = 0.5f;
        p.main().startLifetime = 1.0f;
        // With no rate over time, the burst alone accounts for the count.
        p.emission().rateOverTime = 0.0f;
        p.emission().bursts = {{0.0f, 20}};
    });
    EXPECT_TRUE(ps->isPlaying());
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 20);
    EXPECT_TRUE(ps->isEmitting());
    Frames(5);  // 0.6 s: the emission period is over
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_EQ(ps->particleCount(), 20);
    Frames(5);  // 1.1 s: every particle is gone, and so is the system
    // The burst came in the first frame and began to age in the second, so its 1 s runs out in the
    // eleventh.
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(Particles, StartDelayHoldsTheFirstEmission) {
    ParticleSystem* ps = System("Delayed", [](ParticleSystem& p) {
        p.main().startDelay = 0.5f;
        p.emission().rateOverTime = 10.0f;
    });
    // Four frames make 0.4 s, still inside the delay of 0.5 s.
    Frames(4);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
    Frames(2);  // 0.6 s: 0.1 s of emission at 10 per second
    EXPECT_EQ(ps->particleCount(), 1);
}

TEST_F(Particles, SwitchingEmissionOffLetsALoopingTrailRunDry) {
    ParticleSystem* ps = System("Trail", [](ParticleSystem& p) {
        p.main().startLifetime = 0.3f;
        p.emission().rateOverTime = 50.0f;
    });
    Frames(10);
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isEmitting());
    ps->emission().enabled = false;
    EXPECT_FALSE(ps->isEmitting());
    // These 0.4 s outlast the 0.3 s lifetime of the last particle emitted.
    Frames(4);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());  // a looping system plays on, empty
}

TEST_F(Particles, StopPauseAndChildren) {
    // Neither system plays on awake, so the child can start only through its parent's Play.
    ParticleSystem* parent = System("Effect", [](ParticleSystem& p) { p.main().playOnAwake = false; });
    ParticleSystem* child = System("Sparks", [](ParticleSystem& p) { p.main().playOnAwake = false; },
                                   parent->transform());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    Frames(3);
    const int count = parent->particleCount();
    // Three frames at the default 10 per second make one particle each.
    EXPECT_EQ(count, 3);
    parent->Pause();
    Frames(3);
    EXPECT_EQ(parent->particleCount(), count);
    EXPECT_TRUE(parent->isPaused());
    parent->Play();  // resumes
    Frames(1);
    // One frame adds one particle to those kept through the pause; a restart would not show here,
    // but a cleared list would.
    EXPECT_EQ(parent->particleCount(), count + 1);

    parent->Stop();  // stop emitting: what was emitted lives on
    EXPECT_FALSE(child->isPlaying());
    EXPECT_GT(child->particleCount(), 0);
    // Both systems are already stopped; a second Stop with the clearing behaviour still empties
    // them.
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(Particles, DisablingClearsAndReEnablingRestarts) {
    // The defaults play on awake and emit 10 per second with a 5 s lifetime, so one second gives
    // 10 and none has died yet.
    ParticleSystem* ps = System("Smoke", [](ParticleSystem&) {});
    Frames(10);
    EXPECT_EQ(ps->particleCount(), 10);
    ps->gameObject()->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    // Enabling calls Play again, which starts the cycle from zero.
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);
}

TEST_F(Particles, UnscaledSystemsRunWhileTheGameIsPaused) {
    ParticleSystem* scaled = System("Scaled", [](ParticleSystem&) {});
    ParticleSystem* unscaled = System("Unscaled", [](ParticleSystem& p) { p.main().useUnscaledTime = true; });
    // A time scale of zero makes the scaled step zero, on which Simulate returns at once. The
    // unscaled system goes on emitting one particle a frame.
    Time::SetTimeScale(0.0f);
    Frames(5);
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_EQ(unscaled->particleCount(), 5);
}

TEST_F(Particles, ATrailEmitsPerUnitItsObjectTravels) {
    ParticleSystem* wake = System("Wake", [](ParticleSystem& p) {
        p.emission().rateOverTime = 0.0f;
        p.emission().rateOverDistance = 2.0f;
        // Long enough that no particle dies during the test, so the count can only grow.
        p.main().startLifetime = 100.0f;
    });
    Frames(3);
    EXPECT_EQ(wake->particleCount(), 0) << "standing still";
    // From the origin this is a move of 5 units, the long side of a 3-4-5 triangle.
    wake->transform()->SetPosition({3.0f, 0.0f, 4.0f});
    Frames(1);
    EXPECT_EQ(wake->particleCount(), 10) << "5 units at 2 a unit";
    wake->transform()->SetPosition({3.0f, 0.0f, 4.25f});
    Frames(1);
    EXPECT_EQ(wake->particleCount(), 10) << "half a particle is carried";
    // Another quarter unit adds the second half, which completes one particle.
    wake->transform()->SetPosition({3.0f, 0.0f, 4.5f});
    Frames(1);
    EXPECT_EQ(wake->particleCount(), 11);
    wake->emission().enabled = false;
    // These 10 units would have made 20 particles with emission on.
    wake->transform()->SetPosition({3.0f, 0.0f, 14.5f});
    Frames(1);
    EXPECT_EQ(wake->particleCount(), 11) << "emission off";
}

} // namespace
} // namespace engine::ParticleSystem_test
