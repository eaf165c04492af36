/*
 * Runs the store against real files in temporary folders, treating each Engine as one run of the
 * game. Destroying an engine and starting another over the same folder plays a restart, which
 * shows what reached the disk and not just what was in memory. The tests cover round trips,
 * skipped rewrites, kinds, saving on pause and quit, damaged files and salvage, and the separation
 * of stores. Some go through PlayerPrefs, which acts on the current engine, others use a store
 * directly.
 */
#include "engine/device/PreferenceStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/DiskQueue.h"
#include "engine/device/Files.h"
#include "engine/device/PlayerPrefs.h"
#include "kit/core/Log.h"
#include "kit/testing/TempDir.h"

namespace engine::PreferenceStore_test {
namespace {

// One run of the game on a device whose data folder outlives it.
std::unique_ptr<Engine> StartGame(const kit::testing::TempDir& data) {
    // The folder is configured before anything touches the preferences, because the store works
    // out its path on first use and keeps it. The caller owns the engine, and letting go of it
    // ends the run.
    auto engine = std::make_unique<Engine>();
    ApplicationSettings settings;
    settings.persistentDataPath = data.Path().string();
    engine->Service<ApplicationService>().Configure(settings);
    return engine;
}

std::string PrefsFile(const kit::testing::TempDir& data) { return data / std::string(PreferenceStore::FileName); }

TEST(PreferenceStore, ValuesSurviveARestartWithOrWithoutAnExplicitSave) {
    kit::testing::TempDir data;
    for (bool explicitSave : {true, false}) {
        SCOPED_TRACE(explicitSave ? "saved" : "left pending");
        {
            // This engine ends with the inner scope, before the next one reads the file. In the
            // pending round, that ending is what has to get the values to the disk.
            auto game = StartGame(data);
            // Both rounds share one folder, so the second starts with the values the first one
            // left.
            PlayerPrefs::DeleteAll();
            PlayerPrefs::SetInt("DebugTimeType", 2);
            PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
            PlayerPrefs::SetFloat("meta_building_completion_percent", 0.1f);
            PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
            PlayerPrefs::SetFloat("inf", -std::numeric_limits<float>::infinity());
            // Non-ASCII letters, quotes and a line break check that escaping works in both
            // directions.
            PlayerPrefs::SetString("loca_override_language", "Türkçe \"quoted\"\n");
            PlayerPrefs::SetString("empty", "");
            PlayerPrefs::SetInt("deleted", 1);
            PlayerPrefs::DeleteKey("deleted");
            if (explicitSave) {
                PlayerPrefs::Save();
            }
        }
        auto game = StartGame(data);
        EXPECT_EQ(PlayerPrefs::GetInt("DebugTimeType"), 2);
        EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
        // Exact equality is intended: the float passes through a double and must come back bit for
        // bit.
        EXPECT_EQ(PlayerPrefs::GetFloat("meta_building_completion_percent"), 0.1f);
        EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
        EXPECT_EQ(PlayerPrefs::GetFloat("inf"), -std::numeric_limits<float>::infinity());
        EXPECT_EQ(PlayerPrefs::GetString("loca_override_language"), "Türkçe \"quoted\"\n");
        EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
        EXPECT_FALSE(PlayerPrefs::HasKey("deleted"));
    }
}

// How often the file was replaced, from the disk layer's change trace.
size_t RewritesWhile(const std::function<void()>& work) {
    // Capture starts before the work and the trace is switched off only after the drain, so a
    // write still queued when the work returns is counted too. Each replacement of the file shows
    // up as one rename line.
    kit::LogCapture log;
    Files::StopProcessAtChange(0, true);
    work();
    // The writes are the disk queue's; their trace comes back with them.
    kit::MainLoop::Require().Service<DiskQueue>().Drain();
    Files::StopProcessAtChange(0, false);
    return log.CountContaining(": rename prefs.json");
}

// The steps build on each other: each one compares with the text the step before left in the
// store.
TEST(PreferenceStore, ASaveOfWhatTheFileHoldsAlreadyLeavesTheFileAlone) {
    kit::testing::TempDir data;
    auto game = StartGame(data);
    auto& store = game->Service<PreferenceStore>();
    EXPECT_EQ(RewritesWhile([&] {
                  store.SetString("cloud_sync", "{\"CurrencyData\":1}");
                  store.Save();
              }),
              1u);
    // The sync record set again to the same text, as a save without news does.
    EXPECT_EQ(RewritesWhile([&] {
                  store.SetString("cloud_sync", "{\"CurrencyData\":1}");
                  EXPECT_TRUE(store.Save());
              }),
              0u);
    // The skipped write must still clear the flag, or every later pause would go through the same
    // save again.
    EXPECT_FALSE(store.HasUnsavedChanges());
    // A change and its undoing before the save: the file holds that already.
    EXPECT_EQ(RewritesWhile([&] {
                  // Setting and deleting leaves the map as it was but the store dirty, so Save
                  // gets as far as comparing texts and stops there.
                  store.SetInt("level", 3);
                  store.DeleteKey("level");
                  store.Save();
              }),
              0u);
    EXPECT_EQ(RewritesWhile([&] {
                  store.SetString("cloud_sync", "{\"CurrencyData\":2}");
                  store.Save();
              }),
              1u);
    // The first engine must be gone before the next one reads, so that its last write is on the
    // disk.
    game.reset();
    auto next = StartGame(data);
    EXPECT_EQ(next->Service<PreferenceStore>().GetString("cloud_sync"), "{\"CurrencyData\":2}");
}

TEST(PreferenceStore, AKeyHoldsOneKindAndOtherKindsReadAsTheDefault) {
    kit::testing::TempDir data;
    auto game = StartGame(data);
    PlayerPrefs::SetInt("k", 5);
    // The stored 5 is not converted to 5.0; the caller gets its own 1.5.
    EXPECT_EQ(PlayerPrefs::GetFloat("k", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("k", "none"), "none");
    // Text replaces the int under the same key, so the int read that follows falls back to -1.
    PlayerPrefs::SetString("k", "text");
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "text");
    EXPECT_EQ(PlayerPrefs::GetInt("absent", 7), 7);
    EXPECT_FALSE(PlayerPrefs::HasKey("absent"));
}

TEST(PreferenceStore, PauseAndQuitWritePendingChanges) {
    kit::testing::TempDir data;
    auto game = StartGame(data);
    auto& app = game->Service<ApplicationService>();
    auto& store = game->Service<PreferenceStore>();

    store.SetInt("AreNotificationsEnabled", 0);
    // Setting a value touches memory only; no file exists until something saves.
    EXPECT_FALSE(Files::Exists(PrefsFile(data)));
    // The pause handler drains the queue before it returns, so the file can be checked straight
    // away.
    app.SetPaused(true);
    EXPECT_TRUE(Files::Exists(PrefsFile(data)));
    EXPECT_FALSE(store.HasUnsavedChanges());

    store.SetInt("quality_type", 3);
    // Quitting while still paused must save as well: the value was set after the pause had already
    // written.
    app.NotifyQuitting();
    EXPECT_FALSE(store.HasUnsavedChanges());
    // Looks in the file itself, since a clean store only shows that the write was handed over.
    EXPECT_NE(Files::ReadAllText(PrefsFile(data))->find("quality_type"), std::string::npos);
}

struct DamagedCase {
    // Becomes part of the test's name, so it may hold only characters GoogleTest accepts there.
    const char* name;
    std::string text;
};

class DamagedPreferences : public ::testing::TestWithParam<DamagedCase> {};

// Follows a damaged file through two runs: the first sets it aside and saves new values, the
// second loads those values normally.
TEST_P(DamagedPreferences, AreKeptAsideLoggedOnceAndTheStoreStartsEmpty) {
    kit::testing::TempDir data;
    const std::string damaged = GetParam().text;
    ASSERT_TRUE(Files::WriteAllText(PrefsFile(data), damaged));

    kit::LogCapture log;
    auto game = StartGame(data);
    // This first read is what triggers the load, and with it the error counted below. The second
    // read must not log again, since the file is loaded once.
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", -1), -1);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_EQ(log.CountContaining("is damaged"), 1u);

    // The player's old file is still there, byte for byte, and a save does not touch it.
    const std::string aside = PrefsFile(data) + ".damaged";
    // The fallback turns a missing copy into a readable mismatch.
    EXPECT_EQ(Files::ReadAllText(aside).value_or("<missing>"), damaged);
    // The damaged file has left its old path, so this save creates a new one there.
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    EXPECT_EQ(Files::ReadAllText(aside).value_or("<missing>"), damaged);

    game.reset();
    game = StartGame(data);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

// The cases stop at different checks in Load. The cut text fails to parse, while the deep nesting
// parses but is an array and so has no version. The int cases lie one step outside the range of
// int on either side, or would wrap to -1 as a signed 64-bit number. Two kinds in one entry break
// the rule of a single member, and 1e300 does not fit a float.
INSTANTIATE_TEST_SUITE_P(
    PreferenceStore, DamagedPreferences,
    ::testing::Values(DamagedCase{"Truncated", R"({"version": 1, "values": {"a": {"int": 3)"},
                      DamagedCase{"Empty", ""}, DamagedCase{"NotAnObject", "[1, 2]"},
                      DamagedCase{"UnknownVersion", R"({"version": 9, "values": {}})"},
                      DamagedCase{"NoValues", R"({"version": 1})"},
                      DamagedCase{"IntOutOfRange", R"({"version": 1, "values": {"a": {"int": 2147483648}}})"},
                      DamagedCase{"IntBelowRange", R"({"version": 1, "values": {"a": {"int": -2147483649}}})"},
                      DamagedCase{"HugeUnsignedInt",
                                  R"({"version": 1, "values": {"a": {"int": 18446744073709551615}}})"},
                      DamagedCase{"FractionalInt", R"({"version": 1, "values": {"a": {"int": 1.5}}})"},
                      DamagedCase{"UnknownKind", R"({"version": 1, "values": {"a": {"bool": true}}})"},
                      DamagedCase{"TwoKinds", R"({"version": 1, "values": {"a": {"int": 1, "float": 2}}})"},
                      DamagedCase{"FloatOverflow", R"({"version": 1, "values": {"a": {"float": 1e300}}})"},
                      DamagedCase{"NestedDeeply", std::string(200000, '[') + std::string(200000, ']')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PreferenceStore, ASecondDamagedFileDoesNotReplaceTheFirstOneKeptAside) {
    kit::testing::TempDir data;
    ASSERT_TRUE(Files::WriteAllText(PrefsFile(data), "first"));
    // The temporary engine lives until the end of this statement. HasKey makes it load and set the
    // file aside; nothing was changed, so it writes no new file.
    StartGame(data)->Service<PreferenceStore>().HasKey("x");
    // The path is free again after the move, so this plays a second, separate damage. Its copy
    // must get a new name, ".damaged.1", because ".damaged" is taken.
    ASSERT_TRUE(Files::WriteAllText(PrefsFile(data), "second"));
    StartGame(data)->Service<PreferenceStore>().HasKey("x");

    EXPECT_EQ(Files::ReadAllText(PrefsFile(data) + ".damaged").value_or(""), "first");
    EXPECT_EQ(Files::ReadAllText(PrefsFile(data) + ".damaged.1").value_or(""), "second");
}

// What the player's account hangs on (the device id) is read back from what is
// left of a damaged file, whatever its damage.
TEST(PreferenceStore, ATextValueIsSalvagedFromWhatIsLeftOfADamagedFile) {
    struct Case {
        const char* name;
        std::string text;
        std::optional<std::string> salvaged;
    };
    // The id contains escaped quotes, so a scan that stopped at the first quote character would
    // return only part of it.
    const std::string good = R"({"version": 1, "values": {"id": {"string": "dev-\"7\"-x"}, "n": {"int": 3}}})";
    // Text that does not parse is scanned, while valid JSON of another shape, or with a bad entry,
    // is walked as a tree. A cut after the entry still yields the id; a cut inside it yields
    // nothing, as a partial id would pass for a different one.
    const Case cases[] = {
        {"cut short after the entry", good.substr(0, good.find("\"n\"")), "dev-\"7\"-x"},
        {"cut short inside the entry", good.substr(0, good.find("-x")), std::nullopt},
        {"another shape", R"({"id": "dev-flat", "values": [1]})", "dev-flat"},
        {"a bad entry beside it", R"({"version": 1, "values": {"bad": 1, "id": {"string": "dev-ok"}}})", "dev-ok"},
        {"no such entry", R"({"version": 1, "values": {"other": {"string": "x"}}} trailing)", std::nullopt},
        {"not text", "\x01\x02 id", std::nullopt},
        // Deeper than any stack would recurse.
        {"nested deeply, the id inside", std::string(200000, '[') + R"({"id": "dev-deep"})" + std::string(200000, ']'),
         "dev-deep"},
        {"nested deeply, without it", std::string(200000, '[') + std::string(200000, ']'), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::testing::TempDir data;
        ASSERT_TRUE(Files::WriteAllText(PrefsFile(data), c.text));
        kit::LogCapture log;
        auto game = StartGame(data);
        auto& store = game->Service<PreferenceStore>();
        // Asking for the damaged file loads the store by itself, so no read is needed first.
        EXPECT_EQ(store.DamagedFile(), PrefsFile(data) + ".damaged");
        EXPECT_EQ(store.SalvageString("id"), c.salvaged);
        EXPECT_FALSE(store.HasKey("id")) << "salvaging reads; the store itself still starts empty";
    }

    // The counterpart: the intact file does hold an id, yet salvage returns nothing, because it
    // reads only a file that was found damaged.
    kit::testing::TempDir clean;
    ASSERT_TRUE(Files::WriteAllText(PrefsFile(clean), good));
    auto game = StartGame(clean);
    EXPECT_EQ(game->Service<PreferenceStore>().DamagedFile(), "");
    EXPECT_EQ(game->Service<PreferenceStore>().SalvageString("id"), std::nullopt) << "nothing was set aside";
}

TEST(PreferenceStore, AStoreOverItsOwnFileSharesNothingWithTheEngines) {
    kit::testing::TempDir data;
    auto game = StartGame(data);
    {
        // A second store on the same engine, and so on the same disk queue, but with its own path
        // and values. Its scope ends before the file is read again, because the destructor waits
        // for the write that Save only queued.
        PreferenceStore own(*game, data / "device-b.json");
        own.SetString("k", "b");
        EXPECT_TRUE(own.Save());
    }
    // The engine's store reads its own file and must not see the key.
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    PreferenceStore again(*game, data / "device-b.json");
    EXPECT_EQ(again.GetString("k"), "b");
}

// PlayerPrefs looks up the current engine on each call, so the same key reaches a different store
// while the second engine lives.
TEST(PreferenceStore, EachEngineHasItsOwnStore) {
    kit::testing::TempDir dataA;
    kit::testing::TempDir dataB;
    auto a = StartGame(dataA);
    PlayerPrefs::SetInt("k", 1);
    {
        auto b = StartGame(dataB);
        EXPECT_FALSE(PlayerPrefs::HasKey("k")); // the newest engine is the current one
        PlayerPrefs::SetInt("k", 2);
    }
    // With the second engine gone, the first is current again and still holds its unsaved 1,
    // untouched by the 2 set in between.
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
}

} // namespace
} // namespace engine::PreferenceStore_test
