/*
 * Drives a real ActionQueue inside a project container, frame by frame, and checks its order,
 * blocks, failures, scene changes, request signal and teardown. QueueRig builds that world and
 * records it: actions made by Noting write a frame number and a text into ran, and a bus listener
 * collects pause requests in pauses. The queue yields once before its loop, so work added at frame
 * 0 starts in frame 1, and the expected frame numbers follow from the Step calls made so far. The
 * free coroutines serve as actions that last, fail or wait for a cancel.
 */
#include "game/core/flow/ActionQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/core/flow/ActionPair.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UISettings.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/Waits.h"

namespace Game::Core::ActionQueue_test {
namespace {

// The queue and the test actions wait in frames, not seconds, so the expected frame numbers do not
// depend on this length.
constexpr float kFrame = 1.0f / 60.0f;
using Lines = std::vector<std::string>;

// What the level's pause handler would hear.
struct PauseRequest {
    // Compared as an address only, to match a request to the pair that made it.
    const void* requestor;
    bool paused;
    bool forced;
    bool operator==(const PauseRequest&) const = default;
};

// The project container with the queue, the UI manager over an empty frame
// and the level signals, as the project installer leaves them.
struct QueueRig {
    // Declared first and so destroyed last: the members below are torn down in reverse order while
    // the engine still exists.
    engine::Engine engine;
    Lumarth::UIFramework::UISettings settings;
    // Not owned here and not tied to the container: the lifetime test still reads it after project
    // is reset.
    Lumarth::UIFramework::UIFrame* frame = nullptr;
    std::unique_ptr<kit::DiContainer> project = std::make_unique<kit::DiContainer>("Project");
    // This pointer and the next lead to objects resolved from the container, so neither may be
    // used once project is reset.
    kit::SignalBus* bus = nullptr;
    ActionQueue* queue = nullptr;
    std::vector<PauseRequest> pauses;
    // Declared after project and pauses, so it is destroyed before both the bus it listens to and
    // the vector its handler writes to.
    kit::Disposable pauseListener;
    Lines ran; // "<frame> <what>"

    // Signals are declared and the frame is bound before Start, because UIManager and ActionQueue
    // are NonLazy and come to life without anyone resolving them. The raw pointers can be fetched
    // only once the bindings exist.
    QueueRig() {
        frame = settings.BuildUIFrame();
        frame->Initialize();
        kit::SignalBusInstaller::Install(*project);
        ProjectSignals::DeclareSignals(*project);
        LevelSignals::DeclareSignals(*project);
        project->BindInstance(*frame);
        project->BindInterfacesAndSelfTo<UIManager>().AsSingle().NonLazy();
        project->BindInterfacesAndSelfTo<ActionQueue>().AsSingle().NonLazy();
        project->Start();
        bus = &project->Resolve<kit::SignalBus>();
        queue = &project->Resolve<ActionQueue>();
        // The queue fires the concrete signal through AbstractFire, and this listener hears it by
        // its interface. The handler captures this, so a rig has to stay at the address where it
        // was built.
        pauseListener = bus->Subscribe<ILevelPauseStateChangeRequestSignal>(
            [this](const ILevelPauseStateChangeRequestSignal& request) {
                pauses.push_back({request.Requestor(), request.IsPaused(), request.IsForced()});
            });
    }

    int64_t Frame() const { return engine.GetTime().frameCount; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick(kFrame);
        }
    }
    void Note(const std::string& what) { ran.push_back(std::to_string(Frame()) + " " + what); }

    // A plain action that notes its priority when it runs.
    std::shared_ptr<ActionPair> Noting(int priority, InteractionBlockType blocks = InteractionBlockType::None,
                                       std::function<void()> also = {}) {
        // The lambda holds its own copies of priority and also, since the queue calls it frames
        // after the arguments of this call are gone. The rig itself is captured by pointer and
        // must outlive the run.
        return std::make_shared<ActionPair>(ActionPair::Action([this, priority, also] {
                                                Note("run " + std::to_string(priority));
                                                if (also) {
                                                    also();
                                                }
                                            }),
                                            priority, blocks);
    }
    bool InputBlockedBy(const void* requestor) const {
        // Both halves are needed: the first ties the block to this requestor, the second shows
        // that the frame really refuses input.
        return frame->HasUIInteractionUnblockRequest(requestor) && !frame->IsInteractable();
    }
};

// Coroutines live in free functions: the action's lambda only hands over
// its arguments, so nothing awaited depends on a lambda's captures.
kit::Task<> WaitFrames(int frames, kit::CancellationToken token) {
    // The parameters are taken by value, so the coroutine owns them across the wait, even after
    // the lambda that called it has returned.
    co_await kit::DelayFrame(frames, token);
}
kit::Task<> ThrowAfterAFrame() {
    // Waiting first makes the error arrive through the awaited task a frame after the start, not
    // during the call that starts the action.
    co_await kit::NextFrame();
    throw std::runtime_error("offer data missing");
}
// Waits until the scene change cancels it, then takes `tail` frames to wind
// down (ignoring the token), as a popup closing its animation would.
kit::Task<> UntilCanceled(QueueRig* rig, int tail, kit::CancellationToken token) {
    auto never = [] { return false; };
    // SuppressCancellationThrow turns the cancel into a bool, so the coroutine returns normally.
    // The queue therefore logs "finish" for such an action and not "canceled".
    const bool canceled = co_await kit::WaitUntil(never, token).SuppressCancellationThrow();
    rig->Note(canceled ? "running saw the cancel" : "running was not canceled");
    if (tail > 0) {
        co_await kit::DelayFrame(tail);
    }
}

struct OrderCase {
    const char* name;
    std::vector<int> before;      // added together before the run starts
    std::vector<int> duringFirst; // added by the first action while it runs
    Lines expected;
};

class ActionQueueOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(ActionQueueOrder, SmallerPrioritiesRunFirstOneAfterAnother) {
    const OrderCase& c = GetParam();
    QueueRig rig;
    // Capturing by reference is enough, because the actions run inside the Step calls of this
    // test, while rig and c are alive.
    std::function<void()> addMore = [&rig, &c] {
        for (int priority : c.duringFirst) {
            rig.queue->AddAction(rig.Noting(priority));
        }
    };
    for (size_t i = 0; i < c.before.size(); ++i) {
        // The hook hangs on the first action listed in before, which is not necessarily the first
        // to run. The case that uses duringFirst lists a single action, so there the two are the
        // same.
        rig.queue->AddAction(rig.Noting(c.before[i], InteractionBlockType::None, i == 0 ? addMore : nullptr));
    }
    EXPECT_TRUE(rig.queue->IsActive());
    // One action per frame: each one's frame after it belongs to it.
    rig.Step(static_cast<int>(c.expected.size()));
    // For {5, 0, 10} this is frame 3: 10 has just run, and the queue marks itself idle only in
    // frame 4.
    EXPECT_TRUE(rig.queue->IsActive()) << "the last action's frame after it is still part of the run";
    rig.Step();
    EXPECT_EQ(rig.ran, c.expected);
    EXPECT_FALSE(rig.queue->IsActive());
}

// The queue sorts the largest value to the front and takes from the back: {3, -1, 3, 0} becomes 3,
// 3, 0, -1 and runs as -1, 0, 3, 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActionQueueOrder,
    testing::Values(OrderCase{"Together", {5, 0, 10}, {}, {"1 run 0", "2 run 5", "3 run 10"}},
                    OrderCase{"NegativeAndEqual", {3, -1, 3, 0}, {}, {"1 run -1", "2 run 0", "3 run 3", "4 run 3"}},
                    // 5 waits while 10 runs; 0 comes later still and overtakes it.
                    OrderCase{"SortedInWhileRunning", {10}, {5, 0}, {"1 run 10", "2 run 0", "3 run 5"}}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST(ActionQueueOrder, TheQueueLogsEachActionsAddStartAndFinish) {
    QueueRig rig;
    // Opened after the rig is built, so that anything logged during container start stays out of
    // the exact comparison below.
    kit::LogCapture log;
    rig.queue->AddAction(rig.Noting(7));
    rig.Step(3);
    Lines lines;
    for (const kit::LogEntry& entry : log.Entries()) {
        lines.push_back(std::to_string(entry.frame) + " " + entry.message);
    }
    EXPECT_EQ(lines, (Lines{"0 ActionPair add 7", "1 ActionPair start 7", "2 ActionPair finish 7"}));
}

struct BlockCase {
    const char* name;
    InteractionBlockType blocks;
    bool valid; // an invalid pair has no action and runs as a no-op
    int actionFrames;
};

class ActionQueueBlocks : public testing::TestWithParam<BlockCase> {};

TEST_P(ActionQueueBlocks, HoldFromTheStartUntilOneFrameAfterTheEnd) {
    const BlockCase& c = GetParam();
    QueueRig rig;
    const int frames = c.actionFrames;
    auto pair = c.valid ? std::make_shared<ActionPair>(ActionPair::AsyncAction([frames](kit::CancellationToken token) {
                                                           return WaitFrames(frames, std::move(token));
                                                       }),
                                                       4, c.blocks)
                        : std::make_shared<ActionPair>(ActionPair::Action{}, 4, c.blocks);
    EXPECT_EQ(pair->IsValid(), c.valid);
    rig.queue->AddAction(pair);
    const bool blocksInput = HasFlag(c.blocks, InteractionBlockType::UiInteraction);
    const bool pauses = HasFlag(c.blocks, InteractionBlockType::MissionPause);

    // Started in frame 1; the action ends in frame 1 + its frames, and the
    // blocks go one frame after that.
    const int releaseFrame = 1 + (c.valid ? frames : 0) + 1;
    // With 2 action frames the release falls in frame 1 + 2 + 1 = 4, so input is blocked after
    // frames 1, 2 and 3 and free after 4. The invalid pair gives 1 + 0 + 1 = 2 and is blocked
    // after frame 1 only.
    std::vector<bool> blockedAfterFrame;
    for (int f = 1; f <= releaseFrame; ++f) {
        rig.Step();
        // The queue uses the pair's own address as the requestor, so the lookup works only with
        // the very object that was queued.
        blockedAfterFrame.push_back(rig.InputBlockedBy(pair.get()));
        // One request (pause) is there from the first frame, and the second (resume) joins it in
        // the release frame, not earlier.
        EXPECT_EQ(rig.pauses.size(), !pauses ? 0u : (f < releaseFrame ? 1u : 2u)) << "after frame " << f;
    }
    std::vector<bool> expected(static_cast<size_t>(releaseFrame), blocksInput);
    expected.back() = false;
    EXPECT_EQ(blockedAfterFrame, expected);
    if (pauses) {
        EXPECT_EQ(rig.pauses, (std::vector<PauseRequest>{{pair.get(), true, false}, {pair.get(), false, false}}));
    }
    EXPECT_TRUE(rig.frame->IsInteractable());
    EXPECT_FALSE(rig.queue->IsActive());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ActionQueueBlocks,
    testing::Values(BlockCase{"None", InteractionBlockType::None, true, 2},
                    BlockCase{"Input", InteractionBlockType::UiInteraction, true, 2},
                    BlockCase{"Pause", InteractionBlockType::MissionPause, true, 3},
                    BlockCase{"Both", InteractionBlockType::UiInteraction | InteractionBlockType::MissionPause, true,
                              3},
                    BlockCase{"InvalidPairStillHoldsOneFrame",
                              InteractionBlockType::UiInteraction | InteractionBlockType::MissionPause, false, 0}),
    [](const testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

// A throw skips the extra frame that normally follows an action, so the next one starts in the
// very frame of the failure: frame 1 when the plain action throws at once, frame 2 when the async
// one throws after a frame.
TEST(ActionQueueFailures, AThrowingActionIsLoggedReleasesItsBlocksAndTheNextRuns) {
    const InteractionBlockType both = InteractionBlockType::UiInteraction | InteractionBlockType::MissionPause;
    struct Case {
        const char* name;
        bool async;
        int64_t nextRunsInFrame;
    };
    for (const Case& c : {Case{"plain, at once", false, 1}, Case{"async, a frame later", true, 2}}) {
        SCOPED_TRACE(c.name);
        QueueRig rig;
        kit::LogCapture log;
        auto failing =
            c.async ? std::make_shared<ActionPair>(
                          ActionPair::AsyncAction([](kit::CancellationToken) { return ThrowAfterAFrame(); }), 0, both)
                    : std::make_shared<ActionPair>(
                          ActionPair::Action([] { throw std::runtime_error("offer data missing"); }), 0, both);
        rig.queue->AddAction(failing);
        rig.queue->AddAction(rig.Noting(1));
        rig.Step(4);

        EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "ActionPair 0 failed: offer data missing"));
        EXPECT_FALSE(log.Contains("ActionPair finish 0"));
        EXPECT_TRUE(log.Contains("ActionPair finish 1"));
        EXPECT_EQ(rig.ran, (Lines{std::to_string(c.nextRunsInFrame) + " run 1"}));
        EXPECT_FALSE(rig.frame->HasUIInteractionUnblockRequest(failing.get()));
        EXPECT_TRUE(rig.frame->IsInteractable());
        // Exactly one pause and one release: the error path has to clear the blocks once, as the
        // normal path does.
        EXPECT_EQ(rig.pauses, (std::vector<PauseRequest>{{failing.get(), true, false}, {failing.get(), false, false}}));
        EXPECT_FALSE(rig.queue->IsActive());
    }
}

TEST(ActionQueueSceneChange, DropsTheThreeWaitingAndTheRunningOneEndsCanceled) {
    QueueRig rig;
    kit::LogCapture log;
    const InteractionBlockType both = InteractionBlockType::UiInteraction | InteractionBlockType::MissionPause;
    auto running = std::make_shared<ActionPair>(
        ActionPair::AsyncAction([&rig](kit::CancellationToken token) { return UntilCanceled(&rig, 0, token); }), 0,
        both);
    rig.queue->AddAction(running);
    rig.Step(2);
    ASSERT_TRUE(rig.InputBlockedBy(running.get()));
    std::vector<std::shared_ptr<ActionPair>> waiting;
    // Added while the first action runs, so they are only sorted into the list and start no run of
    // their own.
    for (int priority : {3, 1, 2}) {
        waiting.push_back(rig.Noting(priority, both));
        rig.queue->AddAction(waiting.back());
    }
    ASSERT_EQ(rig.queue->WaitingCount(), 3u);

    // The scene change reaches AbortQueue within this call, so the checks right below need no
    // frame in between.
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("MetaScene"));
    EXPECT_EQ(rig.queue->WaitingCount(), 0u);
    // AbortQueue clears the active flag at once, so the queue reports idle although the canceled
    // action is still winding down.
    EXPECT_FALSE(rig.queue->IsActive());
    EXPECT_TRUE(rig.InputBlockedBy(running.get())) << "the running action keeps its blocks until it ends";

    rig.Step(4);
    EXPECT_EQ(rig.ran, (Lines{"3 running saw the cancel"}));
    EXPECT_TRUE(log.Contains("ActionPair finish 0"));
    for (int priority : {1, 2, 3}) {
        EXPECT_FALSE(log.Contains("ActionPair start " + std::to_string(priority)));
    }
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    EXPECT_TRUE(rig.frame->IsInteractable());
    // The dropped pairs were unblocked without ever having blocked; those extra releases must
    // leave the count at zero.
    EXPECT_EQ(rig.frame->BlockerCount(), 0u);
    // Every pause asked for was released; the dropped ones only released.
    EXPECT_EQ(rig.pauses.front(), (PauseRequest{running.get(), true, false}));
    EXPECT_EQ(rig.pauses.back(), (PauseRequest{running.get(), false, false}));
    // One pause from the running action, three releases from the dropped pairs and one release
    // when the running action ends: 1 + 3 + 1 = 5.
    EXPECT_EQ(rig.pauses.size(), 5u);
    EXPECT_FALSE(rig.queue->IsActive());
}

TEST(ActionQueueSceneChange, AnActionAddedAfterTheChangeWaitsForTheAbortedOneToEnd) {
    QueueRig rig;
    auto running = std::make_shared<ActionPair>(
        ActionPair::AsyncAction([&rig](kit::CancellationToken token) { return UntilCanceled(&rig, 3, token); }), 0,
        InteractionBlockType::UiInteraction);
    rig.queue->AddAction(running);
    rig.Step(2);
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("MetaScene"));
    // The previous token source is already canceled, so AddAction makes a new one and starts run
    // 2. Under the old token the loop would end before taking this action.
    rig.queue->AddAction(rig.Noting(9));
    EXPECT_TRUE(rig.queue->IsActive());
    // Goes from frame 2 to frame 10. Run 1 ends in between, and since _currentRun is 2 by then, it
    // leaves the active flag to the newer run.
    rig.Step(8);
    // Canceled in frame 3, winds down until frame 6, releases in frame 7;
    // the new run goes on in the frame after that.
    EXPECT_EQ(rig.ran, (Lines{"3 running saw the cancel", "8 run 9"}));
    EXPECT_FALSE(rig.queue->IsActive());
}

TEST(ActionQueueRequests, TheSignalFeedsTheQueueAndAnEmptyRequestIsRefused) {
    QueueRig rig;
    kit::LogCapture log;
    rig.bus->Fire(EnqueueActionRequestSignal(rig.Noting(2)));
    // A null pair is refused before it touches the list or the token, which accounts for the
    // single error counted below.
    rig.bus->Fire(EnqueueActionRequestSignal(nullptr));
    rig.Step(3);
    EXPECT_EQ(rig.ran, (Lines{"1 run 2"}));
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
}

TEST(ActionQueueLifetime, TheContainerGoingMidRunStopsTheQueueAndReleasesTheBlock) {
    QueueRig rig;
    auto running = std::make_shared<ActionPair>(
        ActionPair::AsyncAction([](kit::CancellationToken token) { return WaitFrames(30, std::move(token)); }), 0,
        InteractionBlockType::UiInteraction);
    rig.queue->AddAction(running);
    rig.queue->AddAction(rig.Noting(1));
    rig.Step(2);
    ASSERT_TRUE(rig.InputBlockedBy(running.get()));
    // Given up while the bus still exists, because the bus goes with the container on the next
    // line.
    rig.pauseListener.Dispose();
    rig.project.reset();
    // Runs to frame 42. The 30-frame wait would have ended in frame 31 and priority 1 would have
    // run in frame 32, so a run that outlived the container would show in ran.
    rig.Step(40);
    EXPECT_TRUE(rig.ran.empty());
    // The action never reached its end, so this release comes from Dispose, which clears the
    // blocks of the action it finds running.
    EXPECT_TRUE(rig.frame->IsInteractable());
}

} // namespace
} // namespace Game::Core::ActionQueue_test
