/*
 * Checks the return fire section end to end and the arithmetic of gun variants. The section tests
 * stage assets, A/B values and served files in a ConfigTestbed, call Start, and only then fetch
 * the section and compare it with what was staged. The maximum damage test also edits the typed
 * list in place, and the copy test needs no test bed at all.
 */
#include "game/data/config/sections/gameplay/EnemyShootBackConfiguration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/data/config/testing/ConfigTestbed.h"
#include "kit/core/Log.h"

namespace Pellan::PellanKeltaIntegration::Load::EnemyShootBackConfiguration_test {
namespace {

using Game::Weapons::EnemyGunType;
using RemoteConfig::testing::ConfigTestbed;

// A file that cannot be opened gives an empty string, since iterators over a failed stream are
// already at the end. Binary mode keeps the bytes as they are on every platform.
std::string Shipped(const std::string& relative) {
    std::ifstream in(std::filesystem::path(PK_ASSETS_DIR) / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Off unless an A/B value switches it on, with the section's own timings;
// the shipped gun settings read cleanly and the A/B values and the
// content-server file's "gunSettings" take their places.
TEST(EnemyShootBackConfiguration, ReadsItsAbValuesAndItsGunSettingsFromEachLayer) {
    {
        // The first round lives in its own block, so its test bed and log capture are gone before
        // the second round starts with fresh ones.
        ConfigTestbed bed;
        bed.WriteAsset("Configs/Pellan.PellanKeltaIntegration.Load.EnemyShootBackDeserialized.json",
                       Shipped("Configs/Pellan.PellanKeltaIntegration.Load.EnemyShootBackDeserialized.json"));
        ASSERT_TRUE(bed.Start());
        // Opened after Start, so the error count at the end of the block covers fetching the
        // section and the lookups, not the start-up.
        kit::LogCapture log;
        EnemyShootBackConfiguration& section = bed.Config().Get<EnemyShootBackConfiguration>();
        EXPECT_FALSE(section.IsActive);
        EXPECT_EQ(section.InitialReloadDelay, 2.5f);
        EXPECT_EQ(section.PanicModeDelayInSeconds, 3.0f);
        EXPECT_EQ(section.StartingLevel, 10);
        // Only the gun type is compared exactly. The numbers are checked for sign and order, so
        // retuning the shipped gun does not break the test.
        const EnemyGunSettings* destroyer = section.GetGunSettings("mid.cannon.destroyer");
        ASSERT_NE(destroyer, nullptr);
        EXPECT_EQ(destroyer->GunType, EnemyGunType::MidCannon);
        EXPECT_GT(destroyer->RpmFireRate, 0);
        EXPECT_GT(destroyer->BulletSpeed, 0.0f);
        EXPECT_LE(destroyer->ReloadTimeMin, destroyer->ReloadTimeMax);
        // An unknown id gives null quietly: the error count below must still be zero after this
        // lookup.
        EXPECT_EQ(section.GetGunSettings("no.such.gun"), nullptr);
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    }

    ConfigTestbed bed;
    bed.WriteAsset("Configs/Pellan.PellanKeltaIntegration.Load.EnemyShootBackDeserialized.json",
                   Shipped("Configs/Pellan.PellanKeltaIntegration.Load.EnemyShootBackDeserialized.json"));
    bed.PointAtServer();
    // A/B values are staged as text whatever the member's type; the checks below expect a bool,
    // two floats and an integer from them.
    bed.SetVariable("EnemyShootBackConfiguration", "IsActive", "true");
    bed.SetVariable("EnemyShootBackConfiguration", "InitialReloadDelay", "1.5");
    bed.SetVariable("EnemyShootBackConfiguration", "PanicModeDelayInSeconds", "4");
    bed.SetVariable("EnemyShootBackConfiguration", "StartingLevel", "3");
    // The text names the served file without its extension: "shootback_v1" here goes with
    // shootback_v1.json below.
    bed.SetText("EnemyShootBackConfiguration", "CdnFileName", "shootback_v1");
    // The served list uses snake case keys and a gun type by name. The extra key "not_a_member"
    // has to be skipped without an error, which the log count at the end proves.
    bed.WriteServed("morsk_config/prod/shootback_v1.json", R"({"gunSettings": [
        {"gun_id": "big.cannon.cruiser", "gun_type": "BigCannon", "damage_per_shot": 40.5, "burst_count": 2,
         "rpm_fire_rate": 30, "reload_time_min": 6, "reload_time_max": 9, "accuracy": 0.6,
         "bullet_speed": 45, "shot_distance": 80, "not_a_member": 1}]})");
    ASSERT_TRUE(bed.Start());
    kit::LogCapture log;
    EnemyShootBackConfiguration& section = bed.Config().Get<EnemyShootBackConfiguration>();
    EXPECT_TRUE(section.IsActive);
    EXPECT_EQ(section.InitialReloadDelay, 1.5f);
    EXPECT_EQ(section.PanicModeDelayInSeconds, 4.0f);
    EXPECT_EQ(section.StartingLevel, 3);
    // One entry means replaced, not merged. It is an ASSERT because front() on an empty list is
    // undefined.
    ASSERT_EQ(section.GetDeserialized().GunSettings.size(), 1u) << "the server's list replaces the shipped one";
    const EnemyGunSettings& cruiser = section.GetDeserialized().GunSettings.front();
    EXPECT_EQ(cruiser.GunId, "big.cannon.cruiser");
    EXPECT_EQ(cruiser.GunType, EnemyGunType::BigCannon);
    EXPECT_EQ(cruiser.DamagePerShot, 40.5f);
    EXPECT_EQ(cruiser.BurstCount, 2);
    EXPECT_EQ(cruiser.RpmFireRate, 30);
    EXPECT_EQ(cruiser.ReloadTimeMin, 6.0f);
    EXPECT_EQ(cruiser.ReloadTimeMax, 9.0f);
    EXPECT_EQ(cruiser.Accuracy, 0.6f);
    EXPECT_EQ(cruiser.BulletSpeed, 45.0f);
    EXPECT_EQ(cruiser.ShotDistance, 80.0f);
    // With a single gun the maximum is that gun's own damage, 40.5.
    EXPECT_EQ(section.GetMaximumGunDamage(), 40.5f);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

// The strongest gun's damage, 1 without any gun.
TEST(EnemyShootBackConfiguration, TheMaximumGunDamageIsTheStrongestShotOrOne) {
    ConfigTestbed bed;
    bed.WriteAsset("Configs/Pellan.PellanKeltaIntegration.Load.EnemyShootBackDeserialized.json",
                   R"({"GunSettings": []})");
    ASSERT_TRUE(bed.Start());
    EnemyShootBackConfiguration& section = bed.Config().Get<EnemyShootBackConfiguration>();
    EXPECT_EQ(section.GetMaximumGunDamage(), 1.0f);
    EnemyGunSettings weak;
    weak.DamagePerShot = 0.5f;
    EnemyGunSettings strong;
    strong.DamagePerShot = 12.0f;
    // The strong gun stands between two weak ones, so taking just the first or the last entry
    // would fail. Assigning through GetDeserialized works because it hands out the kept list, and
    // the maximum is computed anew on each call.
    section.GetDeserialized().GunSettings = {weak, strong, weak};
    EXPECT_EQ(section.GetMaximumGunDamage(), 12.0f);
    section.GetDeserialized().GunSettings = {weak};
    EXPECT_EQ(section.GetMaximumGunDamage(), 0.5f) << "a weaker one than 1 is still the strongest";
}

// A variant's copy: damage scaled and cut down to a whole number, reload
// pauses shortened by the fire rate, accuracy scaled, the rest kept.
TEST(EnemyGunSettings, ACopyScalesDamageDownToWholeNumbersAndShortensTheReload) {
    EnemyGunSettings gun;
    gun.GunId = "mid.cannon.destroyer";
    gun.GunType = EnemyGunType::MidCannon;
    // A fraction close to the next whole number tells cutting down from rounding: 7.9 must become
    // 7, not 8.
    gun.DamagePerShot = 7.9f;
    gun.BurstCount = 3;
    gun.RpmFireRate = 120;
    gun.ReloadTimeMin = 4.0f;
    gun.ReloadTimeMax = 6.0f;
    gun.Accuracy = 0.5f;
    gun.BulletSpeed = 60.0f;
    gun.ShotDistance = 15.0f;
    struct Case {
        float damage, accuracy, firerate;
        float expectDamage, expectMin, expectMax, expectAccuracy;
    };
    // Row two: 7.9 times 2 is 15.8, cut to 15; the pauses 4 and 6 divided by 2 give 2 and 3;
    // accuracy 0.5 times 0.5 is 0.25. Row three: 0.79 is cut to 0, so a weak enough variant does
    // no damage, and a fire rate of 0.5 doubles the pauses to 8 and 12.
    for (const Case& c : std::vector<Case>{{1.0f, 1.0f, 1.0f, 7.0f, 4.0f, 6.0f, 0.5f},
                                           {2.0f, 0.5f, 2.0f, 15.0f, 2.0f, 3.0f, 0.25f},
                                           {0.1f, 2.0f, 0.5f, 0.0f, 8.0f, 12.0f, 1.0f}}) {
        // The arguments are three floats in the order damage, accuracy, fire rate; the compiler
        // would not notice a swap.
        const EnemyGunSettings copy = gun.Copy(c.damage, c.accuracy, c.firerate);
        EXPECT_EQ(copy.DamagePerShot, c.expectDamage);
        EXPECT_EQ(copy.ReloadTimeMin, c.expectMin);
        EXPECT_EQ(copy.ReloadTimeMax, c.expectMax);
        EXPECT_EQ(copy.Accuracy, c.expectAccuracy);
        EXPECT_EQ(copy.GunId, gun.GunId);
        EXPECT_EQ(copy.GunType, gun.GunType);
        EXPECT_EQ(copy.BurstCount, gun.BurstCount);
        // The fire rate modifier acts on the pauses between bursts only, so the rate inside a
        // burst stays at 120.
        EXPECT_EQ(copy.RpmFireRate, gun.RpmFireRate);
        EXPECT_EQ(copy.BulletSpeed, gun.BulletSpeed);
        EXPECT_EQ(copy.ShotDistance, gun.ShotDistance);
    }
    EXPECT_EQ(gun.DamagePerShot, 7.9f) << "the original is untouched";
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::EnemyShootBackConfiguration_test
