/*
 * Runs the whole start-up with its migrations against a temporary data folder and stored copies
 * held in memory. Each test first lays down one kind of past: nothing, old preferences, an old
 * database or server copies. It then calls Start, and reads the result from the containers and
 * from the copies and save count in StoredCopies. Data folder and copies outlast a Start, while
 * the containers are made anew by each one.
 */
#include "game/data/migration/SqlDataMigrator.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/device/PlayerPrefs.h"
#include "game/data/migration/testing/MigrationRun.h"

namespace Game::Data::SqlDataMigrator_test {
namespace {

using testing::MigrationRun;
using testing::StoredCopies;
using EAds = Pellan::PellanKeltaIntegration::EAdsPlacementType;
using Pellan::PellanKeltaIntegration::Load::SensitivityType;

constexpr const char* SqlKey = SqlDataMigrator::Key;

// A returning player's copies on the game server: level 30, balances, a
// vehicle of their own and the key of the SQL-data pass missing.
void ReturningPlayerCopies(StoredCopies& cloud) {
    // MigratorData and SettingsData are left out on purpose. Each test adds its own state of
    // MigratorData, and the missing settings show what a device without that copy gets.
    cloud.objects["ProgressData"] = R"({"level":30,"xp":90000,"last_xp":90000,"first_open_utc":1600000000})";
    cloud.objects["CurrencyData"] = R"({"upgrade_points":5000,"gold_hammers":120,"zeradov":7})";
    cloud.objects["VehicleData"] = R"({"selected_vehicle_id":"VIISubmarine","unlocked_vehicles":["VIISubmarine"]})";
    cloud.objects["PurchaseData"] = R"({"did_get_free_zeradov":true,"zeradov_purchased":300})";
}

// Covers two starts in a row: the first has to migrate and save, the second has to find nothing
// left to do.
TEST(Migrations, AFirstStartGetsTheDefaultsTheDefaultVehicleAndOneSave) {
    MigrationRun run;
    StoredCopies cloud;
    ASSERT_TRUE(run.Start(cloud));
    auto& c = *run.containers;
    EXPECT_TRUE(c.settings.SoundsEnabled) << "a first start has sound";
    EXPECT_FALSE(c.settings.HapticsEnabled);
    EXPECT_EQ(c.settings.JoystickSensitivity, SensitivityType::Mid) << "the default sensitivity";
    EXPECT_NE(c.progress.FirstOpenUtc().ToUnixTimeSeconds(), 0);
    EXPECT_EQ(c.vehicles.SelectedVehicleId, "VIISubmarine");
    EXPECT_TRUE(c.vehicles.IsUnlocked("VIISubmarine"));
    EXPECT_EQ(c.currencies.UpgradePoints(), 0);
    EXPECT_TRUE(c.migrators.IsCompleted(SqlKey));
    // These migrations have nothing to move for a new player, yet their keys must be completed, or
    // they would run again at the next start.
    for (const char* key : {"migrator_2.24_torpedoNames", "migrator_2.25_xp_long", "migrator_2.25_currency_long",
                            "migrator_2.26_gun_upgrades"}) {
        EXPECT_TRUE(c.migrators.IsCompleted(key)) << key;
    }
    EXPECT_FALSE(c.migrators.IsCompleted("migrator_2.30_separated_upgrades")) << "the switch is off";
    EXPECT_EQ(cloud.saves, 1) << "the migrations changed the data: saved once";
    // Looks in the saved text and not in the container: a key completed only in memory would be
    // gone at the next start.
    EXPECT_NE(cloud.objects["MigratorData"].find(SqlKey), std::string::npos);
    EXPECT_EQ(cloud.objects.count("LocalData"), 0u) << "local values live in the database only";
    EXPECT_EQ(cloud.objects.count("MetaData"), 1u) << "the public profile goes with every save";

    // The next start migrates nothing: only the vehicle check runs, and it
    // has nothing to do.
    c.settings.SoundsEnabled = false; // the player's choice, on the device copy
    // Put into the copies by hand, as no save happens between the two starts. It must come before
    // Start, which destroys the containers that c refers to.
    cloud.objects["SettingsData"] = kit::Json::Serialize(c.settings);
    ASSERT_TRUE(run.Start(cloud));
    // The count runs on over both starts, so 1 means the second one added no save.
    EXPECT_EQ(cloud.saves, 1) << "nothing migrated, nothing saved";
    EXPECT_FALSE(run.containers->settings.SoundsEnabled) << "the player's choice stays";
}

// The values take both steps within one start: from the preferences to the database, and from
// there to the containers.
TEST(Migrations, APlayerOfTheOldPreferencesKeepsEverythingWidenedAndTheWaitingBonusMission) {
    MigrationRun run;
    {
        // The oldest version kept its state in the engine's preferences.
        engine::PlayerPrefs::SetInt("PointsAll", -1); // a 32-bit count that wrapped
        engine::PlayerPrefs::SetInt("GoldCurrency", 250);
        engine::PlayerPrefs::SetInt("numLevel", 12);
        engine::PlayerPrefs::SetInt("xp", 4800);
        engine::PlayerPrefs::SetInt("portIndex", 2);
        engine::PlayerPrefs::SetFloat("meta_building_completion_percent", 0.5f);
        engine::PlayerPrefs::SetInt("HapticsSetting", 1);
        engine::PlayerPrefs::SetInt("isBonusLevelActive", 1);
        engine::PlayerPrefs::SetInt("TorpedoSpeed", 3);
        // Start discards this engine, so the values must be in the preference file before it is
        // called.
        engine::PlayerPrefs::Save();
    }
    StoredCopies cloud;
    ASSERT_TRUE(run.Start(cloud));
    auto& c = *run.containers;
    // The expected number is twice the 32-bit maximum of 2147483647, so it fits only a 64-bit
    // balance.
    EXPECT_EQ(c.currencies.UpgradePoints(), 4294967294LL) << "the wrapped count continued past the 32-bit maximum";
    EXPECT_EQ(c.currencies.GoldHammers(), 250);
    EXPECT_EQ(c.progress.Level(), 12);
    EXPECT_EQ(c.progress.Xp, 4800);
    EXPECT_EQ(c.port.PortIndex, 2);
    EXPECT_FLOAT_EQ(c.port.BuildingCompletionPercent, 0.5f);
    EXPECT_TRUE(c.settings.HapticsEnabled);
    EXPECT_TRUE(c.settings.SoundsEnabled);
    EXPECT_EQ(c.upgrades.Get(EAds::TorpedoSpeed), 3);
    EXPECT_TRUE(c.local.BonusLevelActive()) << "the waiting bonus mission survives";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PointsAll")) << "moved out of the preferences";
    EXPECT_EQ(cloud.saves, 1);
}

TEST(Migrations, APlayerOfTheOldDatabaseKeepsBalancesPurchasesAndSettings) {
    MigrationRun run;
    auto& db = run.OldDatabase();
    // Above the 32-bit range and kept as text, so it needs the decimal reader and not the int one.
    db.SetString("PointsAll", "6000000000");
    db.SetString("GoldCurrency", "42");
    db.SetInt("numLevel", 55);
    db.SetString("xp", "123456");
    // A stored 0 that differs from the default, which is sound on: it fails if a reader takes 0
    // for a missing value.
    db.SetInt("SoundsSetting", 0);
    db.SetInt("SensitivitySetting", 2);
    db.SetString("SelectedSubmarineId", "VIISubmarine");
    db.SetString("UnlockedSubmarines", R"(["VIISubmarine","TypeXXI"])");
    // Heavy comes first, becomes HeavyTorpedo and takes 3, so the later HeavyTorpedo entry with 5
    // is refused. With the two entries swapped the result would be 5.
    db.SetString("torpedoInventories", R"({"Heavy":3,"HeavyTorpedo":5,"Fast":2})");
    // Text that cannot be parsed must not stop the start-up; the ASSERT on Start below checks
    // this.
    db.SetString("gunUnlockStates", "not json");
    db.SetBool("did_get_free_skipit", true);
    db.SetBool("migrator_2.26_gun_upgrades", true);
    db.SetString("playerProfileDisplayName", "Old Salt");
    StoredCopies cloud;
    // Start disposes the old database service, so db must not be used after this line.
    ASSERT_TRUE(run.Start(cloud));
    auto& c = *run.containers;
    EXPECT_EQ(c.currencies.UpgradePoints(), 6000000000LL);
    EXPECT_EQ(c.currencies.GoldHammers(), 42);
    EXPECT_EQ(c.progress.Level(), 55);
    EXPECT_EQ(c.progress.Xp, 123456);
    EXPECT_EQ(c.progress.LastXp, 123456) << "without its own value, the experience just read";
    EXPECT_FALSE(c.settings.SoundsEnabled) << "the player had turned the sound off";
    EXPECT_EQ(c.settings.JoystickSensitivity, SensitivityType::High);
    EXPECT_TRUE(c.vehicles.IsUnlocked("TypeXXI"));
    EXPECT_TRUE(c.purchases.DidGetFreeSkipit());
    EXPECT_TRUE(c.migrators.IsCompleted("migrator_2.26_gun_upgrades")) << "a key the old database marked";
    EXPECT_EQ(c.profile.PlayerProfileDisplayName, "Old Salt");
    // The merged torpedo names: one of the two values, the other gone.
    EXPECT_EQ(c.ammo.GetInventoryFor("HeavyTorpedo"), 3) << "the first name met keeps its value";
    EXPECT_EQ(c.ammo.GetInventoryFor("Heavy"), 0);
    EXPECT_EQ(c.ammo.GetInventoryFor("FastTorpedo"), 2);
}

// The SQL-data pass does run here, since its key is missing, but every reader finds an empty
// database and has to fall back on the loaded member.
TEST(Migrations, AReturningPlayerWhoseMigratorDataLacksTheKeyKeepsTheServerCopies) {
    MigrationRun run;
    StoredCopies cloud;
    ReturningPlayerCopies(cloud);
    // Another migration's key is listed, so the copy loads properly and only the SQL-data key is
    // absent.
    cloud.objects["MigratorData"] = R"({"completed_migrators":["migrator_2.24_torpedoNames"]})";
    ASSERT_TRUE(run.Start(cloud)); // a new device: its database is empty
    auto& c = *run.containers;
    EXPECT_EQ(c.progress.Level(), 30) << "an empty database never replaces a stored copy";
    EXPECT_EQ(c.progress.Xp, 90000);
    EXPECT_EQ(c.progress.FirstOpenUtc().ToUnixTimeSeconds(), 1600000000);
    EXPECT_EQ(c.currencies.UpgradePoints(), 5000);
    EXPECT_EQ(c.currencies.GoldHammers(), 120);
    EXPECT_EQ(c.currencies.Zeradov(), 7);
    // The copy holds this flag as did_get_free_zeradov, the old database as did_get_free_skipit.
    EXPECT_TRUE(c.purchases.DidGetFreeSkipit());
    EXPECT_EQ(c.purchases.TotalZeradovPurchased, 300);
    EXPECT_TRUE(c.settings.SoundsEnabled) << "no settings copy on this device: a first start's";
    EXPECT_TRUE(c.migrators.IsCompleted(SqlKey));
}

TEST(Migrations, AnUnreadableMigratorDataSkipsTheDatabasePassAndLeavesItsKeyUnmarked) {
    MigrationRun run;
    // Differs from the copy's level 30, so a level of 3 below would show that the database pass
    // ran after all.
    run.OldDatabase().SetInt("numLevel", 3); // stale values a reset would bring back
    StoredCopies cloud;
    ReturningPlayerCopies(cloud);
    // The store checks this set before it looks for an object, so MigratorData counts as kept out
    // and not as missing.
    cloud.unreadable.insert("MigratorData");
    ASSERT_TRUE(run.Start(cloud));
    auto& c = *run.containers;
    EXPECT_EQ(c.progress.Level(), 30);
    EXPECT_EQ(c.currencies.UpgradePoints(), 5000);
    EXPECT_EQ(c.currencies.GoldHammers(), 120);
    EXPECT_FALSE(c.migrators.IsCompleted(SqlKey)) << "tried again once the copy reads";
    // No MigratorData object was there to begin with, so a count of 0 shows that the save left it
    // out.
    EXPECT_EQ(cloud.objects.count("MigratorData"), 0u) << "the unreadable copy is not overwritten";
}

TEST(Migrations, ANewDeviceOfAMigratedPlayerGetsAFirstStartsSettings) {
    MigrationRun run;
    StoredCopies cloud;
    ReturningPlayerCopies(cloud);
    // With this key completed the database pass does not run, so its readers cannot supply the
    // default settings; they have to be right without it.
    cloud.objects["MigratorData"] = std::string(R"({"completed_migrators":[")") + SqlKey + R"("]})";
    ASSERT_TRUE(run.Start(cloud));
    auto& c = *run.containers;
    EXPECT_TRUE(c.settings.SoundsEnabled);
    EXPECT_FALSE(c.settings.HapticsEnabled);
    EXPECT_FALSE(c.settings.PostprocessingEnabled);
    EXPECT_EQ(c.settings.JoystickSensitivity, SensitivityType::Mid);
    EXPECT_EQ(c.progress.Level(), 30);

    // The same player's own device, with its copy of the settings.
    run.containers->settings.SoundsEnabled = false;
    // Serialized before the next Start, which destroys these containers.
    cloud.objects["SettingsData"] = kit::Json::Serialize(run.containers->settings);
    ASSERT_TRUE(run.Start(cloud));
    EXPECT_FALSE(run.containers->settings.SoundsEnabled);
}

TEST(Migrations, AFailingMigrationStopsTheStartUpAndNothingIsSaved) {
    MigrationRun run;
    StoredCopies cloud;
    // A build without the vehicle container: the vehicle check throws.
    const bool finished = run.Start(cloud, [](std::vector<DataContainer*> all) {
        // Picked out by type, so the order of the container list does not matter.
        std::erase_if(all, [](DataContainer* c) { return dynamic_cast<VehicleData*>(c) != nullptr; });
        return all;
    });
    // Start also gives false when the start-up has not finished after three ticks.
    EXPECT_FALSE(finished) << "the start-up stopped";
    EXPECT_EQ(cloud.saves, 0) << "nothing half-migrated is saved";
    // The run still owns its manager here, but a failed start must not leave it reachable as the
    // instance.
    EXPECT_EQ(DataManager::Instance(), nullptr);
}

} // namespace
} // namespace Game::Data::SqlDataMigrator_test
