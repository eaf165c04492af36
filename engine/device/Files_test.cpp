/*
 * Runs the file layer on real temporary folders and checks both what is left on the disk and what
 * was logged. Child processes supply what one process cannot: a pid that no longer runs, and a
 * crash in the middle of a series of writes. The last test switches the process-wide tracing on
 * and has to switch it off again, or later writes would go on adding lines.
 */
#include "engine/device/Files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "kit/core/Log.h"
#include "kit/testing/TempDir.h"

namespace engine::Files_test {
namespace {

std::vector<std::string> Names(const std::vector<std::string>& paths, const std::string& root) {
    std::vector<std::string> names;
    for (const auto& p : paths) {
        // Cuts off the root and the separator after it: with root "/t/x", "/t/x/a.json" becomes
        // "a.json". Each path must lie under `root`, and `root` must not end in a separator.
        names.push_back(p.substr(root.size() + 1));
    }
    return names;
}

TEST(Files, AtomicWriteReplacesTheWholeFileAndLeavesNothingBeside) {
    kit::testing::TempDir dir;
    const std::string file = dir / "save.json";
    // The long text goes first, so that a replace which kept any old bytes would show behind
    // "short".
    ASSERT_TRUE(Files::WriteAllText(file, std::string(100000, 'a')));
    ASSERT_TRUE(Files::WriteAllText(file, "short"));

    EXPECT_EQ(Files::ReadAllText(file), "short");
    EXPECT_EQ(Names(Files::GetFiles(dir.Path().string()), dir.Path().string()), std::vector<std::string>{"save.json"});
}

TEST(Files, AFailedWriteKeepsTheOldStateAndRemovesItsTemporaryFile) {
    struct Case {
        const char* name;
        std::string target;
        bool blockWithFolder;
    };
    kit::testing::TempDir dir;
    // The two cases fail at different steps: with a folder as target the temporary file is written
    // and only the rename fails, while with the parent missing the temporary file cannot even be
    // opened.
    const std::vector<Case> cases = {
        {"target is a folder", dir / "taken", true},
        {"folder missing", dir / "missing/save.json", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.blockWithFolder) {
            ASSERT_TRUE(Files::CreateDirectory(c.target + "/inside"));
        }
        kit::LogCapture log;
        EXPECT_FALSE(Files::WriteAllText(c.target, "new"));
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
        // True for the blocked target, whose contents must survive, and false for the other, whose
        // missing folder must not have been created.
        EXPECT_EQ(Files::DirectoryExists(c.target + "/inside"), c.blockWithFolder);
    }
    // The listing is recursive and would also show a temporary file left behind by the failed
    // rename.
    EXPECT_EQ(Files::GetFiles(dir.Path().string(), true).size(), 0u);
}

TEST(Files, FoldersAreCreatedWithParentsListedInOrderAndDeletedWithTheirContents) {
    kit::testing::TempDir dir;
    const std::string root = dir.Path().string();
    ASSERT_TRUE(Files::CreateDirectory(dir / "ConfigCache/prod/deep"));
    ASSERT_TRUE(Files::CreateDirectory(dir / "ConfigCache/prod")); // already there
    // Written before a.json on purpose of the check below: the listing must come back in byte
    // order, not in order of creation.
    ASSERT_TRUE(Files::WriteAllText(dir / "ConfigCache/prod/b.json", "b"));
    ASSERT_TRUE(Files::WriteAllText(dir / "ConfigCache/prod/a.json", "a"));
    ASSERT_TRUE(Files::WriteAllText(dir / "ConfigCache/prod/deep/c.json", "c"));

    EXPECT_TRUE(Files::Exists(dir / "ConfigCache/prod/a.json"));
    EXPECT_FALSE(Files::Exists(dir / "ConfigCache/prod"));
    EXPECT_TRUE(Files::DirectoryExists(dir / "ConfigCache/prod"));
    EXPECT_EQ(Names(Files::GetFiles(dir / "ConfigCache/prod"), root),
              (std::vector<std::string>{"ConfigCache/prod/a.json", "ConfigCache/prod/b.json"}));
    EXPECT_EQ(Names(Files::GetFiles(dir / "ConfigCache", true), root),
              (std::vector<std::string>{"ConfigCache/prod/a.json", "ConfigCache/prod/b.json",
                                        "ConfigCache/prod/deep/c.json"}));
    EXPECT_EQ(Names(Files::GetDirectories(dir / "ConfigCache/prod"), root),
              std::vector<std::string>{"ConfigCache/prod/deep"});

    EXPECT_TRUE(Files::DeleteDirectory(dir / "ConfigCache"));
    EXPECT_FALSE(Files::DirectoryExists(dir / "ConfigCache"));
    EXPECT_TRUE(Files::DeleteDirectory(dir / "ConfigCache")); // gone already
    EXPECT_TRUE(Files::DeleteFile(dir / "nothing.json"));
}

TEST(Files, MisuseIsLoggedAndAnswersWithASafeValue) {
    kit::testing::TempDir dir;
    ASSERT_TRUE(Files::WriteAllText(dir / "file", "x"));
    ASSERT_TRUE(Files::CreateDirectory(dir / "folder"));
    kit::LogCapture log;

    EXPECT_FALSE(Files::ReadAllText(dir / "absent").has_value());
    EXPECT_FALSE(Files::CreateDirectory(dir / "file/sub"));
    EXPECT_FALSE(Files::DeleteDirectory(dir / "file"));
    EXPECT_FALSE(Files::DeleteFile(dir / "folder"));
    EXPECT_FALSE(Files::Move(dir / "file", dir / "folder"));
    EXPECT_TRUE(Files::GetFiles(dir / "absent").empty());

    // Six misuses, one error line each.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 6u);
    EXPECT_EQ(Files::ReadAllText(dir / "file"), "x");
    EXPECT_TRUE(Files::DirectoryExists(dir / "folder"));
}

// A pid that is certainly gone: a child that has been waited for.
pid_t DeadPid() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    // Until it has been waited for, an ended child keeps its pid, and a signal 0 sent to it would
    // still succeed.
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST(Files, TemporaryFilesOfWritesCutShortAreRemovedWhenTheirProcessIsGone) {
    kit::testing::TempDir dir;
    ASSERT_TRUE(Files::CreateDirectory(dir / "cloud_x"));
    const std::string dead = std::to_string(DeadPid());
    const std::string mine = std::to_string(::getpid());
    // The kept names each miss for their own reason: two are no temporary files, one names this
    // running process, "report.tmp" has no pid part, "b" is not a number, and "1x2" has a letter
    // among its digits.
    const std::vector<std::string> kept = {"prefs.json", "cloud_x/ProgressData.data", "cloud_x/Notes." + mine + ".tmp",
                                           "report.tmp", "cloud_x/a.b.tmp", "level.1x2.tmp"};
    const std::vector<std::string> removed = {"prefs.json." + dead + ".tmp", "cloud_x/ProgressData.data." + dead + ".tmp"};
    for (const auto& name : kept) {
        ASSERT_TRUE(Files::WriteAllText(dir / name, "x"));
    }
    for (const auto& name : removed) {
        ASSERT_TRUE(Files::WriteAllText(dir / name, "half"));
    }

    kit::LogCapture log;
    EXPECT_EQ(Files::RemoveStaleTemporaryFiles(dir.Path().string()), 2);
    // The order follows the full paths, so "cloud_x/ProgressData.data" comes before "prefs.json",
    // although the line shows only the file names.
    EXPECT_TRUE(log.Contains(kit::LogLevel::Info, "Removed 2 temporary files of writes cut short: ProgressData.data." +
                                                      dead + ".tmp, prefs.json." + dead + ".tmp"));
    for (const auto& name : kept) {
        EXPECT_TRUE(Files::Exists(dir / name)) << name;
    }
    for (const auto& name : removed) {
        EXPECT_FALSE(Files::Exists(dir / name)) << name;
    }
    EXPECT_EQ(Files::RemoveStaleTemporaryFiles(dir.Path().string()), 0) << "nothing left to remove";
}

TEST(Files, TheCrashStopEndsTheProcessBeforeTheChangeItCounts) {
    kit::testing::TempDir dir;
    ASSERT_TRUE(Files::WriteAllText(dir / "a.json", "old a"));
    ASSERT_TRUE(Files::WriteAllText(dir / "b.json", "old b"));
    // The statement runs in a child process, so the stop ends only that child, and the stop number
    // and count set there do not reach this process.
    EXPECT_EXIT(
        {
            Files::StopProcessAtChange(2, false);
            Files::WriteAllText(dir / "a.json", "new a");
            Files::WriteAllText(dir / "b.json", "new b");
            ::_exit(0);
        },
        testing::ExitedWithCode(Files::FaultExitStatus), "");
    // The first write is whole, the second never happened: its temporary
    // file waits for the next start to remove it.
    EXPECT_EQ(Files::ReadAllText(dir / "a.json"), "new a");
    EXPECT_EQ(Files::ReadAllText(dir / "b.json"), "old b");
    // The three files are a.json, b.json and the temporary file holding "new b", since the stop
    // comes after that file is written and before its rename.
    EXPECT_EQ(Files::GetFiles(dir.Path().string()).size(), 3u);
    // The child has ended and been waited for, so the pid in the file's name no longer runs.
    EXPECT_EQ(Files::RemoveStaleTemporaryFiles(dir.Path().string()), 1);
    EXPECT_EQ(Files::GetFiles(dir.Path().string()).size(), 2u);

    // Traced without a stop, every change is a line and nothing ends.
    kit::LogCapture log;
    // Numbering restarts here at 1, so a stop number of 0 is never reached.
    Files::StopProcessAtChange(0, true);
    ASSERT_TRUE(Files::WriteAllText(dir / "c.json", "c"));
    ASSERT_TRUE(Files::Move(dir / "c.json", dir / "d.json"));
    ASSERT_TRUE(Files::DeleteFile(dir / "d.json"));
    Files::StopProcessAtChange(0, false);
    ASSERT_TRUE(Files::WriteAllText(dir / "e.json", "e"));
    // The write of e.json came after the trace was switched off, so there are three lines for four
    // changes.
    EXPECT_EQ(log.Entries().size(), 3u);
    EXPECT_TRUE(log.Contains("[FileFault] change 1: rename c.json"));
    // A move is traced under the name it moves from, not its new one.
    EXPECT_TRUE(log.Contains("[FileFault] change 2: move c.json"));
    EXPECT_TRUE(log.Contains("[FileFault] change 3: delete d.json"));
}

} // namespace
} // namespace engine::Files_test
