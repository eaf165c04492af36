/*
 * Checks the device cache through real files in temporary folders. Entry and CacheOf build cache
 * text with the same serializer the provider uses; Use then loads it, and the tests look at the
 * resulting map or at the file written back. No server call is made, as loading and saving need
 * just the folder.
 */
#include "game/online/leaderboards/LeaderboardUserDataProvider.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/device/Files.h"
#include "game/online/cloud/ServerCloudProvider.h"
#include "kit/dotnet/DateTime.h"
#include "kit/dotnet/TimeSpan.h"
#include "kit/json/Json.h"
#include "kit/testing/TempDir.h"

namespace Game::Online::LeaderboardUserDataProvider_test {
namespace {

// Gives one member of the cache object, "id":{...}, without the outer braces. The key and UserId
// are the same, as in the provider's map.
std::string Entry(const std::string& id, const kit::DateTime& date) {
    LeaderboardUserData data;
    data.UserId = id;
    data.Name = "name-" + id;
    data.CacheDate = date;
    return "\"" + id + "\":" + kit::Json::Serialize(data);
}

// Joins the entries with commas, none before the first; a count of 2 gives
// {"user-0":{...},"user-1":{...}}.
std::string CacheOf(int count, const kit::DateTime& date) {
    std::string text = "{";
    for (int i = 0; i < count; ++i) {
        text += (i ? "," : "") + Entry("user-" + std::to_string(i), date);
    }
    return text + "}";
}

TEST(LeaderboardUserDataProvider, TheCacheKeepsADayOfEntriesAndAtMostAThousandUsers) {
    engine::Engine loop;
    // Taken once for all cases, before the provider reads its own clock. Ages of 23 and 25 hours
    // leave an hour on each side of the limit, so the running time of the test does not matter.
    const kit::DateTime now = kit::DateTime::Now();
    struct Case {
        const char* name;
        std::function<std::string()> file;
        std::vector<std::string> kept;
        size_t count;
    };
    // The entries for 1000 and 1001 users are an hour old, so none is dropped for age and the size
    // limit alone decides: 1000 stay, while 1001 leave nothing rather than the first 1000.
    const Case cases[] = {
        {"25 and 23 hours old",
         [&] { return "{" + Entry("old", now.AddHours(-25)) + "," + Entry("young", now.AddHours(-23)) + "}"; },
         {"young"},
         1},
        {"1000 users", [&] { return CacheOf(1000, now.AddHours(-1)); }, {"user-0"}, 1000},
        {"1001 users", [&] { return CacheOf(1001, now.AddHours(-1)); }, {}, 0},
        {"not JSON", [] { return std::string("{\"user-0\":"); }, {}, 0},
        {"null", [] { return std::string("null"); }, {}, 0},
        {"no file", nullptr, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder per case, so that "no file" cannot find the file of the case before it.
        kit::testing::TempDir folder;
        // A null function means that no file is written.
        if (c.file) {
            ASSERT_TRUE(engine::Files::WriteAllText(folder / "leaderboard_cache.json", c.file()));
        }
        ServerCloudProvider server;
        LeaderboardUserDataProvider users;
        // The load happens inside Use, so the file must be in place by now.
        users.Use(server, nullptr, folder.Path().string());
        EXPECT_EQ(users.Cache().size(), c.count);
        for (const auto& id : c.kept) {
            EXPECT_TRUE(users.Cache().contains(id)) << id;
        }
    }
}

// Loads one entry and saves it again, which covers both directions. The key names are what stored
// files contain; renaming one breaks this test.
TEST(LeaderboardUserDataProvider, WritesTheCacheInItsFormat) {
    engine::Engine loop;
    kit::testing::TempDir folder;
    const std::string path = folder / "leaderboard_cache.json";
    ASSERT_TRUE(engine::Files::WriteAllText(path, "{" + Entry("u1", kit::DateTime::Now()) + "}"));
    ServerCloudProvider server;
    LeaderboardUserDataProvider users;
    users.Use(server, nullptr, folder.Path().string());
    users.SaveCache();
    const auto text = engine::Files::ReadAllText(path);
    ASSERT_TRUE(text.has_value());
    // A missing flag is written as null, not left out. The expected text stops at the opening
    // quote of the date, whose value changes with each run.
    EXPECT_NE(text->find("\"u1\":{\"user_id\":\"u1\",\"name\":\"name-u1\",\"flag_id\":null,\"cache_date\":\""),
              std::string::npos)
        << *text;
}

} // namespace
} // namespace Game::Online::LeaderboardUserDataProvider_test
