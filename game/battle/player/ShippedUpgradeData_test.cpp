// The upgrade tables and switches as the game ships them: a new player's
// level-1 upgrades leave every weapon and the vehicle as their blueprints
// author them, the tables rise to their last level, and the systems the
// first playable missions leave out are off.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/battle/player/types/EAdsPlacementType.h"
#include "game/battle/player/types/UpgradeTypes.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/abilities/PlayerAbilityConfiguration.h"
#include "game/data/config/sections/boosters/BoostersConfiguration.h"
#include "game/data/config/sections/gameplay/EnemyShootBackConfiguration.h"
#include "game/data/config/sections/gameplay/LoseConditionConfig.h"
#include "game/data/config/sections/lootbox/LoadOutEconomyConfiguration.h"
#include "game/data/config/sections/precision/PrecisionConfiguration.h"
#include "game/data/config/sections/upgrades/UpgradesConfigurationV2.h"
#include "game/data/config/sections/weapons/AmmoConfiguration.h"
#include "game/data/config/sections/weapons/WeaponConfiguration.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "kit/core/Log.h"
#include "kit/json/JsonDocument.h"
#include "kit/json/JsonValue.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load::ShippedUpgradeData_test {
namespace {

using T = EAdsPlacementType;

// Binary mode hands the bytes over as stored, with no newline translation. A file that cannot be
// opened gives an empty string and reports nothing, so a wrong path shows only in what the caller
// checks next.
std::string ReadShipped(const std::filesystem::path& relative) {
    std::ifstream in(std::filesystem::path(PK_ASSETS_DIR) / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A base stat of a shipped blueprint file.
float BaseStat(const std::string& file, const std::string& stat) {
    // `file` is the path below Blueprints without its extension: "Ammo/BasicTorpedo" reads
    // Blueprints/Ammo/BasicTorpedo.json.
    const kit::JsonDocument document = kit::JsonDocument::Parse(ReadShipped("Blueprints/" + file + ".json"));
    // EXPECT and not ASSERT: gtest's fatal checks need a function returning void, and this one
    // returns the stat. After a failure it still runs on to the return, so the caller's comparison
    // is reported as well.
    EXPECT_TRUE(document.Ok()) << file;
    const kit::JsonValue value = document.Root().Find("StatData").Find(stat);
    EXPECT_TRUE(value.IsNumber()) << file << " " << stat;
    return static_cast<float>(value.GetFloat());
}

// Starts the configuration on copies of the shipped files, so the tests read the tables through
// the ConfigManager and compare them with blueprints read straight from the assets folder. gtest
// builds a new fixture for each test, so no test sees what another did to its testbed.
class ShippedUpgradeData : public ::testing::Test {
protected:
    void SetUp() override {
        // Takes whatever the folder holds, so a new config file needs no entry here. The iterator
        // does not descend into subfolders.
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(PK_ASSETS_DIR) / "Configs")) {
            bed.WriteAsset("Configs/" + entry.path().filename().string(), ReadShipped("Configs" / entry.path().filename()));
        }
        bed.WriteAsset("Publisher/RemoteSettings.json", ReadShipped("Publisher/RemoteSettings.json"));
        // The copies have to be in place before the start. A fatal failure in SetUp also makes
        // gtest skip the test body, so no test runs on a configuration that did not come up.
        ASSERT_TRUE(bed.Start());
    }

    RemoteConfig::ConfigManager& Config() { return bed.Config(); }

    RemoteConfig::testing::ConfigTestbed bed;
};

// Each row ties an upgrade type to the blueprint stat its level-1 value has to equal. Whoever
// changes one of these stats in a blueprint has to change the first entry of the matching table
// too, and the other way round.
TEST_F(ShippedUpgradeData, ANewPlayersUpgradesLeaveTheBlueprintsAsAuthored) {
    // Capturing starts before the first lookup, so that the count at the end covers them all.
    kit::LogCapture log;
    UpgradesConfigurationV2& upgrades = Config().Get<UpgradesConfigurationV2>();
    struct Case {
        T type;
        std::string blueprint;
        std::string stat;
    };
    // Gatling and machine gun damage are held against the same pellet, so their two tables must
    // start at the same number. GunReload is compared with the flak gun's roundsPerMinute, not
    // with a cooldown as the torpedo and artillery reloads are.
    const Case cases[] = {
        {T::TorpedoDamage, "Projectiles/BasicTorpedoHead", "damage"},
        {T::TorpedoSpeed, "Projectiles/BasicTorpedoHead", "muzzleVelocity"},
        {T::TorpedoReload, "Ammo/BasicTorpedo", "cooldown"},
        {T::ArtilleryGunDamage, "Projectiles/20.3cmSKC-34Pellet", "damage"},
        {T::ArtilleryShellSpeed, "Projectiles/20.3cmSKC-34Pellet", "muzzleVelocity"},
        {T::ArtilleryGunReloadTime, "Ammo/20.3cmSKC-34Shell", "cooldown"},
        {T::GatlingGunDamage, "Projectiles/7.62x51mmPellet", "damage"},
        {T::MachineGunDamage, "Projectiles/7.62x51mmPellet", "damage"},
        {T::GatlingGunRoundsPerMinute, "Guns/GatlingGun", "roundsPerMinute"},
        {T::MachineGunRoundsPerMinute, "Guns/BraunM2", "roundsPerMinute"},
        {T::GunReload, "Guns/FlakGun", "roundsPerMinute"},
    };
    for (const Case& c : cases) {
        // A type without a value becomes -1 and fails the comparison, where reading the empty
        // optional directly would be undefined.
        EXPECT_FLOAT_EQ(upgrades.GetUpgradeValue(c.type, 1).value_or(-1.0f), BaseStat(c.blueprint, c.stat))
            << kit::EnumOf<T>().ToText(static_cast<uint64_t>(c.type));
    }
    for (T accuracy : {T::GunAccuracy, T::MachineGunAccuracy, T::GatlingGunAccuracy}) {
        EXPECT_FLOAT_EQ(upgrades.GetUpgradeValue(accuracy, 1).value_or(-1.0f), 0.0f) << "no recoil taken at first";
    }
    // Vehicle health is a multiplier and not an absolute amount, so "as authored" means 1 and no
    // blueprint is read.
    EXPECT_FLOAT_EQ(upgrades.GetUpgradeValue(T::VehicleHp, 1).value_or(-1.0f), 1.0f) << "the base health";
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

// The torpedo upgrades are absolute targets on every torpedo head and on
// every torpedo's cooldown, so a kind keeps its character only through its
// ammunition's multipliers: at a new player's levels each kind deals the
// damage its head authors and reloads in the time its blueprint authors.
TEST_F(ShippedUpgradeData, EveryTorpedoKindKeepsItsDamageAndReloadUnderTheUpgradeTargets) {
    // Both targets are read once at level 1 and serve every kind in the loop. A missing one turns
    // into -1, which makes the products below negative or zero instead of plausible.
    UpgradesConfigurationV2& upgrades = Config().Get<UpgradesConfigurationV2>();
    const float damage = upgrades.GetUpgradeValue(T::TorpedoDamage, 1).value_or(-1.0f);
    const float reload = upgrades.GetUpgradeValue(T::TorpedoReload, 1).value_or(-1.0f);
    for (const char* kind : {"BasicTorpedo", "HomingTorpedo", "GuidedTorpedo", "HeavyTorpedo", "DoubleTorpedo",
                             "TripleTorpedo", "ScatteredTorpedo"}) {
        // Adds the kind to each failure in this pass, including those raised inside BaseStat,
        // which knows only the file and the stat.
        SCOPED_TRACE(kind);
        const kit::JsonDocument ammo = kit::JsonDocument::Parse(ReadShipped(std::string("Blueprints/Ammo/") + kind + ".json"));
        // Ends the whole test at the first file that does not parse; the kinds after it are then
        // not checked.
        ASSERT_TRUE(ammo.Ok());
        const kit::JsonValue data = ammo.Root().Find("ObjectData");
        // Only the first projectile entry is followed, also for the kinds that fire several.
        const std::string head = data.Find("projectile_data").At(0).Find("projectile_id").GetString();
        // The multiplier has to undo the shared target: with a target of 100 and a head that
        // authors 150, the ammunition needs a damage_multiplier of 1.5.
        EXPECT_FLOAT_EQ(damage * static_cast<float>(data.Find("damage_multiplier").GetFloat()),
                        BaseStat("Projectiles/" + head, "damage"));
        // The cooldown comes from the kind's own ammunition file, while the damage above comes
        // from the file of the head it names.
        EXPECT_FLOAT_EQ(reload * static_cast<float>(data.Find("cooldown_multiplier").GetFloat()),
                        BaseStat(std::string("Ammo/") + kind, "cooldown"));
    }
}

TEST_F(ShippedUpgradeData, EveryUpgradeTypeRisesOverTheWholeLevelRangeAndHasAPrice) {
    kit::LogCapture log;
    UpgradesConfigurationV2& upgrades = Config().Get<UpgradesConfigurationV2>();
    // Pinned first, because the loop takes its range from this number and would follow it silently
    // if it changed.
    EXPECT_EQ(upgrades.UpgradeMaxLevel, 50);
    EXPECT_FALSE(upgrades.SeparatedUpgrades);
    for (T type : UpgradeTypes) {
        const std::string name = kit::EnumOf<T>().ToText(static_cast<uint64_t>(type));
        // The skip covers the price check as well, so a Zoom without a price would not be noticed
        // here.
        if (type == T::Zoom) {
            continue; // its rule reads no table
        }
        // The maximum is the index of the last entry: 51 values give 50, and level 51 reads that
        // entry. An empty result is unequal to 50 and fails too.
        EXPECT_EQ(upgrades.GetMaxUpgradeLevel(type), upgrades.UpgradeMaxLevel) << name << ": levels 1 to 51";
        const float first = upgrades.GetUpgradeValue(type, 1).value_or(0.0f);
        const float last = upgrades.GetUpgradeValue(type, upgrades.UpgradeMaxLevel + 1).value_or(0.0f);
        // The ends only have to differ, so a table that falls, as a cooldown may, passes as well.
        // Missing values read 0 at both ends and fail.
        EXPECT_NE(first, last) << name << " never changes";
        // A missing price reads 0 and fails, since the check asks for more than 0.
        EXPECT_GT(upgrades.GetUpgradePrice(type, 1).value_or(0), 0) << name;
    }
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u) << "every type finds a table, its own or the fall-back";
}

// Each line reads one switch from its own section. Turning a system on in the shipped files fails
// its line, so the change has to be made here too.
TEST_F(ShippedUpgradeData, TheFirstMissionsPlayWithoutTheSystemsLeftForLater) {
    EXPECT_FALSE(Config().Get<PrecisionConfiguration>().PrecisionHitActive);
    EXPECT_FALSE(Config().Get<PlayerAbilityConfiguration>().IsEnabled);
    // Boosters are switched off by an amount of 0 and not by a flag.
    EXPECT_EQ(Config().Get<BoostersConfiguration>().PreLevelBoostersAmount, 0) << "no booster choice";
    EXPECT_FALSE(Config().Get<BoostersConfiguration>().ShouldDisplayHardLevelTorpedoesScreen);
    EXPECT_FALSE(Config().Get<LoadOutEconomyConfiguration>().LoadOutScreenEnabled);
    EXPECT_FALSE(Config().Get<EnemyShootBackConfiguration>().IsActive);
    EXPECT_FALSE(Config().Get<LoseConditionConfig>().UseNewAmmunitionLoseConditions)
        << "the last torpedo loses the level";
}

TEST_F(ShippedUpgradeData, ANewPlayerNeedsNothingForTheLauncherAndTheBasicTorpedo) {
    const WeaponConfigurationData* launcher = nullptr;
    // ASSERT, because the lookup fills a pointer that starts as null and the next lines
    // dereference it. The ammunition lookup below is guarded for the same reason.
    ASSERT_TRUE(Config().Get<WeaponConfiguration>().GetDeserialized().TryGetConfigData("TorpedoLauncher", launcher));
    EXPECT_TRUE(launcher->Enabled);
    EXPECT_FALSE(launcher->UnlockConfiguration) << "owned from the start";
    const AmmoConfigData* torpedo = nullptr;
    ASSERT_TRUE(Config().Get<AmmoConfiguration>().GetDeserialized().TryGetConfigFor("BasicTorpedo", torpedo));
    EXPECT_TRUE(torpedo->Enabled);
    EXPECT_FALSE(torpedo->IsPremium);
    // The vehicle is read from its blueprint file, not through the configuration. Its
    // PrimaryAmmunition must name the same torpedo that was just found enabled and not premium, or
    // a new player would start with something these checks do not cover.
    const kit::JsonDocument vehicle = kit::JsonDocument::Parse(ReadShipped("Blueprints/Vehicles/VIISubmarine.json"));
    EXPECT_TRUE(vehicle.Root().Find("IsDefault").GetBool()) << "the vehicle a new player starts with";
    EXPECT_EQ(vehicle.Root().Find("PrimaryAmmunition").GetString(), "BasicTorpedo");
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::ShippedUpgradeData_test
