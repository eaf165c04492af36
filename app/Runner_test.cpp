#include "app/Runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/RunnerOptions.h"
#include "backends/gameserver/GameServer.h"
#include "backends/publisher/LocalPublisherSdk.h"
#include "backends/signin/ShortId.h"
#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/Files.h"
#include "engine/device/PlayerPrefs.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/data/player/DataManager.h"
#include "game/online/server/ServerSession.h"
#include "game/online/server/SyncState.h"
#include "kit/core/Log.h"
#include "kit/dotnet/StableHash.h"
#include "kit/json/JsonDocument.h"
#include "kit/testing/TempDir.h"

namespace app::Runner_test {
namespace {

// Where in the log a line starting with `prefix` first appears, or npos.
size_t IndexOf(const std::vector<kit::LogEntry>& entries, const std::string& prefix) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].message.rfind(prefix, 0) == 0) {
            return i;
        }
    }
    return std::string::npos;
}

TEST(Runner, TheDefaultSessionLogsTheStartUpOrderAsItHappens) {
    kit::testing::TempDir dir;
    RunnerOptions options;
    options.frames = 120;
    options.dataDir = dir.Path().string();
    options.assetsDir = PK_ASSETS_DIR;
    kit::LogCapture log;
    ASSERT_EQ(Runner(options).Run(), 0);

    // The chain that matters, in its order: the folder is looked at before
    // anything writes to it, the server is up before the game starts, the
    // containers come before any source, and every source of the chain
    // finishes before all start-up is reported finished.
    const std::vector<std::string> chain = {
        "Cold start: the data folder ",
        "Embedded game server on a loopback port",
        "Embedded live-ops service on a loopback port",
        "[Startup] Project container installed",
        "[Startup] Loader container installed",
        "[Startup] Project sees PellanKeltaInitWrapper finished",
        "[Startup] Project sees ConfigManager finished",
        "[Startup] Project sees CloudSaveManager finished",
        "[Startup] Project: all start-up finished",
        "Session ended: 120 frames",
    };
    const auto& entries = log.Entries();
    size_t previous = 0;
    for (const std::string& line : chain) {
        const size_t at = IndexOf(entries, line);
        ASSERT_NE(at, std::string::npos) << line;
        EXPECT_GE(at, previous) << line;
        previous = at;
    }
    EXPECT_TRUE(log.Contains("[Cloud] Signed in to the game server: an account new to this data folder"));
    EXPECT_TRUE(log.Contains("[Loader] Progress 0.50"));
    // The embedded services' ports are the system's pick: two runs of a seed
    // log alike only when no line names one.
    EXPECT_TRUE(log.Contains("[LiveOps] Live-ops service listening on loopback"));
    EXPECT_FALSE(log.Contains("127.0.0.1"));
    for (const kit::LogEntry& entry : log.Entries()) {
        if (entry.level == kit::LogLevel::Error) {
            EXPECT_EQ(entry.message.find("LoadingController"), std::string::npos) << entry.message;
            EXPECT_EQ(entry.message.find("[GameServer]"), std::string::npos) << entry.message;
        }
    }
}

RunnerOptions OnFolder(const kit::testing::TempDir& dir, int64_t frames) {
    RunnerOptions options;
    options.frames = frames;
    options.dataDir = dir.Path().string();
    options.assetsDir = PK_ASSETS_DIR;
    return options;
}

// The id the game server knows the folder's device by, read as the next run
// would read it.
std::string DeviceIdOf(const kit::testing::TempDir& dir) {
    engine::Engine engine;
    engine::ApplicationSettings settings;
    settings.persistentDataPath = dir.Path().string();
    engine.Service<engine::ApplicationService>().Configure(settings);
    return engine::PlayerPrefs::GetString(Game::Online::ServerSession::DeviceIdKey);
}

TEST(Runner, NoLineOfAWarmStartNamesTheDeviceId) {
    kit::testing::TempDir dir;
    ASSERT_EQ(Runner(OnFolder(dir, 120)).Run(), 0);
    const std::string deviceId = DeviceIdOf(dir);
    ASSERT_FALSE(deviceId.empty());

    kit::LogCapture log;
    ASSERT_EQ(Runner(OnFolder(dir, 120)).Run(), 0);
    ASSERT_TRUE(log.Contains("Warm start: the data folder "));
    // The device copy's folder is named after the device id; the line shows
    // its short form. The account is named by no id at all.
    EXPECT_TRUE(log.Contains("cloud_" + backends::ShortId::Of(deviceId) + ", "));
    EXPECT_TRUE(
        log.Contains("[Cloud] Signed in to the game server: the same account as the last run on this data folder"));
    for (const kit::LogEntry& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find(deviceId), std::string::npos) << entry.message;
    }
}

// How many lines of the log start with `prefix`.
size_t CountOf(const std::vector<kit::LogEntry>& entries, const std::string& prefix) {
    size_t count = 0;
    for (const kit::LogEntry& entry : entries) {
        count += entry.message.rfind(prefix, 0) == 0 ? 1 : 0;
    }
    return count;
}

TEST(Runner, AColdStartGivesTheDefaultVehicleAndSavesOnceAfterTheMigrations) {
    kit::testing::TempDir dir;
    {
        kit::LogCapture log;
        ASSERT_EQ(Runner(OnFolder(dir, 120)).Run(), 0);
        EXPECT_EQ(CountOf(log.Entries(), "SubmarineDataInitializer: the default vehicle VIISubmarine is unlocked and "
                                         "selected"),
                  1u);
        const size_t saved = IndexOf(log.Entries(), "DataManager: the migrations changed the player's data; saving it");
        ASSERT_NE(saved, std::string::npos);
        EXPECT_EQ(CountOf(log.Entries(), "DataManager: the migrations changed the player's data"), 1u);
        EXPECT_GT(saved, IndexOf(log.Entries(), "SubmarineDataInitializer: the default vehicle"));
    }
    // The next start finds the vehicle and every migration done.
    kit::LogCapture log;
    ASSERT_EQ(Runner(OnFolder(dir, 120)).Run(), 0);
    EXPECT_EQ(CountOf(log.Entries(), "SubmarineDataInitializer: the default vehicle"), 0u);
    EXPECT_EQ(CountOf(log.Entries(), "DataManager: the migrations changed the player's data"), 0u);
}

TEST(Runner, ADamagedServerDatabaseIsKeptAsideAndTheGameStartsOnANewOne) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"not a database", "this is not a database, only text", "file is encrypted or is not a database"},
        {"an empty file", "", "the file is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::testing::TempDir dir;
        ASSERT_EQ(Runner(OnFolder(dir, 120)).Run(), 0);
        const std::string database = dir / GameSession::ServerDatabaseName;
        ASSERT_TRUE(engine::Files::WriteAllText(database, c.bytes));

        kit::LogCapture log;
        EXPECT_EQ(Runner(OnFolder(dir, 120)).Run(), 0) << "the warm start goes on";
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "[GameServer] The game server database '" + database +
                                                           "' is damaged (" + c.reason + "); it is kept as '" +
                                                           database + ".damaged' and the server starts on a new"));
        EXPECT_EQ(engine::Files::ReadAllText(database + ".damaged").value_or("<none>"), c.bytes);
        // A new database is a new account for the same device.
        EXPECT_TRUE(log.Contains(kit::LogLevel::Warning,
                                 "[Cloud] Signed in to the game server: another account than the last run on this data "
                                 "folder"));
        EXPECT_TRUE(log.Contains("Reached the title scene"));
        // What the device had sent goes to the new server again.
        EXPECT_TRUE(log.Contains(kit::LogLevel::Warning, "The game server no longer holds this account's copy of "));
    }
}

TEST(Runner, AnUnreachableServerStillStartsTheGameFromTheDevice) {
    kit::testing::TempDir dir;
    RunnerOptions options;
    options.frames = 420;
    options.dataDir = dir.Path().string();
    options.assetsDir = PK_ASSETS_DIR;
    // Port 9 (discard) on loopback: refused at once.
    options.serverUrl = "http://127.0.0.1:9";
    kit::LogCapture log;
    ASSERT_EQ(Runner(options).Run(), 0);
    EXPECT_TRUE(log.Contains("Playing against the game server at http://127.0.0.1:9"));
    EXPECT_FALSE(log.Contains("Embedded game server"));
    EXPECT_TRUE(log.Contains("[Startup] Project sees CloudSaveManager finished")) << "after its five seconds";
    EXPECT_TRUE(log.Contains("[Cloud] Not signed in to the game server"));
}

TEST(Runner, ASecretFileThatCannotBeReadStopsTheRunBeforeItStarts) {
    kit::testing::TempDir dir;
    RunnerOptions options;
    options.frames = 1;
    options.dataDir = dir.Path().string();
    options.secretFile = (dir.Path() / "missing.txt").string();
    options.assetsDir = PK_ASSETS_DIR;
    kit::LogCapture log;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Runner(options).Run(), 2);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot read the secret file"), std::string::npos) << err;
    EXPECT_FALSE(log.Contains("Runner started"));
}

TEST(Runner, DumpUiPrintsTheUiTreeAtExit) {
    kit::testing::TempDir dir;
    RunnerOptions options;
    options.frames = 120;
    options.dumpUi = true;
    options.dataDir = dir.Path().string();
    options.assetsDir = PK_ASSETS_DIR;
    testing::internal::CaptureStdout();
    const int status = Runner(options).Run();
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(status, 0);
    const size_t tree = out.find("UI tree at exit:\n");
    ASSERT_NE(tree, std::string::npos) << out;
    // After the session's summary, the frame's canvas with its sorting order
    // and the layers the UI manager built once the player data had loaded.
    EXPECT_GT(tree, out.find("Session ended: 120 frames"));
    for (const char* line : {"[UIFrame] [Canvas overlay order 10000", "  PanelLayer [Layer Panel]",
                             "  PopupLayer [Layer Popup]", "  OverlayLayer [Layer Panel]"}) {
        EXPECT_NE(out.find(line, tree), std::string::npos) << line << "\n" << out;
    }
    // Then the menu scene's vehicle, its look and the camera on it.
    EXPECT_NE(out.find("Menu scene: vehicle VIISubmarine, selected, environment DefaultUnderwater, camera "
                       "VIISubmarine_MainCam\n",
                       tree),
              std::string::npos)
        << out;
}

TEST(Runner, AppliesTheLanguageAndSchedulesTheRemindersOnAnAllowingDevice) {
    kit::testing::TempDir dir;
    // A device on which the player allowed the game's notifications before.
    ASSERT_TRUE(engine::Files::WriteAllText((dir.Path() / "device_notifications.json").string(),
                                            R"({"permission": "Allowed", "channels": [], "scheduled": [], "shown": []})"));
    kit::LogCapture log;
    ASSERT_EQ(Runner(OnFolder(dir, 120)).Run(), 0);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Info, "[Loca] Language applied: EN"));
    for (const kit::LogEntry& entry : log.Entries()) {
        if (entry.level == kit::LogLevel::Error) {
            EXPECT_EQ(entry.message.find("Error setting up fonts"), std::string::npos) << entry.message;
            EXPECT_EQ(entry.message.find("[Notification"), std::string::npos) << entry.message;
        }
    }
    const auto state = engine::Files::ReadAllText((dir.Path() / "device_notifications.json").string());
    ASSERT_TRUE(state);
    EXPECT_NE(state->find("\"main_channel\""), std::string::npos) << *state;
    EXPECT_NE(state->find("Your fleet awaits"), std::string::npos) << "translated, not the key";
    // The shipped reminders, under the numbers of their ids.
    for (const char* id : {"comeback_day_1", "comeback_day_3"}) {
        EXPECT_NE(state->find("\"id\": " + std::to_string(kit::StableHash::Of(id))), std::string::npos)
            << id << "\n" << *state;
    }
}

// The keys whose last save went to the game server without its answer
// recorded, from the sync record in the folder's preferences file.
std::vector<std::string> KeysAwaitingAnAnswer(const std::string& folder) {
    std::vector<std::string> keys;
    const auto text = engine::Files::ReadAllText(folder + "/prefs.json");
    const kit::JsonDocument prefs = kit::JsonDocument::Parse(text.value_or(""));
    const kit::JsonValue values = prefs.Root().Find("values");
    for (size_t i = 0; i < values.Size(); ++i) {
        if (values.KeyAt(i).rfind(Game::Online::SyncState::RecordPrefix, 0) != 0) {
            continue;
        }
        const kit::JsonDocument record = kit::JsonDocument::Parse(values.ValueAt(i).Find("string").GetString());
        for (size_t k = 0; k < record.Root().Size(); ++k) {
            if (record.Root().ValueAt(k).Find("sent").Size() > 0) {
                keys.emplace_back(record.Root().KeyAt(k));
            }
        }
    }
    return keys;
}

TEST(Runner, TheEndOfASessionWaitsForTheServersAnswerToTheSaveAfterItsMission) {
    kit::testing::TempDir dir;
    RunnerOptions options = OnFolder(dir, 0);
    options.frames.reset();
    // A veteran's win goes on to the ports, where the session ends on the
    // frame of the scene change, its save still on the way (back at the
    // title scene the menu's visit gives the answer time to come).
    options.veteran = true;
    kit::LogCapture log;
    ASSERT_EQ(Runner(options).Run(), 0);
    ASSERT_TRUE(log.Contains("[Runner] At the ports after the mission"));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Info, "[Session] The end of the session waited "));
    EXPECT_EQ(KeysAwaitingAnAnswer(dir.Path().string()), std::vector<std::string>{})
        << "the sync record holds the server's answer";
}

TEST(Runner, APauseGivesASaveOnItsWayTheTimeToHearItsAnswer) {
    kit::testing::TempDir dir;
    GameSessionSettings settings;
    settings.dataDir = dir.Path().string();
    settings.assetsDir = PK_ASSETS_DIR;
    GameSession session(settings);
    ASSERT_TRUE(session.Start());
    const auto frame = [] { return Runner::FrameTime; };
    // The first save of the start goes out; the device is paused right then.
    Game::Data::DataManager* data = nullptr;
    for (int i = 0; i < 600 && !(data && data->IsSaving()); ++i) {
        session.Step(Runner::FrameTime);
        if (!data) {
            Game::Core::PKSceneContext::TryResolveUsingDi(Game::Core::SceneContextType::Project, data);
        }
    }
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->IsSaving()) << "the scene change's save is on its way";
    ASSERT_FALSE(KeysAwaitingAnAnswer(dir.Path().string()).empty()) << "sent, not answered yet";

    kit::LogCapture log;
    session.Pause(frame);
    EXPECT_FALSE(data->IsSaving());
    EXPECT_TRUE(log.Contains(kit::LogLevel::Info, "[Session] The pause waited "));
    // The phone may kill the game now: its folder knows what the server holds.
    EXPECT_EQ(KeysAwaitingAnAnswer(dir.Path().string()), std::vector<std::string>{});
}

// The player's level as the log of a start reports it.
int LoadedLevel(const kit::LogCapture& log) {
    for (const kit::LogEntry& entry : log.Entries()) {
        const std::string prefix = "[Data] Player data loaded: start ";
        if (entry.message.rfind(prefix, 0) == 0) {
            return std::stoi(entry.message.substr(entry.message.rfind("level ") + 6));
        }
    }
    return -1;
}

TEST(Runner, ARestoredFolderOrASecondDeviceTakesTheNewerProgressFromASeparateServer) {
    kit::testing::TempDir dir;
    backends::GameServerSettings serverSettings;
    serverSettings.databasePath = dir / "server.sqlite";
    serverSettings.log = [](kit::LogLevel, const std::string&) {};
    backends::GameServer server(serverSettings);
    ASSERT_TRUE(server.Start());
    const std::string device = dir / "device";
    const std::string backup = dir / "backup";
    const std::string second = dir / "second-device";
    const auto run = [&](const std::string& folder, bool mission) {
        RunnerOptions options;
        options.dataDir = folder;
        options.assetsDir = PK_ASSETS_DIR;
        options.serverUrl = server.BaseUrl();
        if (!mission) {
            options.frames = 120;
        }
        kit::LogCapture log;
        EXPECT_EQ(Runner(options).Run(), 0);
        return LoadedLevel(log);
    };

    // The tutorial won: level 1. The folder is copied right after the run.
    ASSERT_EQ(run(device, true), 0);
    std::filesystem::copy(device, backup, std::filesystem::copy_options::recursive);
    // The next mission won on the same device: level 2 on the server.
    ASSERT_EQ(run(device, true), 1);
    ASSERT_EQ(run(device, false), 2);

    // The older folder put back, or copied to a second device, finds the
    // server ahead of the copy it sent: the player keeps level 2.
    std::filesystem::remove_all(device);
    std::filesystem::copy(backup, device, std::filesystem::copy_options::recursive);
    std::filesystem::copy(backup, second, std::filesystem::copy_options::recursive);
    EXPECT_EQ(run(device, false), 2) << "a restored folder";
    EXPECT_EQ(run(second, false), 2) << "a second device";
    server.Stop();
}

} // namespace
} // namespace app::Runner_test

namespace app::Runner_test {
namespace {

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The settings laid for a run point the game's content server at the
// runner's own, keep the file's tests, and refuse what they cannot read.
TEST(RunnerLayRemoteSettings, TheContentServerJoinsTheCataloguesOwnVariables) {
    kit::testing::TempDir dir;
    const std::filesystem::path settings = dir.Path() / "ab.json";
    std::ofstream(settings) << R"({"variables": {"CdnConfiguration": {"BucketName": "b"}},
                                   "tests": [{"id": "t", "name": "t", "cohorts": []}]})";
    const std::filesystem::path overrideFile =
        dir.Path() / "data" / backends::LocalPublisherSdk::RemoteSettingsOverrideFile;
    struct Case {
        std::string file;
        std::string server;
        std::string bucket; // the file's own field beside the address, if any
        bool tests;
    };
    const Case cases[] = {
        {settings.string(), "http://127.0.0.1:4000", "b", true},
        {"", "http://127.0.0.1:4001", "", false},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Runner::LayRemoteSettings(c.file, (dir.Path() / "data").string(), c.server), "") << c.server;
        const kit::JsonDocument laid = kit::JsonDocument::Parse(ReadText(overrideFile));
        ASSERT_TRUE(laid.Ok()) << c.server;
        const kit::JsonValue cdn = laid.Root().FindExact("variables").FindExact("CdnConfiguration");
        EXPECT_EQ(cdn.FindExact("BaseUrl").GetString(), c.server);
        EXPECT_EQ(static_cast<bool>(cdn.FindExact("BucketName")), !c.bucket.empty()) << c.server;
        EXPECT_EQ(static_cast<bool>(laid.Root().FindExact("tests")), c.tests) << c.server;
    }
    // Without a server the file is laid as it is.
    ASSERT_EQ(Runner::LayRemoteSettings(settings.string(), (dir.Path() / "data").string()), "");
    EXPECT_EQ(ReadText(overrideFile), ReadText(settings));

    const std::filesystem::path broken = dir.Path() / "broken.json";
    std::ofstream(broken) << "[1, 2";
    EXPECT_NE(Runner::LayRemoteSettings(broken.string(), (dir.Path() / "data").string(), "http://127.0.0.1:1"), "");
    EXPECT_NE(Runner::LayRemoteSettings((dir.Path() / "none.json").string(), (dir.Path() / "data").string()), "");
}

} // namespace
} // namespace app::Runner_test

namespace app::Runner_test {
namespace {

// Back at the title scene the player looks into the menu's shop and
// inventory; a shop the configuration turns off is one line saying so, and
// the inventory is still visited.
TEST(Runner, AShopTurnedOffIsToldAndSkippedAndTheInventoryStillVisited) {
    kit::testing::TempDir dir;
    const std::filesystem::path catalogue = dir.Path() / "no_shop.json";
    {
        std::ofstream out(catalogue);
        out << R"({"tests": [{"id": "no_shop", "name": "No shop", "cohorts": [{"id": "no_shop_on", "name": "on",
              "variables": {"PurchaseConfigurationV3": {"ShopPopupActive": false}}}]}]})";
    }
    RunnerOptions options = OnFolder(dir, 0);
    options.frames.reset();
    options.dataDir = (dir.Path() / "data").string();
    options.remoteSettings = catalogue.string();
    kit::LogCapture log;
    ASSERT_EQ(Runner(options).Run(), 0);
    EXPECT_EQ(log.CountContaining("[Runner] The left panel shows no shop button at player level 1 (the purchase "
                                  "configuration turns the shop popup off); skipping it"),
              1u);
    EXPECT_EQ(log.CountContaining("[Runner] The shop shows its sections"), 0u);
    EXPECT_TRUE(log.Contains("[Runner] The ammunition inventory shows its cards: HomingTorpedo "));
    EXPECT_TRUE(log.Contains("[Runner] The ammunition inventory closed: back at the main menu"));
    for (const kit::LogEntry& entry : log.Entries()) {
        EXPECT_NE(entry.level, kit::LogLevel::Error) << entry.message;
    }
}

} // namespace
} // namespace app::Runner_test
