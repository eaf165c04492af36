// The scripted player against levels it has never seen: ships of the shipped
// kinds that keep their lanes, on straight lanes across the bow, within the
// basic torpedo's run, made from a seed. Each is played through the runner as
// `--mission` plays a level, and must be won.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/CrossingLevelGenerator.h"
#include "app/Runner.h"
#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/Resources.h"
#include "game/battle/units/kinds/UnitPrefabContainer.h"
#include "kit/json/JsonDocument.h"
#include "kit/json/JsonValue.h"
#include "kit/core/Log.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/testing/TempDir.h"

namespace app::CrossingLevels_test {
namespace {

// The enemy ships of the shipped unit-model table that keep to their lanes:
// plain ships and submarines, not the destroyers that turn on the player
// once it has fired (a rammer, a shoot-back).
std::vector<Game::UnitType> ShippedEnemyShips() {
    engine::Engine engine;
    auto& application = engine.Service<engine::ApplicationService>();
    engine::ApplicationSettings settings = application.Settings();
    settings.assetsPath = PK_ASSETS_DIR;
    application.Configure(settings);
    std::vector<Game::UnitType> kinds;
    const std::shared_ptr<Game::Units::UnitPrefabContainer> table = Game::Units::UnitPrefabContainer::GetInstance();
    for (const auto& entry : table ? table->Entries() : std::vector<Game::Units::UnitPrefabContainer::UnitTypeToPrefab>{}) {
        const Game::Units::UnitProperties properties = table->GetUnitProperties(entry.UnitType);
        if (properties.Behaviour != Game::Units::UnitBehaviour::Enemy ||
            properties.NavigationSpace != Game::Units::UnitNavigationSpace::Naval) {
            continue;
        }
        const std::shared_ptr<const engine::TextAsset> model = engine::Resources::LoadText("Units/" + entry.Prefab);
        const kit::JsonDocument document = kit::JsonDocument::Parse(model ? model->text : std::string());
        const kit::JsonValue kind = document.Ok() ? document.Root().Find("Template") : kit::JsonValue();
        if (kind.IsString() && (kind.GetString() == "Ship" || kind.GetString() == "Submarine")) {
            kinds.push_back(entry.UnitType);
        }
    }
    return kinds;
}

class CrossingLevels : public ::testing::TestWithParam<uint32_t> {};

TEST_P(CrossingLevels, TheScriptedPlayerSinksEveryShip) {
    const std::vector<Game::UnitType> kinds = ShippedEnemyShips();
    ASSERT_FALSE(kinds.empty());
    kit::testing::TempDir dir;
    const std::filesystem::path levels = dir.Path() / "Levels";
    std::filesystem::create_directories(levels);
    const int32_t design = 7000 + static_cast<int32_t>(GetParam());
    const std::string name = "Level_" + std::to_string(design);
    const std::string text = CrossingLevelGenerator(kinds).Generate(GetParam(), design);
    std::ofstream(levels / (name + ".json"), std::ios::binary) << text;

    RunnerOptions options;
    options.dataDir = (dir.Path() / "data").string();
    options.assetsDir = PK_ASSETS_DIR;
    options.levelsDir = levels.string();
    options.mission = name;
    options.seed = 7;
    kit::LogCapture log;
    EXPECT_EQ(Runner(options).Run(), ExitGoalReached);
    std::string story;
    for (const kit::LogEntry& entry : log.Entries()) {
        if (entry.message.rfind("[Battle]", 0) == 0) {
            story += "  " + entry.message + "\n";
        }
    }
    EXPECT_TRUE(log.Contains("s: level won")) << "the level:\n" << text << "\nthe battle:\n" << story;
    EXPECT_FALSE(log.Contains("s: level lost")) << story;
}

INSTANTIATE_TEST_SUITE_P(Seeds, CrossingLevels, ::testing::Range(1u, 25u));

} // namespace
} // namespace app::CrossingLevels_test
