/*
 * Follows the level progression and the bonus configuration through the shipped assets and checks
 * that the levels they name have files. The regular order comes from the remote settings file, the
 * bonus kinds and forced levels from the shipped default text. Both are then compared with what
 * LevelConfigContainer finds once the engine's assets path is set.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "game/battle/flow/level/LevelConfigContainer.h"
#include "game/battle/mission/MissionConfigManager.h"
#include "game/data/config/sections/levels/BonusLevelsConfigurationDeserialized.h"
#include "game/data/config/sections/levels/LevelConfigExtension.h"
#include "game/data/config/sections/levels/LevelsConfiguration.h"
#include "game/battle/flow/types/BonusLevelUtility.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Game::ShippedMissionData_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::BonusLevelsConfigurationDeserialized;
using Pellan::PellanKeltaIntegration::Load::BonusLevelType;
using Pellan::PellanKeltaIntegration::Load::BonusLevelUtility;
using Pellan::PellanKeltaIntegration::Load::ForcedBonusLevelData;
using Pellan::PellanKeltaIntegration::Load::LevelConfigExtension;
using Pellan::PellanKeltaIntegration::Load::LevelsConfiguration;

// A file that cannot be opened gives an empty string and no error of its own, so the caller has to
// assert on what it parses. Binary mode keeps the bytes as they are on every platform.
std::string ReadShipped(const std::string& relative) {
    std::ifstream in(std::filesystem::path(PK_ASSETS_DIR) / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The game as shipped: the level order of the shipped remote values and the
// bonus kinds of the shipped bonus configuration name levels whose files
// ship, so the progression never reaches a level that plays another file;
// only the forced levels of a kind without files (the time-limited plane
// hunt) play the seeded fallback, as that hunt always does.
TEST(ShippedMissionData, TheProgressionReachesOnlyShippedLevels) {
    engine::Engine engine;
    engine::ApplicationSettings settings = engine.Service<engine::ApplicationService>().Settings();
    settings.assetsPath = PK_ASSETS_DIR;
    engine.Service<engine::ApplicationService>().Configure(settings);
    LevelConfigContainer& levels = LevelConfigContainer::GetInstance();

    LevelsConfiguration order;
    const kit::JsonDocument remote = kit::JsonDocument::Parse(ReadShipped("Publisher/RemoteSettings.json"));
    ASSERT_TRUE(kit::Json::Populate(remote.Root().Find("variables").Find("LevelsConfiguration"), order));
    // The capture has to exist before CheckLevelOrder runs, since that check reports through the
    // log; the error count after the loop reads what was gathered.
    kit::LogCapture log;
    MissionConfigManager::CheckLevelOrder(order);
    // Player levels are counted from 1, and sixty of them are walked to see where the order leads.
    for (int32_t playerLevel = 1; playerLevel <= 60; ++playerLevel) {
        const LevelIdentifier id = LevelConfigExtension::GetLevelIdentifierForPlayerLevel(order, playerLevel);
        EXPECT_TRUE(levels.HasAssetFor(id)) << "player level " << playerLevel << ": " << id.FileName();
        // Only a count of exactly zero is refused.
        EXPECT_NE(LevelConfigExtension::GetTorpedoCountForLevel(order, id.DesignId), 0) << id.FileName();
    }
    // Covers the loop as well as the order check: an error logged by any of the lookups above
    // fails here too.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u) << "the order and its counts agree, every design ships";

    BonusLevelsConfigurationDeserialized bonus;
    ASSERT_TRUE(kit::Json::Populate(
        Pellan::PellanKeltaIntegration::Load::testing::ShippedDefaultText<BonusLevelsConfigurationDeserialized>(),
        bonus));
    // An empty list would let the loop over the kinds pass without checking anything.
    ASSERT_FALSE(bonus.EnabledTypes.empty());
    for (BonusLevelType kind : bonus.EnabledTypes) {
        const LevelType type = BonusLevelUtility::ToLevelType(kind);
        if (type != LevelType::BonusPlaneHunt) {
            // An enabled kind needs at least one file of its own; which one gets played is not
            // looked at.
            EXPECT_FALSE(levels.GetIdsFor(type).empty()) << static_cast<int>(kind);
        }
    }
    for (const ForcedBonusLevelData& forced : bonus.ForcedLevels) {
        // An entry that asks for a random level has no fixed identifier to look for, so only the
        // others are checked.
        if (!forced.UseRandomLevel && forced.ForcedId.LevelType != LevelType::BonusPlaneHunt) {
            EXPECT_TRUE(levels.HasAssetFor(forced.ForcedId)) << forced.ForcedId.FileName();
        }
    }
}

} // namespace
} // namespace Game::ShippedMissionData_test
