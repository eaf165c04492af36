/*
 * Tests the versioned migrations, from the number helpers and single migrators up to whole passes
 * of MigrationManager. The fixture puts real containers under one DataManager with a database in a
 * temporary folder; a test fills in old data, runs a pass and reads the containers. Several tests
 * run a second pass to show that a completed key, and not the state of the data, stops a migrator
 * from running again. Tests that need other vehicle lists or a single migrator build their own
 * set-up.
 */
#include "game/data/migration/MigrationManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "game/battle/player/types/testing/VehicleListFiles.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/migration/DatabaseServiceExtensions.h"
#include "game/data/migration/SeparatedUpgradesMigrator.h"
#include "game/data/migration/SubmarineDataInitializer.h"
#include "game/data/migration/TorpedoNamesMigrator.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/MigratorData.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/UpgradeData.h"
#include "game/data/player/VehicleData.h"
#include "game/data/storage/DataBaseService.h"
#include "kit/core/Log.h"
#include "kit/dotnet/Dictionary.h"
#include "kit/json/Json.h"
#include "kit/testing/TempDir.h"

namespace Game::Data::Migration::MigrationManager_test {
namespace {

using EAds = Pellan::PellanKeltaIntegration::EAdsPlacementType;
using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;

// The containers the versioned migrations touch, under one manager, over a
// key-value database of their own.
class VersionedMigrations : public ::testing::Test {
protected:
    // The paths are configured before the database is initialised, so they already point at the
    // temporary folder and the shipped assets by then.
    VersionedMigrations() {
        engine::ApplicationSettings app = engine.Service<engine::ApplicationService>().Settings();
        app.persistentDataPath = dir.Path().string();
        app.assetsPath = PK_ASSETS_DIR;
        engine.Service<engine::ApplicationService>().Configure(app);
        db.Init({});
        manager.Use({&currencies, &progress, &ammo, &vehicles, &upgrades, &migrators}, {});
    }

    // The order of these members matters. They are destroyed in reverse, so the manager goes
    // before the containers it was given pointers to, and the temporary folder goes last, after
    // the database and the engine.
    kit::testing::TempDir dir;
    engine::Engine engine;
    Pellan::Morsk::DB::DataBaseService db;
    CurrencyData currencies;
    ProgressData progress;
    PlayerAmmoInventoryData ammo;
    VehicleData vehicles;
    UpgradeData upgrades;
    MigratorData migrators;
    DataManager manager;
};

TEST(DatabaseServiceExtensions, WideningContinuesAWrappedCountOneShortOfTwoToTheThirtySecond) {
    // A negative count gets 4294967295 added: -1 becomes 4294967294, and -2147483648 becomes
    // 2147483647, the same balance as the largest count that never wrapped.
    const struct {
        int32_t stored;
        int64_t widened;
    } cases[] = {{0, 0}, {7, 7}, {2147483647, 2147483647}, {-1, 4294967294LL}, {-2147483648, 2147483647}};
    for (const auto& c : cases) {
        EXPECT_EQ(DatabaseServiceExtensions::Widen(c.stored), c.widened) << c.stored;
    }
    // The whole text has to be a number: "12 3" stops at the space and "1.5" at the point, and the
    // last one is one more than a 64-bit integer can hold.
    for (const char* bad : {"", "x", "12 3", "1.5", "9223372036854775808"}) {
        EXPECT_EQ(DatabaseServiceExtensions::ParseLong(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(DatabaseServiceExtensions::ParseLong(" -42 "), -42);
}

// Two names that become one keep the value met first in the map's stored
// order, whatever their alphabetical order.
TEST(TorpedoNamesMigrator, MergedNamesKeepTheFirstValueMet) {
    const TorpedoNamesMigrator migrator;
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int32_t>> stored;
        std::vector<std::pair<std::string, int32_t>> expected;
    };
    // In the first case Heavy is met first and becomes HeavyTorpedo with 3, so the later
    // HeavyTorpedo with 5 is dropped. In the second the same two entries are swapped and 5 stays.
    // EMPTorpedo already has its new name and passes through.
    const Case cases[] = {
        {"the old name first",
         {{"Heavy", 3}, {"HeavyTorpedo", 5}, {"EMPTorpedo", 1}, {"Fast", 2}},
         {{"HeavyTorpedo", 3}, {"EMPTorpedo", 1}, {"FastTorpedo", 2}}},
        {"the new name first", {{"HeavyTorpedo", 5}, {"Heavy", 3}, {"Fast", 2}}, {{"HeavyTorpedo", 5}, {"FastTorpedo", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::Dictionary<std::string, int32_t> counts;
        for (const auto& [name, count] : c.stored) {
            counts.Add(name, count);
        }
        // Collected into a vector so that the comparison covers the order of the result as well as
        // its values.
        std::vector<std::pair<std::string, int32_t>> updated;
        for (const auto& [name, count] : migrator.GetWithUpdatedNames(counts)) {
            updated.emplace_back(name, count);
        }
        EXPECT_EQ(updated, c.expected);
    }
}

TEST_F(VersionedMigrations, TheTorpedoNamesKeepTheFirstValueInTheSavedOrder) {
    // As the player's saved container reads back: the new name stored first.
    ASSERT_TRUE(kit::Json::Populate(R"({"torpedo_inventory": {"HeavyTorpedo": 5, "Heavy": 3, "Fast": 2},)"
                                    R"("torpedo_unlock_states": {"HeavyTorpedo": true, "Heavy": false},)"
                                    R"("torpedo_hint_states": {"Fast": true, "FastTorpedo": false}})",
                                    ammo)
                    .Ok());
    // Runs the full list, so the renaming is checked together with the other migrations on the
    // same containers.
    MigrationManager::RunMigrations(manager, db);
    EXPECT_EQ(ammo.GetInventoryFor("HeavyTorpedo"), 5);
    EXPECT_EQ(ammo.GetInventoryFor("FastTorpedo"), 2);
    EXPECT_EQ(ammo.GetInventoryFor("Heavy"), 0) << "the old name is gone";
    EXPECT_TRUE(ammo.IsUnlocked("HeavyTorpedo"));
    // Here the old name came first, so its true wins over the false stored under the new name.
    EXPECT_TRUE(ammo.GetHintStates().At("FastTorpedo"));
}

TEST_F(VersionedMigrations, TheOldCountMigrationsMarkTheirKeysEvenWhenTheyChangeNothing) {
    progress.Xp = 10; // already a new count
    // One balance above 0 is enough to make the currency migrator stop, so the 1000 points stored
    // below are not credited.
    currencies.GetProperty(CurrencyType::GoldHammers).SetValue(5);
    db.SetInt("xp", 99);
    db.SetInt("PointsAll", 1000);
    const bool changed = MigrationManager::RunMigrations(manager, db);
    EXPECT_TRUE(changed) << "the torpedo names, the default vehicle and the gun upgrades ran";
    EXPECT_EQ(progress.Xp, 10);
    EXPECT_EQ(currencies.UpgradePoints(), 0) << "balances above 0 are never topped up";
    // The key of the separated upgrades is not among these, since that migrator leaves it unmarked
    // while its switch is off.
    for (const char* key : {"migrator_2.24_torpedoNames", "migrator_2.25_xp_long", "migrator_2.25_currency_long",
                            "migrator_2.26_gun_upgrades"}) {
        EXPECT_TRUE(migrators.IsCompleted(key)) << key;
    }

    // Once marked, none of them runs again, whatever the database says.
    progress.Xp = 0;
    // With the balances back at 0, the check for existing balances would let the stored 1000
    // points through; only the completed key still keeps them out.
    currencies.GetProperty(CurrencyType::GoldHammers).SetValue(0);
    EXPECT_FALSE(MigrationManager::RunMigrations(manager, db)) << "only the vehicle check, with nothing to do";
    EXPECT_EQ(progress.Xp, 0);
    EXPECT_EQ(currencies.UpgradePoints(), 0);
}

TEST_F(VersionedMigrations, AnUnknownSelectedVehicleGetsTheDefaultOne) {
    vehicles.SetUnlocked("VIISubmarine");
    // This id is not in the shipped vehicle list, which is what makes the initializer replace the
    // selection.
    vehicles.SetSelectedVehicle("RetiredSubmarine");
    MigrationManager::RunMigrations(manager, db);
    EXPECT_EQ(vehicles.SelectedVehicleId, "VIISubmarine");
}

TEST_F(VersionedMigrations, SeparatedUpgradesWaitForTheSwitchThenCopyTheLevelsOfThatTimeOnce) {
    ConfigTestbed bed;
    vehicles.SetUnlocked("VIISubmarine");
    vehicles.SetUnlocked("TypeXXI");
    upgrades.Set(EAds::TorpedoDamage, 4);
    // One start of the game with the switch on or off: it restarts the config with the new value
    // and runs a fresh migrator alone, so a change reported by the pass can come only from this
    // one.
    const auto pass = [&](bool on) {
        bed.SetVariable("UpgradesConfigurationV2", "SeparatedUpgrades", on ? "true" : "false");
        EXPECT_TRUE(bed.Start());
        std::vector<std::unique_ptr<MigratorBase>> list;
        auto separated = std::make_unique<SeparatedUpgradesMigrator>();
        // Has to be set before the pass, so the migrator reads the switch from the test's config.
        separated->UseConfig(&bed.Config());
        list.push_back(std::move(separated));
        return MigrationManager::RunMigrations(list, manager, db);
    };
    // While the switch is off the migrator reports no change and leaves its key open, unlike the
    // ones that mark their key before looking at the data.
    EXPECT_FALSE(pass(false));
    EXPECT_FALSE(migrators.IsCompleted(SeparatedUpgradesMigrator::MigratorKey)) << "asked again at the next start";
    upgrades.Set(EAds::TorpedoDamage, 6); // the player goes on upgrading meanwhile

    EXPECT_TRUE(pass(true));
    EXPECT_TRUE(migrators.IsCompleted(SeparatedUpgradesMigrator::MigratorKey));
    EXPECT_EQ(upgrades.Get(EAds::TorpedoDamage, "VIISubmarine"), 6) << "the levels when the switch came on";
    EXPECT_EQ(upgrades.Get(EAds::TorpedoDamage, "TypeXXI"), 6);
    // Moves one vehicle away from the shared level of 6, so that a second copy would show up as 6
    // instead of 2.
    upgrades.Set(EAds::TorpedoDamage, 2, "TypeXXI");

    EXPECT_FALSE(pass(true));
    EXPECT_EQ(upgrades.Get(EAds::TorpedoDamage, "TypeXXI"), 2) << "copied once only";
}

// A shipped list without a default vehicle is bad data: its first vehicle
// serves (after one error), so a new player still gets a vehicle to sail;
// only an empty list leaves the player's vehicles alone.
TEST(SubmarineDataInitializer, AListWithoutADefaultServesItsFirstVehicleAndAnEmptyListChangesNothing) {
    struct Case {
        std::vector<Player::Testing::ListedVehicle> listed;
        const char* expectedError;
        std::optional<std::string> selected;
    };
    // Each case pairs a list with its expected error and selection. The first has two vehicles and
    // none marked default, so TypeXXI is taken; the second is empty, so no vehicle is selected.
    for (const Case& c :
         {Case{{{"TypeXXI"}, {"VIISubmarine"}}, "no vehicle is marked default; the first one, TypeXXI", "TypeXXI"},
          Case{{}, "SubmarineDataInitializer: the vehicle list names no default vehicle", std::nullopt}}) {
        // A new folder for each case, so the list files of one are not found by the next.
        kit::testing::TempDir dir;
        for (const auto& [file, text] : Player::Testing::VehicleListFiles(c.listed)) {
            std::filesystem::create_directories((dir.Path() / "assets" / file).parent_path());
            // The stream is a temporary that closes at the end of the statement, so the file is
            // complete before the engine is pointed at it.
            std::ofstream(dir.Path() / "assets" / file) << text;
        }
        engine::Engine engine;
        engine::ApplicationSettings app = engine.Service<engine::ApplicationService>().Settings();
        app.persistentDataPath = (dir.Path() / "data").string();
        app.assetsPath = (dir.Path() / "assets").string();
        engine.Service<engine::ApplicationService>().Configure(app);
        Pellan::Morsk::DB::DataBaseService db;
        db.Init({});
        VehicleData vehicles;
        MigratorData migrators;
        DataManager manager;
        // Only these two containers are registered, as the initializer is run on its own here.
        manager.Use({&vehicles, &migrators}, {});
        kit::LogCapture log;
        SubmarineDataInitializer initializer;
        // The result has to agree with the data: true when a vehicle was selected, false when the
        // list was empty.
        EXPECT_EQ(initializer.OnMigration(manager, db), c.selected.has_value());
        EXPECT_EQ(log.CountContaining(c.expectedError), 1u) << c.expectedError;
        EXPECT_EQ(vehicles.SelectedVehicleId, c.selected);
        // The chosen vehicle is unlocked too, and no other one is.
        EXPECT_EQ(vehicles.UnlockedVehicles().size(), c.selected ? 1u : 0u);
    }
}

// Agrees to run whatever the player's data says and then throws, to drive the error path of
// RunMigrations.
class Failing final : public MigratorBase {
public:
    const char* Name() const override { return "Failing"; }
    bool CanRun(const MigratorData&) const override { return true; }
    bool RunMigration(DataManager&, Pellan::Morsk::DB::DataBaseService&) override {
        throw std::runtime_error("broken data");
    }
};

TEST_F(VersionedMigrations, AThrowingMigrationEndsThePassNamingTheMigrator) {
    std::vector<std::unique_ptr<MigratorBase>> list;
    // Placed first, so the torpedo migrator after it can mark its key only if the pass wrongly
    // goes on.
    list.push_back(std::make_unique<Failing>());
    list.push_back(std::make_unique<TorpedoNamesMigrator>());
    try {
        MigrationManager::RunMigrations(list, manager, db);
        FAIL() << "the exception passes on";
    } catch (const std::runtime_error& error) {
        // The text passed on is "Migration Failing failed: broken data", built from the migrator's
        // Name and the original message.
        EXPECT_NE(std::string(error.what()).find("Failing"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(migrators.IsCompleted(TorpedoNamesMigrator::MigratorKey)) << "the pass ended there";
}

} // namespace
} // namespace Game::Data::Migration::MigrationManager_test
