/*
 * Checks the manager's promises through a testbed that runs the start-up frame by frame: reads
 * that come too early throw, start-up ends in a known frame, sections are shared objects,
 * subscribers run once, and the instance pointer is cleared. Tests that look at the time before
 * start-up call Build and then Tick by hand, while the section test uses Start to get a finished
 * manager.
 */
#include "game/data/config/ConfigManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/config/CdnConfiguration.h"
#include "game/data/config/switches/CustomKillSwitches.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/config/testing/TestSections.h"
#include "kit/core/Log.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager_test {
namespace {

using testing::ConfigTestbed;

// Each test gets a fresh testbed, with the test sections registered and the fleet section's
// shipped default written before anything is built.
class ConfigManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ConfigTest::RegisterTestSections();
        bed.WriteAsset(ConfigTest::FleetDefaultPath, R"({"Speed": 7})");
    }
    ConfigTestbed bed;
};

TEST_F(ConfigManagerTest, SectionsReadBeforeStartUpThrowWithTheirSimpleName) {
    bed.Build();
    ConfigManager& config = bed.Config();
    struct Case {
        std::function<void()> get;
        std::string message;
    };
    // The reads are wrapped in lambdas so that they happen inside the try below, not while the
    // table is being built.
    const Case cases[] = {
        {[&] { config.Get<Load::CustomKillSwitches>(); },
         "Trying to get CustomKillSwitches before config init. This might lead to bugs"},
        {[&] { config.Get<ConfigTest::FleetTestConfiguration>(); },
         "Trying to get FleetTestConfiguration before config init. This might lead to bugs"},
    };
    for (const Case& c : cases) {
        try {
            c.get();
            // Records the failure without leaving the test, so the remaining case is still
            // checked.
            ADD_FAILURE() << "no exception: " << c.message;
        } catch (const std::logic_error& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

TEST_F(ConfigManagerTest, StartsOneFrameAfterTheSdkAndFinishesAtOnceWithNothingToFetch) {
    kit::LogCapture log;
    bed.Build();
    int64_t finishedFrame = -1;
    // The limit of 20 frames turns a start-up that never ends into a failed expectation, with
    // finishedFrame still at -1, instead of an endless loop.
    for (int i = 0; i < 20 && finishedFrame < 0; ++i) {
        bed.Tick();
        if (bed.Config().InitFinished()) {
            finishedFrame = bed.Frame();
        }
    }
    // The SDK finishes in frame 3, its wrapper is seen then, and the
    // configuration is told one frame later.
    EXPECT_EQ(finishedFrame, 4);
    EXPECT_EQ(bed.ServedRequests(), 0u);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    EXPECT_EQ(ConfigManager::Instance(), &bed.Config());
}

TEST_F(ConfigManagerTest, EverySectionIsOneObjectPerRunWithThisRunsAbValues) {
    // The value is given as text and has to arrive in the section as the number 42.
    bed.SetVariable("PlainTestConfiguration", "Value", "42");
    ASSERT_TRUE(bed.Start());
    auto& plain = bed.Config().Get<ConfigTest::PlainTestConfiguration>();
    EXPECT_EQ(plain.Value, 42);
    EXPECT_EQ(plain.Label, "initial") << "a field without an A/B value keeps its initial value";
    // Written through the first reference and read back through a new Get: a copy or a newly
    // created section would still say "initial".
    plain.Label = "changed by a reader";
    EXPECT_EQ(&bed.Config().Get<ConfigTest::PlainTestConfiguration>(), &plain);
    EXPECT_EQ(bed.Config().Get<ConfigTest::PlainTestConfiguration>().Label, "changed by a reader");

    // No variables were set for this section, so these are the values it starts with.
    const auto& switches = bed.Config().Get<Load::CustomKillSwitches>();
    EXPECT_TRUE(switches.ExceptionLoggingEnabled);
    EXPECT_TRUE(switches.SrDebugEnabled);
    EXPECT_TRUE(switches.SrDebugPass.empty());
    EXPECT_TRUE(switches.ForcedUpdateCheck);
    EXPECT_TRUE(switches.LoginActive);
}

TEST_F(ConfigManagerTest, SubscribersHearOfTheStartUpOnceWhenItComesOrAtOnceAfter) {
    std::vector<std::string> heard;
    bed.Build();
    ConfigManager::SubscribeOnInitFinished([&] { heard.push_back("early 1"); });
    ConfigManager::SubscribeOnInitFinished([&] { heard.push_back("early 2"); });
    // One frame is too early, since the start-up finishes in frame 4, so neither subscriber may
    // have run yet.
    bed.Tick();
    EXPECT_TRUE(heard.empty());
    for (int i = 0; i < 20 && !bed.Config().InitFinished(); ++i) {
        bed.Tick();
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"early 1", "early 2"}));
    // The manager has finished by now, so the action runs inside the call and the next line can
    // check it without another frame.
    ConfigManager::SubscribeOnInitFinished([&] { heard.push_back("late"); });
    EXPECT_EQ(heard, (std::vector<std::string>{"early 1", "early 2", "late"})) << "before returning";
    // Starting the testbed again must not repeat any of the three callbacks.
    bed.Start();
    EXPECT_EQ(heard.size(), 3u) << "each runs once";
}

TEST_F(ConfigManagerTest, TheInstanceGoesWithItsManager) {
    bed.Build();
    EXPECT_NE(ConfigManager::Instance(), nullptr);
    // Stopping has to destroy the manager, because only its destructor clears the pointer.
    bed.Stop();
    EXPECT_EQ(ConfigManager::Instance(), nullptr);
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager_test
