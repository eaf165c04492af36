/*
 * Checks the arithmetic of upgrade levels and of guns scaled by their factors, on records built in
 * code without any JSON. Fractions of .5 are chosen so that flooring and rounding to nearest give
 * different results.
 */
#include "game/data/config/sections/fleet/FleetUnitUpgradeConfig.h"

#include <gtest/gtest.h>

#include "game/data/config/sections/fleet/FleetWeaponConfig.h"

namespace Pellan::PellanKeltaIntegration::Load::FleetUnitUpgradeConfig_test {
namespace {

using Game::Fleet::FleetUnitType;

// Starts from the neutral level, so the factors a test does not name are 1 on both ends and stay 1
// when interpolated.
FleetUnitUpgradeConfig Level(FleetUnitType unit, int32_t level, int32_t price, float health) {
    FleetUnitUpgradeConfig config = FleetUnitUpgradeConfig::CreateDefault(unit, level);
    config.UpgradePrice = price;
    config.HealthModifier = health;
    return config;
}

// The two ends have different units on purpose, which shows whose UnitID the result takes. At t =
// 0.255 the price is 100 + 100 * 0.255 = 125.5, floored to 125. The level stays 3 for every t, as
// it is passed in and not worked out.
TEST(FleetUnitUpgradeConfig, InterpolationFloorsThePriceAndTakesTheHigherUnit) {
    const FleetUnitUpgradeConfig lower = Level(FleetUnitType::Fubuki, 1, 100, 1.0f);
    const FleetUnitUpgradeConfig higher = Level(FleetUnitType::Yamato, 5, 200, 2.0f);
    struct Case {
        float t;
        int32_t price;
        float health;
    };
    for (const Case& c :
         {Case{0.5f, 150, 1.5f}, Case{0.255f, 125, 1.255f}, Case{0.0f, 100, 1.0f}, Case{1.0f, 200, 2.0f}}) {
        const FleetUnitUpgradeConfig made = FleetUnitUpgradeConfig::CreateInterpolated(3, lower, higher, c.t);
        EXPECT_EQ(made.UpgradePrice, c.price) << c.t;
        EXPECT_FLOAT_EQ(made.HealthModifier, c.health) << c.t;
        EXPECT_EQ(made.UnitID, FleetUnitType::Yamato);
        EXPECT_EQ(made.UpgradeLevel, 3);
    }
    // A falling price floors downwards too.
    EXPECT_EQ(FleetUnitUpgradeConfig::CreateInterpolated(3, higher, lower, 0.505f).UpgradePrice, 149);
}

// The factors are damage 1.5, accuracy 1.2 and fire rate 2. Doubling the fire rate halves both
// reload times, from 2 and 4 to 1 and 2, while the burst count is not scaled.
TEST(FleetWeaponConfig, ACopyCarriesTheUpgradeFactors) {
    FleetWeaponConfig gun;
    gun.GunId = "yamato_main";
    gun.GunType = Game::Weapons::EnemyGunType::BigCannon;
    gun.DamagePerShot = 15;
    gun.BurstCount = 3;
    gun.ReloadTimeMin = 2.0f;
    gun.ReloadTimeMax = 4.0f;
    gun.Accuracy = 0.5f;
    const FleetWeaponConfig copy = gun.Copy(1.5f, 1.2f, 2.0f);
    EXPECT_EQ(copy.GunId, "yamato_main");
    EXPECT_EQ(copy.GunType, Game::Weapons::EnemyGunType::BigCannon);
    EXPECT_EQ(copy.BurstCount, 3);
    EXPECT_EQ(copy.DamagePerShot, 22) << "22.5 floored";
    EXPECT_FLOAT_EQ(copy.ReloadTimeMin, 1.0f);
    EXPECT_FLOAT_EQ(copy.ReloadTimeMax, 2.0f);
    EXPECT_FLOAT_EQ(copy.Accuracy, 0.6f);
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::FleetUnitUpgradeConfig_test
