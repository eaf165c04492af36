/*
 * Runs the win screen's two events against a local publisher SDK and checks the funnel records
 * that come out. The fixture binds the SDK in a project container, and the test moves a hand-set
 * clock between opening and closing to fix the expected length. Records pile up over the test, so
 * later checks index past the earlier ones.
 */
#include "game/online/analytics/ResultAnalytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backends/publisher/LocalPublisherSdk.h"
#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/util/time/ITimeProvider.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/TimeSpan.h"
#include "kit/testing/TempDir.h"

namespace Pellan::PellanKeltaIntegration::ResultAnalytics_test {
namespace {

using backends::AnalyticsValues;

// Time stands still until a test assigns now, which makes the measured lengths exact.
class Clock final : public Game::Online::ITimeProvider {
public:
    kit::DateTime now = kit::DateTime(2026, 3, 1, 12, 0, 0, kit::DateTimeKind::Utc);
    kit::DateTime UtcNow() const override { return now; }
};

// The publisher SDK's stand-in in a project container, where the analytics
// look for it.
class ResultAnalyticsTest : public ::testing::Test {
protected:
    // The order matters: the data path is pointed at the temporary directory before the SDK is
    // created on the engine, and the SDK is bound before the container is registered and started.
    ResultAnalyticsTest() {
        auto& application = _engine.Service<engine::ApplicationService>();
        engine::ApplicationSettings settings = application.Settings();
        settings.persistentDataPath = _dir.Path().string();
        application.Configure(settings);
        _sdk = std::make_unique<backends::LocalPublisherSdk>(_engine, backends::PublisherSdkSettings{});
        _project.Bind<backends::IPublisherSdk>().FromInstance(*_sdk);
        Game::Core::PKSceneContext::InitSceneContext(_project, Game::Core::SceneContextType::Project);
        _project.Start();
    }
    // Runs before the members are destroyed, so the container is unregistered while it still
    // exists.
    ~ResultAnalyticsTest() override { Game::Core::PKSceneContext::RemoveContainer(_project); }

    const std::vector<backends::AnalyticsRecord>& Records() { return _sdk->LocalAnalytics().Records(); }
    static AnalyticsValues Step(const char* name, int32_t position) {
        return {{"funnel_name", std::string("Tutorial_Funnel")},
                {"step_name", std::string(name)},
                {"step_position", position}};
    }

    // Members are destroyed in reverse order: the container goes first, then the SDK bound in it,
    // then the engine the SDK was built on, and the directory last.
    kit::testing::TempDir _dir;
    engine::Engine _engine;
    std::unique_ptr<backends::LocalPublisherSdk> _sdk;
    kit::DiContainer _project{"Project"};
};

TEST_F(ResultAnalyticsTest, TheFirstWinScreensStepsCarryTheWholeSecondsSpentOnIt) {
    Clock clock;
    ResultAnalytics analytics(&clock);
    analytics.WinScreenStartedEvent();
    // 42.7 seconds pass, and the cast to an integer drops the fraction, so 42 is expected rather
    // than 43.
    clock.now = clock.now + kit::TimeSpan::FromSeconds(42.7);
    analytics.WinScreenClosedEvent();
    ASSERT_EQ(Records().size(), 2u);
    EXPECT_EQ(Records()[0].Parameters, Step("win_start", 10));
    EXPECT_TRUE(Records()[0].Context.empty());
    EXPECT_EQ(Records()[1].Parameters, Step("win_end", 11));
    EXPECT_EQ(Records()[1].Context, (AnalyticsValues{{"win_length", int32_t{42}}}));

    // A clock set back while the screen was open counts nothing.
    analytics.WinScreenStartedEvent();
    // The second start was taken at 12:00:42.7 and the close now reads 11:55:42.7. The difference
    // of -300 seconds is raised to 0, and the close is the fourth record, at index 3.
    clock.now = clock.now - kit::TimeSpan::FromMinutes(5);
    analytics.WinScreenClosedEvent();
    ASSERT_EQ(Records().size(), 4u);
    EXPECT_EQ(Records()[3].Context, (AnalyticsValues{{"win_length", int32_t{0}}}));
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::ResultAnalytics_test
