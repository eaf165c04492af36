#include "engine/device/Files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/core/Log.h"
#include "kit/testing/TempDir.h"

namespace engine {
namespace {

std::vector<std::string> Names(const std::vector<std::string>& paths, const std::string& root) {
    std::vector<std::string> names;
    for (const auto& p : paths) {
        names.push_back(p.substr(root.size() + 1));
    }
    return names;
}

TEST(Files, AtomicWriteReplacesTheWholeFileAndLeavesNothingBeside) {
    kit::testing::TempDir dir;
    const std::string file = dir / "save.json";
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
        EXPECT_EQ(Files::DirectoryExists(c.target + "/inside"), c.blockWithFolder);
    }
    EXPECT_EQ(Files::GetFiles(dir.Path().string(), true).size(), 0u);
}

TEST(Files, FoldersAreCreatedWithParentsListedInOrderAndDeletedWithTheirContents) {
    kit::testing::TempDir dir;
    const std::string root = dir.Path().string();
    ASSERT_TRUE(Files::CreateDirectory(dir / "ConfigCache/prod/deep"));
    ASSERT_TRUE(Files::CreateDirectory(dir / "ConfigCache/prod")); // already there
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

    EXPECT_EQ(log.Count(kit::LogLevel::Error), 6u);
    EXPECT_EQ(Files::ReadAllText(dir / "file"), "x");
    EXPECT_TRUE(Files::DirectoryExists(dir / "folder"));
}

} // namespace
} // namespace engine
