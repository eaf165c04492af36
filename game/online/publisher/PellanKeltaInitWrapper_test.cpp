/*
 * Drives the wrapper through a real container against a local SDK, once while the SDK is still
 * starting and once after it has finished. The test with parameters counts frames up to the end of
 * start-up and checks that a dependant starts one frame later, for a good and a failed result
 * alike. The other test runs no frames of its own after the container starts, so only an answer
 * given during the subscription can make it pass.
 */
#include "game/online/publisher/PellanKeltaInitWrapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backends/publisher/LocalPublisherSdk.h"
#include "backends/publisher/testing/SdkTestbed.h"
#include "game/core/startup/IInitializableAfter.h"
#include "game/core/startup/InitializablesManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Core::PellanKeltaInitWrapper_test {
namespace {

// Stands for the configuration, which starts once the SDK is ready.
class StartsAfterSdk final : public IInitializableAfter<PellanKeltaInitWrapper> {
public:
    void OnInitFinishedFor(PellanKeltaInitWrapper&) override {
        startedFrame = kit::MainLoop::Current()->GetTime().frameCount;
    }
    // Stays -1 until the callback comes, so a dependant that was never started cannot match the
    // expected frame 4.
    int64_t startedFrame = -1;
};

struct Case {
    const char* name;
    bool succeeds;
};

class PellanKeltaInitWrapperTest : public testing::TestWithParam<Case> {};

TEST_P(PellanKeltaInitWrapperTest, FinishesOnTheSdksEventWhateverItsResult) {
    kit::LogCapture log;
    backends::testing::SdkTestbed bed;
    backends::PublisherSdkSettings settings = backends::testing::SdkTestbed::Quick();
    settings.startupFrames = 3;
    settings.startupSucceeds = GetParam().succeeds;
    // Declared before the container and so destroyed after it: the wrapper holds a plain pointer
    // to this SDK.
    std::unique_ptr<backends::LocalPublisherSdk> sdk = bed.MakeSdk(settings);
    sdk->Initialize(); // between frames 0 and 1: finishes in frame 3

    kit::DiContainer container("Project");
    container.BindInstance<backends::IPublisherSdk>(*sdk);
    container.BindInterfacesAndSelfTo<InitializablesManager>().AsSingle();
    container.BindInterfacesAndSelfTo<PellanKeltaInitWrapper, IRequireInit>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<StartsAfterSdk, IInitializableAfter<PellanKeltaInitWrapper>>().AsSingle();
    container.Start();
    auto& wrapper = container.Resolve<PellanKeltaInitWrapper>();
    // Frame 2 is one short of the three start-up frames, so the wrapper must still be waiting.
    bed.Frames(2);
    EXPECT_FALSE(wrapper.InitFinished());

    bed.Frames(1);
    EXPECT_TRUE(wrapper.InitFinished()) << "finished in frame 3";
    bed.Frames(3);
    // The run has reached frame 6 by now; the recorded 4 shows when the callback came, not when it
    // was checked.
    EXPECT_EQ(container.Resolve<StartsAfterSdk>().startedFrame, 4) << "the configuration starts one frame later";
    EXPECT_EQ(log.Count(kit::LogLevel::Error), GetParam().succeeds ? 0u : 1u) << "the SDK's own report";
}

INSTANTIATE_TEST_SUITE_P(Results, PellanKeltaInitWrapperTest,
                         testing::Values(Case{"Succeeded", true}, Case{"Failed", false}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(PellanKeltaInitWrapper, AnSdkThatFinishedBeforeItWasAskedCountsAsFinished) {
    backends::testing::SdkTestbed bed;
    backends::PublisherSdkSettings settings = backends::testing::SdkTestbed::Quick();
    settings.startupSucceeds = false;
    std::unique_ptr<backends::LocalPublisherSdk> sdk = bed.StartedSdk(settings);
    kit::DiContainer container("Project");
    container.BindInstance<backends::IPublisherSdk>(*sdk);
    container.BindInterfacesAndSelfTo<PellanKeltaInitWrapper, IRequireInit>().AsSingle().NonLazy();
    container.Start();
    EXPECT_TRUE(container.Resolve<PellanKeltaInitWrapper>().InitFinished());
}

} // namespace
} // namespace Game::Core::PellanKeltaInitWrapper_test
