/*
 * Runs three players against one test game server to see whose name ends up on which row. Anna and
 * Ben go through Play, which saves a summary on the server and wires up their providers; the third
 * player just starts and writes a score. Anna then reads the board, so Ben's name has to come from
 * the server and the third row has to stay without one.
 */
#include "game/online/leaderboards/ServerLeaderboardProvider.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "backends/gameserver/testing/GameServerTestRig.h"
#include "engine/device/Files.h"
#include "game/data/player/PlayerProfileData.h"
#include "game/events/leagues/types/UserProfileData.h"
#include "game/online/cloud/testing/CloudTestDevice.h"
#include "game/online/leaderboards/LeaderboardUserDataProvider.h"

namespace Game::Test::ServerLeaderboardProvider_test {
namespace {

using backends::testing::GameServerTestRig;

// A device whose player has a name, a public summary on the server and a
// leaderboard service.
struct Player {
    Player(GameServerTestRig& rig, const std::string& name, uint64_t seed) : rig(rig), device(rig, name, seed) {}

    // The name is set twice because it is read from two places: the saved meta feeds what others
    // see on the server, the profile feeds the player's own rows through OwnUserData. The ASSERT
    // macros return from Play alone, so a failed step does not stop the calling test by itself.
    void Play(const std::string& displayName) {
        ASSERT_TRUE(device.Start());
        ASSERT_TRUE(device.Load());
        device.meta->DisplayName = displayName;
        ASSERT_EQ(device.Save(), SaveOutcome::Saved);
        profile.SetPlayerProfileDisplayName(displayName);
        profile.SetPlayerProfilePictureId("flag-" + displayName);
        // List points at this vector, so the profile added now is visible through it without
        // building List again.
        containers = {&profile};
        // Each player gets a cache folder of their own, as separate devices would; a shared one
        // could supply Ben's name without a server read.
        users.Use(*device.provider, &list, rig.Folder() / ("cache-" + displayName));
        leaderboards.Use(*device.provider, users);
    }

    // Pumps the rig until the task is done, then returns its result. The task is taken by
    // reference, so callers keep it in a named variable.
    template <class T> T Finish(kit::Task<T>& task) {
        EXPECT_TRUE(rig.PumpUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    struct List final : Data::IDataContainerList {
        explicit List(std::vector<Data::DataContainer*>& list) : containers(&list) {}
        std::vector<Data::DataContainer*>* containers;
        const std::vector<Data::DataContainer*>& Containers() const override { return *containers; }
    };

    GameServerTestRig& rig;
    CloudTestDevice device;
    Data::PlayerProfileData profile;
    std::vector<Data::DataContainer*> containers;
    // Built from containers, which is declared above it and so exists first.
    List list{containers};
    Online::LeaderboardUserDataProvider users;
    Online::ServerLeaderboardProvider leaderboards;
};

TEST(ServerLeaderboardProvider, APageShowsEachPlayerWithTheirOwnName) {
    // Declared before the players, who hold a reference to it, so it is destroyed after them.
    GameServerTestRig rig;
    Player anna(rig, "anna", 61);
    Player ben(rig, "ben", 62);
    Player nameless(rig, "nameless", 63);
    anna.Play("Anna");
    ben.Play("Ben");
    ASSERT_TRUE(nameless.device.Start()); // never saved a summary

    auto none = anna.leaderboards.GetMyRecord("raid_global");
    EXPECT_FALSE(anna.Finish(none).has_value()) << "no record yet";

    auto published = anna.leaderboards.PublishScore("raid_global", 500);
    const auto mine = anna.Finish(published);
    EXPECT_EQ(mine.Score, 500);
    EXPECT_EQ(mine.Rank, 1);
    EXPECT_TRUE(mine.IsCurrentPlayer);
    EXPECT_EQ(mine.UserData.Name, "Anna");
    EXPECT_EQ(mine.UserData.FlagId, "flag-Anna");
    auto benScore = ben.leaderboards.PublishScore("raid_global", 700);
    ben.Finish(benScore);
    // Written through the raw client because this player never ran Play and their leaderboards
    // object has no server.
    auto raw = rig.Await<backends::LeaderboardRecord>(
        [&](auto done) { nameless.device.session->Client().WriteLeaderboardRecord("raid_global", 100, done); });
    ASSERT_TRUE(raw.Ok());

    // The scores 700, 500 and 100 in descending order give Ben, Anna and the nameless player as
    // rows 0, 1 and 2.
    auto page = anna.leaderboards.GetRecords("raid_global", 10, 0);
    const auto records = anna.Finish(page);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].UserData.Name, "Ben") << "read from Ben's public summary";
    EXPECT_FALSE(records[0].IsCurrentPlayer);
    EXPECT_EQ(records[1].UserData.Name, "Anna");
    EXPECT_TRUE(records[1].IsCurrentPlayer);
    EXPECT_FALSE(records[2].UserData.Name.has_value()) << "never shown with the local player's name";
    EXPECT_EQ(records[2].UserData.ToUserProfileData()->DisplayName(), "");
    // Reading the page also filled Anna's cache and wrote it to her folder.
    EXPECT_TRUE(engine::Files::Exists(rig.Folder() / "cache-Anna/leaderboard_cache.json"));

    auto again = anna.leaderboards.GetMyRecord("raid_global");
    const auto myRecord = anna.Finish(again);
    ASSERT_TRUE(myRecord.has_value());
    // Her 500 was first when published; Ben's 700 has since moved it to second.
    EXPECT_EQ(myRecord->Rank, 2);
}

} // namespace
} // namespace Game::Test::ServerLeaderboardProvider_test
