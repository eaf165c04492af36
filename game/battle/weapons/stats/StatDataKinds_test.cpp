#include <gtest/gtest.h>

#include <string>

#include "game/battle/weapons/guns/GunStatData.h"
#include "game/battle/weapons/projectiles/CurveProjectileStatData.h"
#include "game/battle/weapons/projectiles/ProjectileStatData.h"
#include "game/battle/weapons/types/ICurveProjectileStatData.h"
#include "game/battle/weapons/types/IGunStatData.h"
#include "game/battle/weapons/types/IProjectileStatData.h"

namespace Game::Weapons::StatDataKinds_test {
namespace {

// Which kind a stat table is, asked through the table alone.
std::string KindOf(const IStatData& data) {
    std::string kinds;
    if (dynamic_cast<const IGunStatData*>(&data) != nullptr) {
        kinds += "gun ";
    }
    if (dynamic_cast<const IProjectileStatData*>(&data) != nullptr) {
        kinds += "projectile ";
    }
    if (dynamic_cast<const ICurveProjectileStatData*>(&data) != nullptr) {
        kinds += "curve ";
    }
    return kinds;
}

TEST(StatDataKinds, EachTableIsItsOwnKindAndOneTableThroughEveryView) {
    const GunStatData gun(600, 10, 1.5f, 2.0f, 1.0f, 0.5f);
    const ProjectileStatData projectile(40.0f, 120);
    const CurveProjectileStatData curve(3.0f, 1.0f, 5.0f);
    EXPECT_EQ(KindOf(gun), "gun ");
    EXPECT_EQ(KindOf(projectile), "projectile ");
    EXPECT_EQ(KindOf(curve), "curve ");

    // The kind's view and the table's own are the same object, with the same
    // stats: the base is shared, not a second empty table.
    const IGunStatData& gunView = gun;
    const IStatData& gunTable = gun;
    EXPECT_EQ(static_cast<const IStatData*>(&gunView), &gunTable);
    EXPECT_FLOAT_EQ(gunView.GetBaseValue(GunStatType::RoundsPerMinute), 600.0f);
    EXPECT_FLOAT_EQ(static_cast<const IProjectileStatData&>(projectile).GetBaseValue("Damage"), 120.0f);
    EXPECT_FLOAT_EQ(static_cast<const ICurveProjectileStatData&>(curve).GetBaseValue(CurveProjectileStatType::Swing),
                    3.0f);

    // A copy is a table of its own kind too.
    const GunStatData copy = gun;
    EXPECT_EQ(KindOf(copy), "gun ");
    EXPECT_FLOAT_EQ(copy.GetBaseValue(GunStatType::ReloadDuration), 1.5f);
}

} // namespace
} // namespace Game::Weapons::StatDataKinds_test
