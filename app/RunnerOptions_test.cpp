/*
 * Checks ParseRunnerOptions purely through its result, with no runner started and no file touched.
 * Accepted command lines are compared field by field with the options they should produce, and
 * refused ones by the exact text of their error. The paths used are therefore just strings and
 * need not exist. Rewording a message in the parser means changing the table of refused cases too.
 */
#include "app/RunnerOptions.h"

#include <gtest/gtest.h>

namespace app::RunnerOptions_test {
namespace {

// Giving many options in one call also shows that each one consumes just its own value: a flag
// such as --realtime between two pairs must not shift the ones after it.
TEST(RunnerOptions, ParsesEveryOption) {
    auto r = ParseRunnerOptions({"--frames", "120", "--seconds", "2.5", "--realtime", "--log", "out.log", "--seed",
                                 "42", "--data-dir", "/tmp/d", "--assets", "a", "--dump-ui", "--server",
                                 "http://127.0.0.1:7350/", "--secret-file", "secret.txt", "--mission", "Level_2", "--levels",
                                 "testdata/Levels", "--content-folder", "testdata/Content"});
    // ASSERT ends the test here on a failed parse; going on would dereference optionals that may
    // be empty.
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(*r.options.frames, 120);
    EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
    EXPECT_TRUE(r.options.realtime);
    EXPECT_EQ(r.options.logFile, "out.log");
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.assetsDir, "a");
    EXPECT_TRUE(r.options.dumpUi);
    EXPECT_EQ(r.options.serverUrl, "http://127.0.0.1:7350") << "a trailing slash would double in every call's path";
    EXPECT_EQ(r.options.secretFile, "secret.txt");
    EXPECT_EQ(r.options.mission, "Level_2");
    EXPECT_EQ(r.options.levelsDir, "testdata/Levels");
    EXPECT_EQ(r.options.contentFolder, "testdata/Content");
}

// 0.5 differs from the default interval of 1, so the value must have come from the argument.
// Giving --snapshots alone then shows that the interval falls back to the default, and
// --ui-snapshots is accepted without --snapshots.
TEST(RunnerOptions, SnapshotsGoIntoAFolderAtAnInterval) {
    auto r = ParseRunnerOptions({"--snapshots", "/tmp/shots", "--snapshot-every", "0.5"});
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.options.snapshotsDir, "/tmp/shots");
    EXPECT_DOUBLE_EQ(r.options.snapshotEvery, 0.5);
    EXPECT_DOUBLE_EQ(ParseRunnerOptions({"--snapshots", "d"}).options.snapshotEvery, DefaultSnapshotInterval);
    EXPECT_EQ(ParseRunnerOptions({"--ui-snapshots", "/tmp/screens"}).options.uiSnapshotsDir, "/tmp/screens");
}

// frames must be unset rather than 0, because "--frames 0" is itself a valid request.
TEST(RunnerOptions, DefaultsWithNoArguments) {
    auto r = ParseRunnerOptions({});
    ASSERT_TRUE(r.Ok());
    EXPECT_FALSE(r.options.frames.has_value());
    EXPECT_FALSE(r.options.realtime);
    EXPECT_FALSE(r.options.dumpUi);
    EXPECT_EQ(r.options.seed, 1u);
    EXPECT_EQ(r.options.assetsDir, "assets");
    EXPECT_TRUE(r.options.serverUrl.empty()) << "the embedded game server by default";
    EXPECT_TRUE(r.options.mission.empty()) << "the progression picks the mission";
    EXPECT_TRUE(r.options.snapshotsDir.empty()) << "no pictures unless asked";
    EXPECT_TRUE(r.options.uiSnapshotsDir.empty());
}

// One refused command line and the complete message expected for it.
struct BadCase {
    std::vector<std::string> args;
    std::string error;
};

// The numeric cases fail at different steps: "lots" has no digits, "12x" has characters left over,
// "-3" parses but is out of range, and "nan" is read by strtod but is not finite. "1e30" is finite
// and positive, so it gets past the number check and meets the upper limit, which has its own
// message.
TEST(RunnerOptions, MalformedArgumentsAreRefusedWithAClearMessage) {
    const BadCase cases[] = {
        {{"--frames", "lots"}, "--frames needs a whole number of frames, got 'lots'"},
        {{"--frames", "-3"}, "--frames needs a whole number of frames, got '-3'"},
        {{"--frames", "12x"}, "--frames needs a whole number of frames, got '12x'"},
        {{"--seconds", "nan"}, "--seconds needs a non-negative number, got 'nan'"},
        {{"--seconds"}, "missing value for --seconds"},
        {{"--seed", "-1"}, "--seed needs a whole number, got '-1'"},
        {{"--colour"}, "unknown argument '--colour'"},
        {{"--server", "127.0.0.1:7350"}, "--server needs an http or https URL, got '127.0.0.1:7350'"},
        {{"--server"}, "missing value for --server"},
        {{"--seconds", "1e30"}, "--seconds 1e30 is more than the runner can count in frames (at most 1e17)"},
        {{"--data-dir", ""}, "--data-dir needs a folder, got ''"},
        {{"--assets", ""}, "--assets needs a folder, got ''"},
        {{"--mission"}, "missing value for --mission"},
        {{"--mission", ""}, "--mission needs a level file's name, such as Level_2, got ''"},
        // The name goes into a resource path: nothing may lead out of the levels.
        {{"--mission", "../Configs/Level_1"}, "--mission needs a level file's name, such as Level_2, got '../Configs/Level_1'"},
        {{"--mission", "a\\b"}, "--mission needs a level file's name, such as Level_2, got 'a\\b'"},
        {{"--levels", ""}, "--levels needs a folder, got ''"},
        {{"--content-folder", ""}, "--content-folder needs a folder, got ''"},
        {{"--content-folder"}, "missing value for --content-folder"},
        {{"--play-mission", "win"}, "unknown argument '--play-mission'"},
        {{"--snapshots", ""}, "--snapshots needs a folder, got ''"},
        {{"--snapshots"}, "missing value for --snapshots"},
        {{"--ui-snapshots", ""}, "--ui-snapshots needs a folder, got ''"},
        {{"--ui-snapshots"}, "missing value for --ui-snapshots"},
        {{"--snapshots", "d", "--snapshot-every", "0"},
         "--snapshot-every needs game seconds of at least 0.001, got '0'"},
        {{"--snapshots", "d", "--snapshot-every", "-2"},
         "--snapshot-every needs game seconds of at least 0.001, got '-2'"},
        {{"--snapshots", "d", "--snapshot-every", "often"},
         "--snapshot-every needs game seconds of at least 0.001, got 'often'"},
        {{"--snapshot-every", "2"}, "--snapshot-every needs --snapshots DIR"},
    };
    // EXPECT lets the remaining cases run after one fails. The first argument labels the failure,
    // so a case needs at least one argument; those that begin with --snapshots share a label and
    // are told apart by their messages.
    for (const auto& c : cases) {
        auto r = ParseRunnerOptions(c.args);
        EXPECT_EQ(r.error, c.error) << c.args[0];
    }
}

} // namespace
} // namespace app::RunnerOptions_test
