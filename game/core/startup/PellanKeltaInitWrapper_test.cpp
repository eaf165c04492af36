/*
 * Checks how start-up learns that the publisher SDK is ready. ScriptedSdk stands in for the SDK
 * and finishes only when a test calls Finish, while StartsAfterSdk records the frame in which it
 * is told that PellanKeltaInitWrapper has finished. The first test drives the whole chain frame by
 * frame, the second leaves out the manager and runs no frames. The last test uses no container and
 * counts the frames LocalPublisherSdkStartup takes.
 */
#include "game/core/startup/PellanKeltaInitWrapper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "game/core/startup/IInitializableAfter.h"
#include "game/core/startup/IPublisherSdkStartup.h"
#include "game/core/startup/InitializablesManager.h"
#include "game/core/startup/LocalPublisherSdkStartup.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"

namespace Game::Core {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// An SDK the test finishes by hand.
class ScriptedSdk final : public IPublisherSdkStartup {
public:
    bool IsInitialized() const override { return initialized; }
    kit::Disposable OnInitializationFinished(std::function<void(bool)> handler) override {
        handlers.push_back(std::move(handler));
        const size_t index = handlers.size() - 1;
        // Empties the slot instead of erasing it, so the indices held by other subscriptions stay
        // valid.
        return kit::Disposable([this, index] { handlers[index] = nullptr; });
    }
    void Finish(bool success) {
        // Set before the handlers run, so a handler that asks IsInitialized already gets true, on
        // failure as well.
        initialized = true;
        // Indexed and tested slot by slot, because a handler can empty its own slot during the
        // call.
        for (size_t i = 0; i < handlers.size(); ++i) {
            if (handlers[i]) {
                handlers[i](success);
            }
        }
    }
    size_t Subscribed() const {
        size_t count = 0;
        for (const auto& handler : handlers) {
            count += handler ? 1 : 0;
        }
        return count;
    }

    bool initialized = false;
    std::vector<std::function<void(bool)>> handlers;
};

// Stands for the configuration, which starts once the SDK is ready.
class StartsAfterSdk final : public IInitializableAfter<PellanKeltaInitWrapper> {
public:
    void OnInitFinishedFor(PellanKeltaInitWrapper&) override {
        // Needs a current main loop, so each test that runs this makes its loop first.
        startedFrame = kit::MainLoop::Current()->GetTime().frameCount;
    }
    // Stays -1 until the listener is told, which no real frame count equals.
    int64_t startedFrame = -1;
};

struct Case {
    // Becomes the end of the test's name, so it may hold only characters GoogleTest accepts there.
    const char* name;
    bool success;
};

class PellanKeltaInitWrapperTest : public testing::TestWithParam<Case> {};

TEST_P(PellanKeltaInitWrapperTest, FinishesOnTheSdksEventWhateverItsResult) {
    kit::MainLoop loop;
    // Declared before the container, so it is destroyed after it and outlives what the container
    // holds.
    ScriptedSdk sdk;
    kit::DiContainer container("Project");
    container.BindInstance<IPublisherSdkStartup>(sdk);
    container.BindInterfacesAndSelfTo<InitializablesManager>().AsSingle();
    container.BindInterfacesAndSelfTo<PellanKeltaInitWrapper, IRequireInit>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<StartsAfterSdk, IInitializableAfter<PellanKeltaInitWrapper>>().AsSingle();
    container.Start();
    auto& wrapper = container.Resolve<PellanKeltaInitWrapper>();
    loop.Run(3, kFrame);
    EXPECT_FALSE(wrapper.InitFinished());
    // Still one after three frames: the wrapper does not subscribe again each frame.
    EXPECT_EQ(sdk.Subscribed(), 1u);

    sdk.Finish(GetParam().success); // between frames 3 and 4
    // True at once, with no frame run since Finish; only the listener has to wait for the loop.
    EXPECT_TRUE(wrapper.InitFinished());
    EXPECT_EQ(sdk.Subscribed(), 0u) << "the handler removes itself";
    loop.Run(3, kFrame);
    EXPECT_EQ(container.Resolve<StartsAfterSdk>().startedFrame, 5) << "seen in frame 4, heard one frame later";
}

INSTANTIATE_TEST_SUITE_P(Results, PellanKeltaInitWrapperTest,
                         testing::Values(Case{"Succeeded", true}, Case{"Failed", false}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(PellanKeltaInitWrapper, AnSdkThatFinishedBeforeItWasAskedCountsAsFinished) {
    kit::MainLoop loop;
    ScriptedSdk sdk;
    // Sets the flag without calling a handler, so the wrapper can only learn of it by asking.
    sdk.initialized = true;
    kit::DiContainer container("Project");
    container.BindInstance<IPublisherSdkStartup>(sdk);
    container.BindInterfacesAndSelfTo<PellanKeltaInitWrapper, IRequireInit>().AsSingle().NonLazy();
    container.Start();
    EXPECT_TRUE(container.Resolve<PellanKeltaInitWrapper>().InitFinished());
    EXPECT_EQ(sdk.Subscribed(), 0u);
}

TEST(LocalPublisherSdkStartup, FinishesTheSetNumberOfFramesAfterItWasMade) {
    struct Row {
        int frames;
        bool succeeds;
        int64_t finishedFrame;
    };
    // The last row shows the lower limit: zero frames still finishes in frame 1, not during
    // construction or subscription.
    for (const Row& row : {Row{1, true, 1}, Row{30, true, 30}, Row{5, false, 5}, Row{0, true, 1}}) {
        // A new loop for each row starts the frame count over, so the rows' expected frames don't
        // add up.
        kit::MainLoop loop;
        LocalPublisherSdkStartup sdk({row.frames, row.succeeds});
        int64_t finishedFrame = -1;
        // Starts as the opposite of the expected result, so a handler that is never called fails
        // the check below.
        bool result = !row.succeeds;
        kit::Disposable subscription = sdk.OnInitializationFinished([&](bool success) {
            finishedFrame = loop.GetTime().frameCount;
            result = success;
        });
        // Forty frames outlast the longest row, which takes 30.
        loop.Run(40, kFrame);
        EXPECT_TRUE(sdk.IsInitialized());
        EXPECT_EQ(finishedFrame, row.finishedFrame) << row.frames << " frames";
        EXPECT_EQ(result, row.succeeds);
    }
}

} // namespace
} // namespace Game::Core
