/*
 * Runs a SnapshotRecorder on a ticking engine and checks the PNG files, counters and log lines it
 * leaves behind. BattleFrom supplies the battle through a source that answers with nothing until a
 * given game time, so a test decides when pictures may start. Files lists the folder, PngFile
 * reads a picture back and HasColour searches it for a drawer colour. The last test goes through
 * Runner instead and plays a whole mission.
 */
#include "app/snapshots/SnapshotRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "app/RunnerOptions.h"
#include "app/snapshots/PngFile.h"
#include "app/snapshots/SnapshotDrawer.h"
#include "engine/core/Engine.h"
#include "kit/core/Log.h"
#include "kit/testing/TempDir.h"

namespace app::SnapshotRecorder_test {
namespace {

namespace fs = std::filesystem;

// Times are rounded to milliseconds, not cut: 59.9996 becomes 60.000, with the carry reaching the
// seconds, and 0.0004 becomes 0. A negative time is named as zero.
TEST(SnapshotRecorder, NamesPicturesByGameTimeSoTheySortByTime) {
    const std::pair<double, const char*> cases[] = {
        {0.0, "t00000.000.png"},  {0.0004, "t00000.000.png"},  {0.25, "t00000.250.png"},     {12.0, "t00012.000.png"},
        {12.5, "t00012.500.png"}, {59.9996, "t00060.000.png"}, {3600.125, "t03600.125.png"}, {-1.0, "t00000.000.png"},
    };
    for (const auto& [time, name] : cases) {
        EXPECT_EQ(SnapshotRecorder::FileName(time), name) << time;
    }
    std::vector<std::string> names;
    // Five padded digits before the point make text order equal time order up to 99999 seconds,
    // the last value here. Without the padding "t1000" would sort before "t99".
    for (double t : {0.0, 0.5, 1.0, 9.75, 10.0, 99.0, 100.0, 1000.0, 10000.0, 99999.0}) {
        names.push_back(SnapshotRecorder::FileName(t));
    }
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

std::vector<std::string> Files(const fs::path& folder) {
    std::vector<std::string> names;
    // directory_iterator promises no order, hence the sort below, and it throws when the folder is
    // missing.
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A battle that is live from `from` game seconds on: one enemy ship.
SnapshotRecorder::Source BattleFrom(engine::Engine& engine, double from) {
    // The engine is held by reference and must outlive the source, while `from` is copied. The
    // clock is read at each call, so one source turns from no battle to a battle as the engine
    // ticks.
    return [&engine, from]() -> std::optional<BattleSnapshot> {
        if (engine.GetTime().time < from) {
            return std::nullopt;
        }
        BattleSnapshot snapshot;
        snapshot.area = engine::Rect(0.0f, 0.0f, 400.0f, 200.0f);
        BattleSnapshot::Unit ship;
        ship.footprint = {engine::Vector2(90, 90), engine::Vector2(110, 90), engine::Vector2(110, 110),
                          engine::Vector2(90, 110)};
        snapshot.units.push_back(ship);
        return snapshot;
    };
}

TEST(SnapshotRecorder, TakesOnePictureAtEachMultipleOfTheIntervalWhileABattleRuns) {
    kit::testing::TempDir dir;
    engine::Engine engine;
    kit::LogCapture log;
    // The battle starts at 1.2, so the multiples 0, 0.5 and 1.0 find none and 1.5 is the first to
    // be drawn.
    SnapshotRecorder recorder(engine, dir.Path().string(), 0.5, BattleFrom(engine, 1.2));
    for (int i = 0; i < 180; ++i) { // three seconds
        engine.Tick(1.0f / 60.0f);
    }
    const std::vector<std::string> expected = {"t00001.500.png", "t00002.000.png", "t00002.500.png", "t00003.000.png"};
    EXPECT_EQ(Files(dir.Path()), expected) << "none before the battle, one at each half second of it";
    EXPECT_EQ(recorder.Written(), 4);
    EXPECT_FALSE(recorder.Failed());
    for (const std::string& name : expected) {
        EXPECT_TRUE(log.Contains("[Snapshot] " + name + " at game time ")) << name;
    }
    EXPECT_TRUE(log.Contains("[Snapshot] t00003.000.png at game time 3.000: 1 units, 0 projectiles"));

    std::string error;
    const std::optional<PngFile::Image> image = PngFile::Read(dir / "t00002.000.png", error);
    ASSERT_TRUE(image.has_value()) << error;
    EXPECT_EQ(image->width, SnapshotDrawer::LongSide);
    EXPECT_EQ(image->height, SnapshotDrawer::LongSide / 2);
    // The ship's centre (100, 100) is pixel (200, 200) at two pixels a unit.
    const size_t ship = (static_cast<size_t>(200) * static_cast<size_t>(image->width) + 200) * 3;
    // The extra parentheses keep the commas between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((Rgb{image->rgb[ship], image->rgb[ship + 1], image->rgb[ship + 2]}), SnapshotDrawer::Enemy);
    EXPECT_EQ((Rgb{image->rgb[0], image->rgb[1], image->rgb[2]}), SnapshotDrawer::Sea);
}

TEST(SnapshotRecorder, ALongFrameTakesOnePictureNotABurst) {
    kit::testing::TempDir dir;
    engine::Engine engine;
    SnapshotRecorder recorder(engine, dir.Path().string(), 1.0, BattleFrom(engine, 0.0));
    engine.Tick(0.1f);
    // Time jumps from 0.1 to 3.6, past the multiples 1, 2 and 3. One picture is taken, named by
    // the latest multiple passed and not by the frame's own time.
    engine.Tick(3.5f);
    EXPECT_EQ(Files(dir.Path()), (std::vector<std::string>{"t00000.000.png", "t00003.000.png"}));
}

TEST(SnapshotRecorder, APictureThatCannotBeWrittenIsOneErrorAndTheLast) {
    kit::testing::TempDir dir;
    const fs::path folder = dir.Path() / "shots";
    fs::create_directories(folder);
    engine::Engine engine;
    kit::LogCapture log;
    SnapshotRecorder recorder(engine, folder.string(), 0.5, BattleFrom(engine, 0.0));
    engine.Tick(1.0f / 60.0f);
    ASSERT_EQ(recorder.Written(), 1);
    fs::remove_all(folder);
    // Two seconds pass the multiples 0.5, 1.0, 1.5 and 2.0. The first one fails, and trying the
    // later ones as well would log more than one error.
    for (int i = 0; i < 120; ++i) {
        engine.Tick(1.0f / 60.0f);
    }
    EXPECT_TRUE(recorder.Failed());
    EXPECT_EQ(recorder.Written(), 1);
    int errors = 0;
    for (const kit::LogEntry& entry : log.Entries()) {
        errors += entry.level == kit::LogLevel::Error ? 1 : 0;
    }
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(log.Contains("[Snapshot] cannot write '" + (folder / "t00000.500.png").string() + "'"));
    EXPECT_FALSE(fs::exists(folder)) << "nothing made the folder again behind the run's back";
}

bool HasColour(const PngFile::Image& image, Rgb colour) {
    // Three bytes a pixel; `at + 2` in the bound keeps the reads inside the data. The match is
    // exact, so a blended shade of the colour does not count.
    for (size_t at = 0; at + 2 < image.rgb.size(); at += 3) {
        if (Rgb{image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]} == colour) {
            return true;
        }
    }
    return false;
}

// The whole way: the runner plays a mission with pictures on, and every
// picture it logs is in the folder, a PNG of the battle with its ships and
// the player's vehicle in their colours.
TEST(SnapshotRecorder, TheRunnerDrawsTheMissionItPlays) {
    kit::testing::TempDir dir;
    RunnerOptions options;
    // The default session: its mission is played to the end, back to the title.
    options.dataDir = (dir.Path() / "data").string();
    options.assetsDir = PK_ASSETS_DIR;
    // The test makes neither of these folders, so the run has to create them or Files below would
    // throw.
    options.snapshotsDir = (dir.Path() / "shots" / "new").string();
    options.snapshotEvery = 2.0;
    kit::LogCapture log;
    ASSERT_EQ(Runner(options).Run(), ExitGoalReached);

    const std::vector<std::string> files = Files(options.snapshotsDir);
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(log.CountContaining("[Snapshot] t"), files.size()) << "one line a picture";
    bool enemies = false;
    bool vehicle = false;
    bool torpedo = false;
    for (const std::string& name : files) {
        EXPECT_TRUE(log.Contains("[Snapshot] " + name + " at game time ")) << name;
        std::string error;
        const std::optional<PngFile::Image> image =
            PngFile::Read((fs::path(options.snapshotsDir) / name).string(), error);
        ASSERT_TRUE(image.has_value()) << error;
        EXPECT_TRUE(HasColour(*image, SnapshotDrawer::Sea)) << name;
        // Gathered over the whole run, as a single picture need not show a ship, the vehicle and a
        // torpedo together.
        enemies = enemies || HasColour(*image, SnapshotDrawer::Enemy);
        vehicle = vehicle || HasColour(*image, SnapshotDrawer::PlayerVehicle);
        torpedo = torpedo || HasColour(*image, SnapshotDrawer::ProjectileMark);
    }
    EXPECT_TRUE(enemies);
    EXPECT_TRUE(vehicle);
    EXPECT_TRUE(torpedo) << "the scripted player's torpedo runs for seconds";
}

} // namespace
} // namespace app::SnapshotRecorder_test
