/*
 * Runs whole command lines through RunnerMain inside the test process and checks the exit status
 * together with what was printed. Each table row at the end is a StatusCase; the fixture turns the
 * placeholders in its arguments into real paths below one temporary folder and makes the files
 * they stand for on the way. The same filling is applied to the expected error text, so a message
 * that quotes a path can be compared with the path the run was given. The test body then picks its
 * further checks on the output by the status the row expects.
 */
#include "app/Runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kit/testing/TempDir.h"

namespace app::RunnerExitStatus_test {
namespace {

namespace fs = std::filesystem;

// One command line, with its folders written as placeholders that each run
// fills in: {data} a new empty folder, {assets} the shipped assets, {damaged}
// a copy of them with a truncated configuration file, {file} a plain file,
// {missing} a folder that does not exist, {named} assets with one level file
// named as no level is, {hostile} a copy of them with level files no game can
// play (Level_77 larger than a level may be, Level_78 not JSON, Level_79
// without an enemy).
struct StatusCase {
    // Also the last part of the test's name, so it must be unique in the table and hold just
    // letters, digits and underscores. The test body looks for the name "Help".
    const char* name;
    // As RunnerMain takes them, without the program's name.
    std::vector<std::string> args;
    // The table writes plain numbers, while the test body compares them with ExitGoalReached and
    // ExitGoalNotReached to choose its checks, so the numbers must stay in step with those
    // constants.
    int status;
    // On stderr, for the runs that cannot start; empty for the others.
    std::string error;
};

// GoogleTest builds a new fixture object for each row, so no row sees the folders or saved data of
// another.
class RunnerExitStatus : public ::testing::TestWithParam<StatusCase> {
protected:
    // Works on copies, so the table's rows stay as written. A row with an error calls this twice,
    // for the arguments and for the message, and both calls must give the same paths:
    // "{file}/inside" becomes "<temp>/a-file/inside" each time. {data} and {missing} are just
    // paths; nothing is created for them here.
    std::vector<std::string> Fill(const std::vector<std::string>& args) {
        std::vector<std::string> filled;
        for (std::string arg : args) {
            Replace(arg, "{data}", (_dir.Path() / "data").string());
            Replace(arg, "{assets}", PK_ASSETS_DIR);
            // File() runs before Replace looks at the text, so the plain file is written for each
            // argument, with or without the placeholder. The larger fixtures below are guarded by
            // a find instead.
            Replace(arg, "{file}", File());
            Replace(arg, "{missing}", (_dir.Path() / "missing").string());
            if (arg.find("{named}") != std::string::npos) {
                Replace(arg, "{named}", OddlyNamedLevel());
            }
            // The guard matters here: DamagedAssets copies the whole assets tree, which arguments
            // without the placeholder should not pay for.
            if (arg.find("{damaged}") != std::string::npos) {
                Replace(arg, "{damaged}", DamagedAssets());
            }
            if (arg.find("{hostile}") != std::string::npos) {
                Replace(arg, "{hostile}", HostileLevels());
            }
            filled.push_back(arg);
        }
        return filled;
    }

private:
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again. With "{file}" at 0 and a path of 20 characters, the next search starts at
    // 20. `from` must not be empty, since an empty text is found at every position.
    static void Replace(std::string& text, const std::string& from, const std::string& to) {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    }
    std::string File() {
        const fs::path file = _dir.Path() / "a-file";
        // The stream is a temporary that is closed at the end of the statement, so the content is
        // on disk before the path is handed out.
        std::ofstream(file) << "not a folder";
        return file.string();
    }
    // An assets folder whose one level file has a name no level has.
    std::string OddlyNamedLevel() {
        const fs::path folder = _dir.Path() / "named";
        // The stream below does not make folders, so Levels has to exist first. A folder that is
        // already there is no error, which lets a second call pass.
        fs::create_directories(folder / "Levels");
        std::ofstream(folder / "Levels" / "NotALevel.json") << R"({"units": []})";
        return folder.string();
    }
    // The section is replaced by JSON that breaks off inside a string, so it cannot be parsed. Its
    // row still expects status 0: start-up has to get to the title scene without this section.
    std::string DamagedAssets() {
        const fs::path copy = _dir.Path() / "assets";
        // Without overwrite_existing, a second call in the same test would throw at the first file
        // already copied.
        fs::copy(PK_ASSETS_DIR, copy, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // The title scene's choice reads this section deep inside start-up.
        std::ofstream(copy / "Configs/Pellan.PellanKeltaIntegration.Load.FeaturesUnlockConfigurationDeserialized.json",
                      std::ios::trunc)
            << R"({"feature_unlock_configs": [{"fea)";
        return copy.string();
    }

    // Each of the three files is a different reason to refuse a mission, and each has a row of its
    // own. The shipped levels stay beside them.
    std::string HostileLevels() {
        const fs::path copy = _dir.Path() / "hostile";
        fs::copy(PK_ASSETS_DIR, copy, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // 1024 * 1024 + 1 is 1048577 bytes, one more than the limit of 1048576 that the expected
        // message names. Blanks are enough, because the size is checked before the content is
        // read.
        std::ofstream(copy / "Levels/Level_77.json") << std::string(1024 * 1024 + 1, ' ');
        std::ofstream(copy / "Levels/Level_78.json") << R"({"design_id": 78, "units": [)";
        // A landing port: a unit, but nothing to sink.
        std::ofstream(copy / "Levels/Level_79.json") << R"({"design_id": 79, "environment_type": 1, "units": [{"type": 50}]})";
        return copy.string();
    }

    kit::testing::TempDir _dir;
};

// All checks are EXPECTs, so a wrong status does not hide what the output checks have to say.
TEST_P(RunnerExitStatus, IsZeroOnlyWhenTheSessionDidWhatItWasAsked) {
    const StatusCase& c = GetParam();
    const std::vector<std::string> args = Fill(c.args);
    // Both captures start before the run and are read back before the first check, so that
    // GoogleTest's own failure messages are not swallowed by them.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = RunnerMain(args);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    // Shows at most the last 2000 characters of stdout: 5000 characters are shown from 3000 on,
    // 1500 from 0. Without the comparison the unsigned subtraction would wrap for short output.
    EXPECT_EQ(status, c.status) << err << out.substr(out.size() > 2000 ? out.size() - 2000 : 0);
    if (!c.error.empty()) {
        // Looks for a part of stderr, so a row may stop where the text depends on the assets or
        // the parser, as after "(the levels are: ".
        EXPECT_NE(err.find("game_runner: " + Fill({c.error})[0]), std::string::npos) << err;
        EXPECT_EQ(out.find("Runner started"), std::string::npos) << "stopped before the game started";
    }
    if (c.status == ExitGoalNotReached) {
        EXPECT_NE(out.find("ERROR The title scene was not reached in "), std::string::npos) << out;
    }
    // --help succeeds without a session, so it has no title scene to report. The name is made a
    // std::string to compare its characters rather than two pointers.
    if (c.status == ExitGoalReached && std::string(c.name) != "Help") {
        EXPECT_NE(out.find("Reached the title scene"), std::string::npos) << out;
    }
}

// Two seconds stand for 120 frames, as ten minutes are 36000 frames, or 60 a second; the first two
// rows therefore ask for the same session length. Thirty frames are too few for the title scene.
// The function at the end names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    Arguments, RunnerExitStatus,
    ::testing::Values(
        StatusCase{"TitleSceneReached", {"--frames", "120", "--data-dir", "{data}", "--assets", "{assets}"}, 0, ""},
        StatusCase{"SecondsCountAsFrames", {"--seconds", "2", "--data-dir", "{data}", "--assets", "{assets}"}, 0, ""},
        StatusCase{"ADamagedShippedSectionStillStarts",
                   {"--frames", "120", "--data-dir", "{data}", "--assets", "{damaged}"},
                   0,
                   ""},
        StatusCase{"TooFewFramesForTheTitleScene",
                   {"--frames", "30", "--data-dir", "{data}", "--assets", "{assets}"},
                   1,
                   ""},
        StatusCase{"NoFramesAtAll", {"--frames", "0", "--data-dir", "{data}", "--assets", "{assets}"}, 1, ""},
        StatusCase{"Help", {"--help"}, 0, ""},
        StatusCase{"ABadArgument", {"--frames", "lots"}, 2, "--frames needs a whole number of frames, got 'lots'"},
        StatusCase{"SecondsBeyondTheFrameCount",
                   {"--seconds", "1e30", "--data-dir", "{data}", "--assets", "{assets}"},
                   2,
                   "--seconds 1e30 is more than the runner can count in frames"},
        StatusCase{"AnEmptyDataFolder", {"--data-dir", "", "--assets", "{assets}"}, 2, "--data-dir needs a folder"},
        StatusCase{"ADataFolderThatIsAFile",
                   {"--frames", "120", "--data-dir", "{file}", "--assets", "{assets}"},
                   2,
                   "the data folder '{file}' is not a folder"},
        StatusCase{"ADataFolderThatCannotBeMade",
                   {"--frames", "120", "--data-dir", "{file}/inside", "--assets", "{assets}"},
                   2,
                   "the data folder '{file}/inside' cannot be created"},
        // A folder nobody may write in, root included.
        StatusCase{"ADataFolderThatCannotBeWritten",
                   {"--frames", "120", "--data-dir", "/proc/self", "--assets", "{assets}"},
                   2,
                   "the data folder '/proc/self' cannot be written"},
        StatusCase{"AnUnknownMission",
                   {"--mission", "Level_999", "--data-dir", "{data}", "--assets", "{assets}"},
                   2,
                   "--mission: no level 'Level_999' in {assets}/Levels (the levels are: "},
        StatusCase{"AMissionInNeitherLevelsFolder",
                   {"--mission", "Level_999", "--levels", "{assets}/Levels", "--data-dir", "{data}", "--assets",
                    "{assets}"},
                   2,
                   "--mission: no level 'Level_999' in {assets}/Levels (the levels are: "},
        StatusCase{"AMissingLevelsFolder",
                   {"--mission", "Level_9001", "--levels", "{missing}", "--data-dir", "{data}", "--assets",
                    "{assets}"},
                   2,
                   "the levels folder '{missing}' does not exist"},
        // A file in the folder whose name no level reading understands.
        StatusCase{"AMissionThatIsNoLevelName",
                   {"--mission", "NotALevel", "--data-dir", "{data}", "--assets", "{named}"},
                   2,
                   "--mission: 'NotALevel' is no level file's name"},
        // Each found before the session, not ten minutes into it.
        StatusCase{"AMissionLargerThanALevelMayBe",
                   {"--mission", "Level_77", "--data-dir", "{data}", "--assets", "{hostile}"},
                   2,
                   "--mission: the level Level_77 is 1048577 bytes, more than the 1048576 a level may have"},
        StatusCase{"AMissionThatIsNotJson",
                   {"--mission", "Level_78", "--data-dir", "{data}", "--assets", "{hostile}"},
                   2,
                   "--mission: the level file Levels/Level_78 is not JSON ("},
        StatusCase{"AMissionWithoutAnEnemy",
                   {"--mission", "Level_79", "--data-dir", "{data}", "--assets", "{hostile}"},
                   2,
                   "--mission: the level file Levels/Level_79 has no enemy unit, so it could never be won"},
        StatusCase{"ASnapshotFolderThatIsAFile",
                   {"--frames", "120", "--data-dir", "{data}", "--assets", "{assets}", "--snapshots", "{file}"},
                   2,
                   "the snapshot folder '{file}' is not a folder"},
        StatusCase{"ASnapshotFolderThatCannotBeMade",
                   {"--frames", "120", "--data-dir", "{data}", "--assets", "{assets}", "--snapshots", "{file}/inside"},
                   2,
                   "the snapshot folder '{file}/inside' cannot be created"},
        StatusCase{"ASnapshotFolderThatCannotBeWritten",
                   {"--frames", "120", "--data-dir", "{data}", "--assets", "{assets}", "--snapshots", "/proc/self"},
                   2,
                   "the snapshot folder '/proc/self' cannot be written"},
        StatusCase{"AUiSnapshotFolderThatIsAFile",
                   {"--frames", "120", "--data-dir", "{data}", "--assets", "{assets}", "--ui-snapshots", "{file}"},
                   2,
                   "the UI snapshot folder '{file}' is not a folder"},
        StatusCase{"AUiSnapshotFolderThatCannotBeWritten",
                   {"--frames", "120", "--data-dir", "{data}", "--assets", "{assets}", "--ui-snapshots", "/proc/self"},
                   2,
                   "the UI snapshot folder '/proc/self' cannot be written"},
        StatusCase{"AMissingAssetsFolder",
                   {"--frames", "120", "--data-dir", "{data}", "--assets", "{missing}"},
                   2,
                   "the assets folder '{missing}' does not exist"}),
    [](const ::testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace app::RunnerExitStatus_test
