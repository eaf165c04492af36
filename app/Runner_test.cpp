#include "app/Runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/online/time/testing/LocalTimeService.h"
#include "kit/core/Log.h"
#include "kit/testing/TempDir.h"

namespace app {
namespace {

TEST(Runner, TheDefaultSessionLogsTheStartUpOrderAsItHappens) {
    kit::testing::TempDir dir;
    // Stands for the game server the runner does not start yet.
    Game::Online::testing::LocalTimeService timeService;
    RunnerOptions options;
    options.frames = 40;
    options.dataDir = dir.Path().string();
    options.assetsDir = (std::filesystem::path(__FILE__).parent_path() / "../assets").lexically_normal();
    kit::LogCapture log;
    ASSERT_EQ(Runner(options).Run(), 0);

    std::vector<std::string> startup;
    for (const kit::LogEntry& entry : log.Entries()) {
        if (entry.message.rfind("[Startup] ", 0) == 0) {
            startup.push_back(std::to_string(entry.frame) + " " + entry.message.substr(10));
        }
    }
    // The project container comes first, the loader's under it in the same
    // frame; both managers see the SDK finish in the same frame, the
    // configuration starts one frame later (nothing to download, so it
    // finishes in that frame), its listeners hear of it a frame after the
    // managers saw it, the scene manager finishes as it hears of it, and all
    // start-up is reported finished after that.
    EXPECT_EQ(startup, (std::vector<std::string>{
                           "1 Project container installed",
                           "1 Loader container installed",
                           "31 Project sees PellanKeltaInitWrapper finished",
                           "31 Loader sees PellanKeltaInitWrapper finished",
                           "32 Project: ConfigManager hears of PellanKeltaInitWrapper",
                           "33 Project sees ConfigManager finished",
                           "33 Loader sees ConfigManager finished",
                           "34 Project: GameSceneManager hears of ConfigManager",
                           "34 Project: SrDebugHandler hears of ConfigManager",
                           "34 Loader: LoadingController hears of ConfigManager",
                           "35 Project sees GameSceneManager finished",
                           "35 Loader sees GameSceneManager finished",
                           "37 Project: GameFlowManager hears that all start-up finished",
                           "37 Project: PlayerProfileManager hears that all start-up finished",
                           "37 Project: all start-up finished",
                           "37 Loader: LoadingController hears that all start-up finished",
                           "37 Loader: all start-up finished",
                       }));
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    EXPECT_TRUE(log.Contains("Session ended: 40 frames"));
}

TEST(Runner, DumpUiPrintsTheUiTreeAtExit) {
    kit::testing::TempDir dir;
    RunnerOptions options;
    options.frames = 5;
    options.dumpUi = true;
    options.dataDir = dir.Path().string();
    options.assetsDir = (std::filesystem::path(__FILE__).parent_path() / "../assets").lexically_normal();
    testing::internal::CaptureStdout();
    const int status = Runner(options).Run();
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(status, 0);
    const size_t tree = out.find("UI tree at exit:\n");
    ASSERT_NE(tree, std::string::npos) << out;
    // After the session's summary, the frame's canvas with its sorting order.
    EXPECT_GT(tree, out.find("Session ended: 5 frames"));
    EXPECT_NE(out.find("[UIFrame] [Canvas overlay order 10000", tree), std::string::npos) << out;
}

} // namespace
} // namespace app
