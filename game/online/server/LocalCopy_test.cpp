#include "game/online/server/LocalCopy.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/device/Files.h"
#include "game/online/server/Base64.h"
#include "kit/core/Log.h"
#include "kit/testing/TempDir.h"

namespace Game::Online {
namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

std::string ValueOf(const LocalCopy& copy, const std::string& key) {
    return copy.Read(key).value;
}

TEST(LocalCopy, OneSaveIsOneCommitThatTheNextStartFinishesWhenARunStoppedHalfway) {
    kit::testing::TempDir dir;
    const std::string folder = dir / "cloud_device-0001";
    {
        const LocalCopy copy(folder);
        ASSERT_TRUE(copy.WriteCommit({{"CurrencyData", R"({"gold":0})"}, {"ProgressData", R"({"level":0})"}})
                        .notWritten.empty());
        copy.EndCommit();
    }
    EXPECT_FALSE(engine::Files::Exists(folder + "/save.commit")) << "ended";

    // The mission's save: its commit is made, then the run stops after the
    // first key's own file (the rewards without the counted mission).
    const Values mission = {{"CurrencyData", R"({"gold":360})"}, {"ProgressData", R"({"level":1})"}};
    {
        const LocalCopy copy(folder);
        ASSERT_TRUE(copy.WriteCommit(mission).notWritten.empty());
        ASSERT_TRUE(engine::Files::WriteAllText(folder + "/ProgressData.data", Base64::Encode(R"({"level":0})")));
    }
    kit::LogCapture log;
    const LocalCopy next(folder);
    EXPECT_EQ(ValueOf(next, "CurrencyData"), R"({"gold":360})");
    EXPECT_EQ(ValueOf(next, "ProgressData"), R"({"level":1})") << "the whole save, never half of it";
    EXPECT_EQ(next.Recovered().written, (std::vector<std::string>{"CurrencyData", "ProgressData"}));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Warning, "The device copy's last save was cut short after it was made; it "
                                                     "is finished now (CurrencyData, ProgressData)"));
    EXPECT_FALSE(engine::Files::Exists(folder + "/save.commit"));
}

TEST(LocalCopy, ACommitThatCannotBeReadLeavesTheSaveBeforeItAndIsKeptAside) {
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"not JSON", "{\"format\": 1, \"values\": {\"CurrencyData\": \"eyJn"},
        {"a key that leaves the folder", R"({"format": 1, "values": {"../prefs": "e30="}})"},
        {"an unknown format", R"({"format": 9, "values": {}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::testing::TempDir dir;
        const std::string folder = dir / "cloud_device-0001";
        {
            const LocalCopy copy(folder);
            ASSERT_TRUE(copy.Write("CurrencyData", R"({"gold":5})"));
        }
        ASSERT_TRUE(engine::Files::WriteAllText(folder + "/save.commit", c.text));
        kit::LogCapture log;
        const LocalCopy next(folder);
        EXPECT_EQ(ValueOf(next, "CurrencyData"), R"({"gold":5})");
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "The device copy's last save record is damaged"));
        EXPECT_TRUE(engine::Files::Exists(folder + "/save.commit.damaged"));
        EXPECT_FALSE(engine::Files::Exists(dir / "prefs.data"));
    }
}

TEST(LocalCopy, AKeyWhoseFileCannotBeWrittenIsNamedAndTheOthersAreWritten) {
    kit::testing::TempDir dir;
    const std::string folder = dir / "cloud_device-0001";
    const LocalCopy copy(folder);
    ASSERT_TRUE(copy.Write("CurrencyData", R"({"gold":5})"));
    // Something holds the place of the key's temporary file.
    ASSERT_TRUE(engine::Files::CreateDirectory(engine::Files::TemporaryPathOf(copy.PathOf("CurrencyData")) + "/x"));
    const LocalCopy::CommitResult result =
        copy.WriteCommit({{"CurrencyData", R"({"gold":9})"}, {"ProgressData", R"({"level":2})"}});
    EXPECT_EQ(result.notWritten, std::vector<std::string>{"CurrencyData"});
    EXPECT_EQ(ValueOf(copy, "CurrencyData"), R"({"gold":5})") << "the old file stays";
    EXPECT_EQ(ValueOf(copy, "ProgressData"), R"({"level":2})");
}

} // namespace
} // namespace Game::Online
