#include "game/battle/player/types/PlayerVehicleBlueprintData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::Player {
namespace {

Core::ProjectileParticleOverrideData Override(const std::string& projectile, const std::string& trail) {
    Core::ProjectileParticleOverrideData data;
    data.ProjectileType = projectile;
    data.ProjectileParticleDataContainer.DefaultParticleData.resize(1);
    data.ProjectileParticleDataContainer.DefaultParticleData[0].TrailParticleTypes = {trail};
    return data;
}

TEST(PlayerVehicleBlueprintData, ParticleOverridesAreLookedUpByProjectileIdTheFirstOfAnIdWinning) {
    PlayerVehicleBlueprintData data;
    Core::ProjectileParticleOverrideData* found = nullptr;
    EXPECT_FALSE(data.TryGetParticleSettings("Torpedo", found)) << "no list yet";

    // A list that arrives later is still found: an absent list builds no lookup.
    data.ProjectileParticleOverrides = std::vector{Override("Torpedo", "Own"), Override("Shell", "Hot"),
                                                   Override("Torpedo", "Second")};
    ASSERT_TRUE(data.TryGetParticleSettings("Torpedo", found));
    EXPECT_EQ(found->ProjectileParticleDataContainer.DefaultParticleData[0].TrailParticleTypes[0], "Own");
    ASSERT_TRUE(data.TryGetParticleSettings("Shell", found));
    EXPECT_EQ(found->ProjectileType, "Shell");
    EXPECT_FALSE(data.TryGetParticleSettings("Missile", found));
    EXPECT_EQ(found, nullptr) << "cleared first";
}

TEST(PlayerVehicleBlueprintData, AnEmptyOverrideListAnswersFalseForGood) {
    PlayerVehicleBlueprintData data;
    data.ProjectileParticleOverrides = std::vector<Core::ProjectileParticleOverrideData>{};
    Core::ProjectileParticleOverrideData* found = nullptr;
    EXPECT_FALSE(data.TryGetParticleSettings("Torpedo", found));
    data.ProjectileParticleOverrides->push_back(Override("Torpedo", "Own"));
    EXPECT_FALSE(data.TryGetParticleSettings("Torpedo", found)) << "the lookup is built once";
}

} // namespace
} // namespace Game::Player
