/*
 * Drives a countdown component and the delayed-action coroutines on a private engine and checks
 * which callbacks come out, and in what order. A recording subclass turns each hook into a journal
 * entry, while the fixture counts the finish event separately, so a test sees both the sequence
 * and the number of finishes. Time advances through engine.Run(frames, seconds per frame), which
 * makes the expected entries exact.
 */
#include "game/core/util/time/TimerComponentBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/core/util/tasks/CoroutineUtils.h"
#include "kit/core/Log.h"

namespace Game::Core::TimerComponentBase_test {
namespace {

// A countdown label that writes down what it was asked to show.
class RecordingTimer : public TimerComponentBase {
public:
    std::vector<std::string> journal;

protected:
    // The cast drops fractions of a millisecond. Frame steps of 0.25 s are exact in binary, so
    // 0.75 s is written as "750" and not "749".
    void SetTimerValue(kit::TimeSpan remaining) override {
        journal.push_back(std::to_string(static_cast<int>(remaining.TotalMilliseconds())));
    }
    void OnTimerStarted() override { journal.push_back("started"); }
    void OnTimerFinished() override { journal.push_back("finished"); }
};

class TimerComponentTest : public ::testing::Test {
protected:
    // Declared first: members are built in this order and destroyed in reverse, so the engine
    // exists before the object and outlives the subscription.
    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::Create("Timer");
    RecordingTimer* timer = object->AddComponent<RecordingTimer>();
    int finished = 0;
    kit::Disposable subscription = timer->OnFinished->Subscribe([this] { ++finished; });
};

TEST_F(TimerComponentTest, CountsDownOneFrameAtATime) {
    timer->RunTimer(1.0f);
    EXPECT_TRUE(timer->IsTimerActive);
    engine.Run(3, 0.25f);
    // The full second is not shown; the first value comes after one frame, 1000 - 250 = 750.
    EXPECT_EQ(timer->journal, (std::vector<std::string>{"started", "750", "500", "250"}));
    engine.Run(1, 0.25f);
    EXPECT_EQ(timer->journal.back(), "finished");
    EXPECT_FALSE(timer->IsTimerActive);
    EXPECT_EQ(finished, 1);
}

TEST_F(TimerComponentTest, AnEndInThePastFinishesAtOnce) {
    timer->RunTimer(0.0f);
    EXPECT_EQ(timer->journal, (std::vector<std::string>{"started", "finished"}));
    EXPECT_FALSE(timer->IsTimerActive);
    EXPECT_EQ(finished, 1);
}

TEST_F(TimerComponentTest, RunningAgainStopsTheOldCountdownSilently) {
    timer->RunTimer(1.0f);
    engine.Run(1, 0.25f);
    timer->RunTimer(0.5f);
    // The new 0.5 s run shows 250 and then finishes without a "0" entry. The first run still had
    // 0.75 s left, so a surviving countdown would add entries here.
    engine.Run(4, 0.25f);
    EXPECT_EQ(timer->journal, (std::vector<std::string>{"started", "750", "started", "250", "finished"}));
    EXPECT_EQ(finished, 1);
}

TEST_F(TimerComponentTest, AnInactiveObjectOnlyStopsTheCountdown) {
    timer->RunTimer(1.0f);
    object->SetActive(false);
    // Refused while the object is inactive: not even "started" is written, and reactivating
    // resumes neither run.
    timer->RunTimer(1.0f);
    object->SetActive(true);
    engine.Run(10, 0.25f);
    EXPECT_EQ(timer->journal, (std::vector<std::string>{"started"}));
    EXPECT_EQ(finished, 0);
}

TEST(CoroutineUtils, DelayedActionsRunInGameTimeAndStopWithTheirObject) {
    engine::Engine engine;
    auto* runner = engine::GameObject::Create("Runner")->AddComponent<TimerComponentBase>();
    std::vector<int64_t> frames;
    CoroutineUtils::StartDelayedActionCoroutine(
        *runner, [&] { frames.push_back(engine::Time::frameCount()); }, 0.5f);
    Coroutine stopped = CoroutineUtils::StartDelayedActionCoroutine(
        *runner, [&] { frames.push_back(-1); }, 0.5f);
    ComponentExtensions::SafeStop(runner, stopped);
    EXPECT_FALSE(stopped.IsRunning());
    engine.Run(10, 0.1f);
    // Five frames of 0.1 s make up the 0.5 s delay, so the action runs in frame 5, once. A -1
    // would mean the stopped coroutine still fired.
    EXPECT_EQ(frames, (std::vector<int64_t>{5}));

    Coroutine pending = CoroutineUtils::StartDelayedActionCoroutine(
        *runner, [&] { frames.push_back(-2); }, 0.5f);
    runner->gameObject()->SetActive(false);
    EXPECT_FALSE(pending.IsRunning());

    kit::LogCapture log;
    Coroutine refused = CoroutineUtils::StartDelayedActionCoroutine(
        *runner, [&] { frames.push_back(-3); }, 0.0f);
    EXPECT_FALSE(refused);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error,
                             "Coroutine couldn't be started because the game object 'Runner' is inactive!"));
    runner->gameObject()->SetActive(true);
    // One second is twice the pending delay, so a -2 or -3 would have shown up by now.
    engine.Run(10, 0.1f);
    EXPECT_EQ(frames, (std::vector<int64_t>{5}));
}

} // namespace
} // namespace Game::Core::TimerComponentBase_test
