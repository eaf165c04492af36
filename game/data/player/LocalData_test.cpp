/*
 * Checks LocalData against a real database service kept in a temporary directory, and once with no
 * database. The fixture configures the application's persistent path, initialises the database and
 * hands it to the container; the tests then write through LocalData's setters and read back
 * through its getters. Writes put straight in as strings stand for damaged stored text.
 */
#include "game/data/player/LocalData.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "game/data/storage/DataBaseService.h"
#include "kit/testing/TempDir.h"

namespace Game::Data::LocalData_test {
namespace {

class LocalDataTest : public ::testing::Test {
protected:
    LocalDataTest() {
        engine::ApplicationSettings app;
        app.persistentDataPath = dir.Path().string();
        engine.Service<engine::ApplicationService>().Configure(app);
        db.Init({});
        local.UseDatabase(&db);
    }

    // Members are destroyed in reverse order, so the container goes before the database it points
    // to, and the database before the engine and the directory.
    kit::testing::TempDir dir;
    engine::Engine engine;
    Pellan::Morsk::DB::DataBaseService db;
    LocalData local;
};

TEST_F(LocalDataTest, TheThreeBonusValuesAreStoredApart) {
    EXPECT_EQ(local.BonusIndex(), 0);
    EXPECT_FALSE(local.BonusLevelActive());
    EXPECT_EQ(local.BonusLevelLastUnlockedLevel(), 0);
    local.SetBonusIndex(3);
    local.SetBonusLevelActive(true);
    local.SetBonusLevelLastUnlockedLevel(12);
    // Written again after the flag, since both use the key "bonusLevelIndex" and an int write that
    // cleared the bool would show only here.
    local.SetBonusIndex(4);
    EXPECT_EQ(local.BonusIndex(), 4);
    EXPECT_TRUE(local.BonusLevelActive()) << "writing the index leaves the flag of the same key";
    EXPECT_EQ(local.BonusLevelLastUnlockedLevel(), 12);
    local.SetBonusLevelActive(false);
    EXPECT_EQ(local.BonusIndex(), 4);
    EXPECT_EQ(local.BonusLevelLastUnlockedLevel(), 12);
    EXPECT_FALSE(local.IsDirty()) << "never part of a save";
    EXPECT_FALSE(local.SyncWithRemote());
}

TEST_F(LocalDataTest, LongAndDateValuesAnswerTheirDefaultForBadText) {
    EXPECT_EQ(local.GetLongDirect("big", -1), -1);
    // Above the 32-bit limit of 2147483647, so a value narrowed on its way through would not come
    // back equal.
    local.SetLongDirect("big", 5000000000LL);
    EXPECT_EQ(local.GetLongDirect("big", -1), 5000000000LL);
    // Trailing letters, empty text, an exponent and a number past the 64-bit range: each must give
    // the default 7, not a partly read value such as 12.
    for (const char* bad : {"12ab", "", "1e5", "99999999999999999999"}) {
        local.SetStringDirect("big", bad);
        EXPECT_EQ(local.GetLongDirect("big", 7), 7) << bad;
    }

    EXPECT_FALSE(local.GetDateDirect("when", kit::DateTimeKind::Utc).has_value());
    const kit::DateTime when(2025, 3, 4, 10, 20, 30, kit::DateTimeKind::Utc);
    local.SetDateDirect("when", when);
    const auto read = local.GetDateDirect("when", kit::DateTimeKind::Utc);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Ticks(), when.Ticks());
    EXPECT_EQ(read->Kind(), kit::DateTimeKind::Utc);
    // The key now exists with unreadable text, a different case from the absent key asked for
    // above.
    local.SetStringDirect("when", "not a date");
    EXPECT_FALSE(local.GetDateDirect("when", kit::DateTimeKind::Utc).has_value());
    local.DeleteKeyDirect("when");
    EXPECT_EQ(local.GetStringDirect("when", "gone"), "gone");
}

TEST(LocalData, WithoutADatabaseReadsAnswerTheirDefaults) {
    LocalData local;
    // Dropped for want of a database, so the read below answers 0 and not 3.
    local.SetBonusIndex(3);
    EXPECT_EQ(local.BonusIndex(), 0);
    EXPECT_EQ(local.GetIntDirect("x", 9), 9);
}

} // namespace
} // namespace Game::Data::LocalData_test
