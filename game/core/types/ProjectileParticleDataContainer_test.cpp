/*
 * Loads an override record from JSON and asks its container for effect sets, which tests the key
 * mapping and the lookup together. The three sets have environments 1, 2 and 2, so the lookup
 * becomes 1 to index 0 and 2 to index 1.
 */
#include "game/core/types/ProjectileParticleDataContainer.h"

#include <gtest/gtest.h>

#include "game/core/types/ProjectileParticleOverrideData.h"
#include "kit/json/Json.h"
#include "kit/json/JsonCodec.h"

namespace Game::Core::ProjectileParticleDataContainer_test {
namespace {

TEST(ProjectileParticleDataContainer, TheSetOfTheEnvironmentElseTheFirstAndNoneWithoutSets) {
    ProjectileParticleOverrideData record;
    const char* text = R"({"projectile_type": "Torpedo", "particle_data": {"DefaultParticleData": [
        {"environment_type": 1, "trail_ids": ["Trail"], "explosion_ids": ["Boom", "Splash"]},
        {"environment_type": 2, "trail_ids": ["DeepTrail"], "precision_shot_ids": ["Ping"]},
        {"environment_type": 2, "trail_ids": ["LaterDeepTrail"]}]}})";
    ASSERT_TRUE(kit::Json::Populate(text, record));
    EXPECT_EQ(record.ProjectileType, "Torpedo");
    // A reference into the record, so the lookup is built inside the record's own container.
    ProjectileParticleDataContainer& container = record.ProjectileParticleDataContainer;

    const ProjectileParticleData* data = nullptr;
    ASSERT_TRUE(container.TryGetDefaultParticleSettings(LevelEnvironmentType::Underwater, data));
    EXPECT_EQ(data->TrailParticleTypes, std::vector<std::string>{"DeepTrail"}) << "the first of an environment";
    EXPECT_EQ(data->PrecisionShotParticleTypes, std::vector<std::string>{"Ping"});
    // No set names this environment, so index 0 answers and the call still returns true.
    ASSERT_TRUE(container.TryGetDefaultParticleSettings(LevelEnvironmentType::NightVision, data));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(data->CollisionParticleTypes, (std::vector<std::string>{"Boom", "Splash"})) << "else the first set";

    ProjectileParticleDataContainer empty;
    EXPECT_FALSE(empty.TryGetDefaultParticleSettings(LevelEnvironmentType::Regular, data));
    // The pointer still held the first set from the call above, so null here proves that a failed
    // call clears it.
    EXPECT_EQ(data, nullptr);
}

} // namespace
} // namespace Game::Core::ProjectileParticleDataContainer_test
