/*
 * Checks the command line parser and the secret file reader through tables of inputs and expected
 * results. Parse is judged by its exact error text, with empty text meaning success, and one full
 * command line is then checked field by field. The secret cases use real files in a temporary
 * folder.
 */
#include "backends/gameserver/GameServerOptions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "kit/testing/TempDir.h"

namespace backends::GameServerOptions_test {
namespace {

TEST(GameServerCommandLine, ParsesWhatItKnowsAndNamesWhatItDoesNot) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // The two bad ports fail for different reasons: 70000 is out of range, -1 is not all digits.
    // The help row shows that --db is not required then.
    const Case cases[] = {
        {{"--db", "s.sqlite"}, ""},
        {{"--db", "s.sqlite", "--port", "7350", "--force-below", "1.2", "--update-url", "https://x"}, ""},
        {{"--port", "7350"}, "--db is required"},
        {{"--db"}, "--db needs a value"},
        {{"--db", "s", "--port", "70000"}, "--port must be a number from 0 to 65535"},
        {{"--db", "s", "--port", "-1"}, "--port must be a number from 0 to 65535"},
        {{"--db", "s", "--force-below", "latest"}, "--force-below must be a dotted version such as 1.4.2"},
        {{"--db", "s", "--secret", "hunter2"}, "unknown argument '--secret'"},
        {{"--help"}, ""},
    };
    for (const auto& c : cases) {
        // Names the failing row by its first argument, so a row must have at least one.
        SCOPED_TRACE(c.args.front());
        EXPECT_EQ(GameServerCommandLine::Parse(c.args).error, c.error);
    }
    auto full = GameServerCommandLine::Parse({"--db", "s.sqlite", "--port", "7350", "--force-below", "1.2",
                                              "--recommend-below", "1.5", "--update-url", "https://x"});
    EXPECT_EQ(full.options.settings.databasePath, "s.sqlite");
    EXPECT_EQ(full.options.settings.port, 7350);
    const auto& android = full.options.settings.updatePolicies.at(UpdateCheckPlatform::ANDROID);
    EXPECT_EQ(android.forceBelow, "1.2");
    EXPECT_EQ(android.recommendBelow, "1.5");
    EXPECT_EQ(android.updateUrl, "https://x");
    // The options name no platform, so iOS must have received the policy too.
    EXPECT_EQ(full.options.settings.updatePolicies.count(UpdateCheckPlatform::IOS), 1u);
}

TEST(GameServerCommandLine, TheSecretComesFromAFile) {
    kit::testing::TempDir folder;
    // The temporary stream is closed at the end of its statement, so the text is in the file
    // before the path is returned.
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(folder / name) << text;
        return folder / name;
    };
    struct Case {
        std::string name;
        std::string file;
        bool ok;
        std::string secret;
    };
    // Building the table writes the files; "absent" is never written, which makes it the missing
    // one.
    const Case cases[] = {
        {"trailing newline trimmed", write("good", "0123456789abcdef-secret\n"), true, "0123456789abcdef-secret"},
        {"too short", write("short", "abc\n"), false, ""},
        {"missing", folder / "absent", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameServerOptions options;
        options.secretFile = c.file;
        std::string error;
        EXPECT_EQ(GameServerCommandLine::LoadSecret(options, error), c.ok);
        // A failed load must leave the secret as it was, here empty.
        EXPECT_EQ(options.settings.signInSecret, c.secret);
        // A reason is given exactly when the load fails.
        EXPECT_EQ(error.empty(), c.ok);
        EXPECT_EQ(error.find("0123456789"), std::string::npos) << "the secret itself is never repeated";
    }
}

} // namespace
} // namespace backends::GameServerOptions_test
