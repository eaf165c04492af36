/*
 * Checks the ammunition lesson flags on a bare container without a data manager: how single flags
 * combine, when the dirty mark rises and falls, and whether the flags survive a trip through JSON.
 * The migration is driven by calling MigrateOldHints with a hand-made map, so OnLoaded and its
 * lookup of the inventory container are not exercised.
 */
#include "game/data/player/AmmoTutorialData.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/dotnet/Dictionary.h"
#include "kit/json/Json.h"

namespace Game::Core::Tutorial::Ammo::AmmoTutorialData_test {
namespace {

TEST(AmmoTutorialData, SetsFlagsWithoutClearingTheOthersAndReadsThemBack) {
    AmmoTutorialData data;
    EXPECT_EQ(data.GetTutorialState("HeavyTorpedo"), AmmoTutorialState{}) << "never seen: nothing taught";
    // Lowers the mark first, so the check after the next call shows that SetTutorialState raised
    // it.
    data.SetIsDirty(false);
    data.SetTutorialState("HeavyTorpedo", AmmoTutorialState{true, false, false});
    EXPECT_TRUE(data.IsDirty());
    data.SetHintShown("HeavyTorpedo");
    // This id has no entry yet, so its hint is set on top of three false flags.
    data.SetHintShown("EmpTorpedo");
    EXPECT_EQ(data.GetTutorialState("HeavyTorpedo"), (AmmoTutorialState{true, false, true}));
    EXPECT_EQ(data.GetTutorialState("EmpTorpedo"), (AmmoTutorialState{false, false, true}));

    data.OnAfterSave(false);
    EXPECT_TRUE(data.IsDirty()) << "only a write that reached the server clears it";
    data.OnAfterSave(true);
    EXPECT_FALSE(data.IsDirty());

    const std::string text = kit::Json::Serialize(data);
    for (const char* key : {"\"tutorial_states\"", "\"introduced\"", "\"tutorial_shown\"", "\"hint_shown\""}) {
        EXPECT_NE(text.find(key), std::string::npos) << key << " in " << text;
    }
    // A second, empty container can get its flags only from the text, so the checks below cover
    // both writing and reading.
    AmmoTutorialData read;
    ASSERT_TRUE(kit::Json::Populate(text, read, {"AmmoTutorialData"})) << text;
    EXPECT_EQ(read.GetTutorialState("HeavyTorpedo"), (AmmoTutorialState{true, false, true}));
    EXPECT_TRUE(read.IsHintShown("EmpTorpedo"));
    EXPECT_FALSE(read.IsHintShown("ClusterTorpedo"));
}

TEST(AmmoTutorialData, AnOldHintCountsAsEverythingTaughtUnlessTheTypeHasAStateAlready) {
    AmmoTutorialData data;
    // Only the first flag is set, so a migration that overwrote entries would show up as three
    // true flags.
    data.SetTutorialState("EmpTorpedo", AmmoTutorialState{true, false, false});
    kit::Dictionary<std::string, bool> old;
    old.Add("HeavyTorpedo", true);
    old.Add("ClusterTorpedo", false);
    old.Add("EmpTorpedo", true);
    data.MigrateOldHints(old);
    EXPECT_EQ(data.GetTutorialState("HeavyTorpedo"), (AmmoTutorialState{true, true, true}));
    EXPECT_EQ(data.GetTutorialState("ClusterTorpedo"), AmmoTutorialState{}) << "an old hint never shown";
    EXPECT_EQ(data.GetTutorialState("EmpTorpedo"), (AmmoTutorialState{true, false, false})) << "kept";
    // An empty map, as a player without old hints would have, must not undo what was migrated
    // before.
    data.MigrateOldHints(kit::Dictionary<std::string, bool>{});
    EXPECT_EQ(data.GetTutorialState("HeavyTorpedo"), (AmmoTutorialState{true, true, true}));
}

} // namespace
} // namespace Game::Core::Tutorial::Ammo::AmmoTutorialData_test
