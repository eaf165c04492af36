/*
 * Runs the level timers inside a real container, signal bus and engine clock, so countdowns
 * advance by simulated frames. The cases cover sharing by key, restarting and stopping, and the
 * two ways a timer returns to the pool. The handles the tests hold stay readable after a release,
 * which lets them check the reset and recognise a reused timer by its pointer.
 */
#include "game/battle/player/cooldowns/LevelCooldownHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/core/util/time/CooldownHandler.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Player::LevelCooldownHandler_test {
namespace {

using Weapons::OwnerRef;

constexpr float kStep = 0.1f;

// The mission signal is declared before the container starts, because the handler subscribes in
// its constructor only when it finds the signal declared.
class LevelTimers : public ::testing::Test {
protected:
    LevelTimers() {
        kit::SignalBusInstaller::Install(container);
        kit::DeclareSignal<MissionEndedSignal>(container);
        container.BindInterfacesAndSelfTo<LevelCooldownHandler>().AsSingle();
        container.Start();
        bus = &container.Resolve<kit::SignalBus>();
        timers = &container.Resolve<LevelCooldownHandler>();
    }

    // Turns seconds into whole frames. Adding 0.5 before the cast rounds to the nearest, so 1.5 s
    // gives 15 frames even if the float division lands just under 15.
    void Run(float seconds) { engine.Run(static_cast<int>(seconds / kStep + 0.5f), kStep); }

    // Declared before the container, so it is destroyed after it and the handler never outlives
    // the engine.
    engine::Engine engine;
    kit::DiContainer container{"Mission"};
    kit::SignalBus* bus = nullptr;
    LevelCooldownHandler* timers = nullptr;
    // Keys of both kinds: an object (a blueprint) and a name (an ability).
    int blueprint = 0;
    const OwnerRef gunKey = OwnerRef::Of(&blueprint);
};

TEST_F(LevelTimers, OneTimerPerKeyCountingDownInGameTime) {
    LevelCooldownHandler::Timer ram = timers->GetOrCreateCooldownHandler(OwnerRef::Named("Ram"));
    EXPECT_EQ(timers->GetOrCreateCooldownHandler(OwnerRef::Named("Ram")), ram) << "a name is one key";
    LevelCooldownHandler::Timer gun = timers->GetOrCreateCooldownHandler(gunKey);
    EXPECT_NE(gun, ram);
    LevelCooldownHandler::Timer found;
    EXPECT_TRUE(timers->TryGetCooldownHandler(gunKey, found));
    EXPECT_EQ(found, gun);
    // A failed lookup also overwrites the output, so the gun's timer from the call before does not
    // linger in it.
    EXPECT_FALSE(timers->TryGetCooldownHandler(OwnerRef::Named("Zeppelin"), found));
    EXPECT_EQ(found, nullptr);

    int finished = 0;
    kit::Disposable listening = gun->OnFinished.Subscribe([&finished](Core::CooldownHandler&) { ++finished; });
    timers->RunTimer(gunKey, 2.0f);
    EXPECT_TRUE(gun->IsTimerActive);
    EXPECT_DOUBLE_EQ(gun->RemainingTime, 2.0);
    Run(1.0f);
    const double remaining = gun->RemainingTime;
    EXPECT_GE(remaining, 1.0 - 1e-6);
    EXPECT_LE(remaining, 1.1 + 1e-6) << "ten frames of 0.1 s, the first perhaps not counted";
    // With a time scale of 0 the frames still run but game time stands still, so 50 frames must
    // leave the remaining time as it was.
    engine.GetTime().timeScale = 0.0f;
    Run(5.0f);
    EXPECT_DOUBLE_EQ(gun->RemainingTime, remaining) << "a paused game holds it";
    engine.GetTime().timeScale = 1.0f;
    // At most 1.1 s is left here, so 1.5 s is enough to finish even if the first frame does not
    // count.
    Run(1.5f);
    EXPECT_FALSE(gun->IsTimerActive);
    EXPECT_EQ(finished, 1);
    // The ram's timer was created but never run; the gun's countdown must not have touched it.
    EXPECT_FALSE(ram->IsTimerActive);
}

// Each case starts a 5 s countdown, lets 1 s pass and then interrupts it. Restarting counts as an
// abort whatever the new duration, so the 3 s case expects one abort too, but ends with a running
// timer.
TEST_F(LevelTimers, StartingOrStoppingWithNoTimeLeftAbortsARunningTimer) {
    struct Case {
        const char* name;
        float restart; // < 0: StopTimer instead
        bool runningAfter;
    };
    const Case cases[] = {{"run again at 0", 0.0f, false},
                          {"run again for less than nothing", -1.0f, false},
                          {"stopped", -2.0f, false},
                          {"run again for 3", 3.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelCooldownHandler::Timer gun = timers->GetOrCreateCooldownHandler(gunKey);
        int aborted = 0;
        kit::Disposable listening = gun->OnAborted.Subscribe([&aborted](Core::CooldownHandler&) { ++aborted; });
        timers->RunTimer(gunKey, 5.0f);
        Run(1.0f);
        // Exactly -2 selects StopTimer. The -1 case goes to RunTimer as a negative duration, which
        // stops the countdown just as 0 does.
        if (c.restart == -2.0f) {
            timers->StopTimer(gunKey);
        } else {
            timers->RunTimer(gunKey, c.restart);
        }
        EXPECT_EQ(aborted, 1);
        EXPECT_EQ(gun->IsTimerActive, c.runningAfter);
        EXPECT_DOUBLE_EQ(gun->RemainingTime, c.runningAfter ? c.restart : 0.0);
        // Leaves the timer idle for the next case, whose first RunTimer would otherwise abort it
        // and spoil the count.
        timers->StopTimer(gunKey);
    }
    // Stopping a key without a timer makes none.
    timers->StopTimer(OwnerRef::Named("Nobody"));
    // All four cases used the same key, so the table holds its single timer and the stop above
    // added nothing.
    EXPECT_EQ(timers->Count(), 1u);
}

// ReleaseHandler stops the timer before the pool strips its listeners, which is why the abort is
// still heard.
TEST_F(LevelTimers, AReleasedTimerIsStoppedAndServesTheNextKeyReset) {
    LevelCooldownHandler::Timer gun = timers->GetOrCreateCooldownHandler(gunKey);
    int aborted = 0;
    kit::Disposable listening = gun->OnAborted.Subscribe([&aborted](Core::CooldownHandler&) { ++aborted; });
    timers->RunTimer(gunKey, 5.0f);
    timers->ReleaseHandler(gunKey);
    EXPECT_EQ(aborted, 1);
    EXPECT_EQ(timers->Count(), 0u);
    // The key is already forgotten, so a second release returns early and does not put the timer
    // into the pool twice.
    timers->ReleaseHandler(gunKey);
    EXPECT_EQ(aborted, 1) << "a key without a timer";

    LevelCooldownHandler::Timer next = timers->GetOrCreateCooldownHandler(OwnerRef::Named("Ram"));
    // The same pointer shows that the timer was recycled rather than newly made.
    EXPECT_EQ(next, gun) << "from the pool";
    EXPECT_FALSE(next->IsTimerActive);
    EXPECT_DOUBLE_EQ(next->TotalTime, 0.0);
}

TEST_F(LevelTimers, TheMissionsEndResetsEveryTimerAndForgetsTheKeys) {
    LevelCooldownHandler::Timer gun = timers->GetOrCreateCooldownHandler(gunKey);
    LevelCooldownHandler::Timer ram = timers->GetOrCreateCooldownHandler(OwnerRef::Named("Ram"));
    timers->RunTimer(gunKey, 5.0f);
    timers->RunTimer(OwnerRef::Named("Ram"), 8.0f);
    Run(1.0f);
    bus->Fire(MissionEndedSignal());
    EXPECT_EQ(timers->Count(), 0u);
    // The local handles keep both timers alive after the table has let go of them, so their reset
    // state can be read.
    for (const auto& timer : {gun, ram}) {
        EXPECT_FALSE(timer->IsTimerActive);
        EXPECT_DOUBLE_EQ(timer->RemainingTime, 0.0);
        EXPECT_FALSE(timer->HasCountdown()) << "no tick is left running";
    }
    Run(1.0f);
    EXPECT_DOUBLE_EQ(gun->RemainingTime, 0.0);
    // The next mission draws the same timers again.
    LevelCooldownHandler::Timer again = timers->GetOrCreateCooldownHandler(gunKey);
    // Either timer will do: the order in which they went back follows the hash map's iteration and
    // is not fixed.
    EXPECT_TRUE(again == gun || again == ram);
}

// Whoever held a released timer hears nothing of its next user's countdown,
// and hears of the release first.
TEST_F(LevelTimers, AReleasedTimerComesBackWithoutTheListenersOfItsLastUser) {
    struct Case {
        const char* name;
        bool byMissionEnd;
    };
    // Both ways of releasing must behave alike, so the same checks run for each.
    for (const Case& c : {Case{"released", false}, Case{"at the mission's end", true}}) {
        SCOPED_TRACE(c.name);
        LevelCooldownHandler::Timer ram = timers->GetOrCreateCooldownHandler(OwnerRef::Named("Ram"));
        int heard = 0;
        kit::Disposable finished = ram->OnFinished.Subscribe([&heard](Core::CooldownHandler&) { ++heard; });
        kit::Disposable updated = ram->OnUpdate.Subscribe([&heard](double) { ++heard; });
        std::vector<std::string> released;
        kit::Disposable releases = timers->OnHandlerReleased.Subscribe(
            [&released, &ram](const OwnerRef& key, const LevelCooldownHandler::Timer& timer) {
                EXPECT_EQ(timer, ram);
                // Recorded while the release is being raised; the check below then proves one
                // notice per release, for the right key.
                released.push_back(key.Name());
            });
        if (c.byMissionEnd) {
            bus->Fire(MissionEndedSignal());
        } else {
            timers->ReleaseHandler(OwnerRef::Named("Ram"));
        }
        EXPECT_EQ(released, std::vector<std::string>{"Ram"});
        EXPECT_EQ(timers->Count(), 0u);

        LevelCooldownHandler::Timer next = timers->GetOrCreateCooldownHandler(gunKey);
        ASSERT_EQ(next, ram) << "from the pool";
        // The subscriptions made above are still held in this scope, so the count can be zero only
        // because the release removed the listeners.
        EXPECT_EQ(next->OnFinished.ListenerCount(), 0u);
        timers->RunTimer(gunKey, 0.5f);
        Run(1.0f);
        EXPECT_FALSE(next->IsTimerActive);
        EXPECT_EQ(heard, 0);
        // Empties the table for the next case. The release listener runs once more, and its timer
        // check holds because this is still the same timer.
        timers->ReleaseHandler(gunKey);
    }
}

} // namespace
} // namespace Game::Player::LevelCooldownHandler_test
