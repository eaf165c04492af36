/*
 * Checks the shipped level files against the shipped torpedo data, so that a change to either that
 * makes a level unwinnable shows up as a failing test. The first test compares ship health with
 * torpedo damage and ship counts with torpedo budgets; the second compares each enemy ship's route
 * with the distance a torpedo covers. Both build an engine, point it at the shipped assets and
 * then read levels through LevelConfigContainer. Each also counts what it checked, so that an
 * empty set of files cannot pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/ResourceStore.h"
#include "game/battle/flow/level/LevelConfigContainer.h"
#include "game/battle/flow/types/LevelConfig.h"
#include "game/battle/units/kinds/UnitPrefabContainer.h"
#include "game/data/config/sections/levels/LevelConfigExtension.h"
#include "game/data/config/sections/levels/LevelsConfiguration.h"
#include "kit/json/JsonDocument.h"

namespace Game::ShippedLevelTorpedoes_test {
namespace {

// The torpedo budget of every regular level that ships and stands in the
// default level order: one basic torpedo sinks any ship model that ships,
// and the level has a torpedo for each of its ships. (Whether the ships
// sail within a torpedo's reach is the level's own layout.)
TEST(ShippedLevels, EachRegularLevelOfTheOrderHasATorpedoForEachShipAndOneTorpedoSinksAnyShip) {
    engine::Engine engine;
    engine::ApplicationSettings settings = engine.Service<engine::ApplicationService>().Settings();
    // The assets path must be configured before the first read below, as the blueprints, units and
    // levels all come from that folder.
    settings.assetsPath = PK_ASSETS_DIR;
    engine.Service<engine::ApplicationService>().Configure(settings);
    auto& resources = engine.Service<engine::ResourceStore>();

    const auto head = kit::JsonDocument::Parse(resources.LoadText("Blueprints/Projectiles/BasicTorpedoHead")->text);
    ASSERT_TRUE(head.Ok());
    const int64_t damage = head.Root().Find("StatData").Find("damage").GetInt();
    // A damage of zero would mean that the field is missing or useless, and the comparisons below
    // would then blame the ships.
    ASSERT_GT(damage, 0);
    int shipModels = 0;
    for (const auto& model : resources.LoadAllTexts("Units")) {
        const auto unit = kit::JsonDocument::Parse(model->text);
        ASSERT_TRUE(unit.Ok()) << model->path;
        // Models without a Template entry are passed over; only those naming "Ship" are measured.
        if (unit.Root().FindExact("Template").Exists() && unit.Root().FindExact("Template").GetString() == "Ship") {
            ++shipModels;
            EXPECT_LE(unit.Root().FindExact("HealthPoints").GetInt(), damage) << model->path;
        }
    }
    // Without this, a renamed template or an empty folder would skip every comparison and still
    // pass.
    EXPECT_GT(shipModels, 0);

    // These are the defaults built into the configuration type, not the values of a remote
    // settings file.
    const Pellan::PellanKeltaIntegration::Load::LevelsConfiguration defaults;
    std::set<int32_t> order;
    // The order is one comma-separated text: "3,7,7,12" becomes the set 3, 7, 12, because only
    // membership matters here. An entry that is not a number makes std::stoi throw, which fails
    // the test.
    std::stringstream designs(defaults.LevelOrder);
    for (std::string design; std::getline(designs, design, ',');) {
        order.insert(std::stoi(design));
    }
    std::shared_ptr<Units::UnitPrefabContainer> units = Units::UnitPrefabContainer::GetInstance();
    ASSERT_NE(units, nullptr);
    int checked = 0;
    for (const LevelIdentifier& id : LevelConfigContainer::GetInstance().GetIdsFor(LevelType::Regular)) {
        if (!order.contains(id.DesignId)) {
            continue; // a test level, played by tests only
        }
        // The budget is looked up by design in the same defaults the order came from, so the two
        // are compared as a pair.
        const int32_t torpedoes =
            Pellan::PellanKeltaIntegration::Load::LevelConfigExtension::GetTorpedoCountForLevel(defaults, id.DesignId);
        const std::optional<LevelConfig> level = LevelConfigContainer::GetInstance().GetConfigFor(id, *units, false);
        ASSERT_TRUE(level) << id.FileName();
        // Both conditions are needed: naval units that are not enemies, and enemies that are not
        // naval, do not count as ships to sink.
        const auto ships = std::count_if(level->Units.begin(), level->Units.end(), [](const LevelUnitConfig& unit) {
            return unit.NavigationSpace() == Units::UnitNavigationSpace::Naval &&
                   unit.Behaviour() == Units::UnitBehaviour::Enemy;
        });
        EXPECT_GT(ships, 0) << id.FileName();
        // Equality passes: three ships with three torpedoes are enough when each shot hits, while
        // four ships with three torpedoes fail.
        EXPECT_LE(ships, torpedoes) << id.FileName();
        ++checked;
    }
    EXPECT_GE(checked, 4);
}

// A player's torpedo reaches every enemy ship of a shipped regular or
// tutorial level somewhere along the ship's route: otherwise a level whose
// torpedoes are not counted (a tutorial) can neither be won nor lost.
TEST(ShippedLevels, EveryEnemyShipSailsWithinABasicTorpedosRunOfTheStart) {
    engine::Engine engine;
    engine::ApplicationSettings settings = engine.Service<engine::ApplicationService>().Settings();
    settings.assetsPath = PK_ASSETS_DIR;
    engine.Service<engine::ApplicationService>().Configure(settings);
    auto& resources = engine.Service<engine::ResourceStore>();
    const auto head = kit::JsonDocument::Parse(resources.LoadText("Blueprints/Projectiles/BasicTorpedoHead")->text);
    ASSERT_TRUE(head.Ok());
    // The reach is speed times lifetime: at 50 m/s for 4 s a torpedo would run 200 m.
    const float run = static_cast<float>(head.Root().Find("StatData").Find("muzzleVelocity").GetFloat() *
                                         head.Root().Find("ObjectData").Find("LifeTime").GetFloat());
    ASSERT_GT(run, 0.0f);
    std::shared_ptr<Units::UnitPrefabContainer> units = Units::UnitPrefabContainer::GetInstance();
    ASSERT_NE(units, nullptr);
    int checked = 0;
    for (LevelType type : {LevelType::Regular, LevelType::Tutorial}) {
        for (const LevelIdentifier& id : LevelConfigContainer::GetInstance().GetIdsFor(type)) {
            const std::optional<LevelConfig> level = LevelConfigContainer::GetInstance().GetConfigFor(id, *units, false);
            ASSERT_TRUE(level) << id.FileName();
            // Heights are dropped here and for the route below, so that the camera's height above
            // the water does not lengthen the distance.
            const engine::Vector3 start(level->InitialCameraPosition.x, 0.0f, level->InitialCameraPosition.z);
            for (size_t i = 0; i < level->Units.size(); ++i) {
                const LevelUnitConfig& unit = level->Units[i];
                if (unit.NavigationSpace() != Units::UnitNavigationSpace::Naval ||
                    unit.Behaviour() != Units::UnitBehaviour::Enemy) {
                    continue;
                }
                // The route starts where the ship is placed and goes on through its move points,
                // in order.
                std::vector<engine::Vector3> route{unit.TransformData.Position};
                route.insert(route.end(), unit.MovePoints.begin(), unit.MovePoints.end());
                float nearest = std::numeric_limits<float>::infinity();
                for (size_t p = 0; p < route.size(); ++p) {
                    const engine::Vector3 a(route[p].x, 0.0f, route[p].z);
                    // The last point is paired with itself, giving a leg of no length, so a ship
                    // without move points is still measured, at its starting place.
                    const engine::Vector3 b = p + 1 < route.size() ? engine::Vector3(route[p + 1].x, 0.0f, route[p + 1].z) : a;
                    const engine::Vector3 leg = b - a;
                    // Projects the start onto the leg and clamps to its ends. With the start at
                    // (0, 0) and a leg from (-10, 30) to (30, 30), the share is 400 / 1600 = 0.25,
                    // the nearest point (0, 30) and the distance 30. A leg of no length takes
                    // share 0, which avoids a division by zero.
                    const float share = glm::dot(leg, leg) > 0.0f
                                            ? std::clamp(glm::dot(start - a, leg) / glm::dot(leg, leg), 0.0f, 1.0f)
                                            : 0.0f;
                    nearest = std::min(nearest, glm::length(a + leg * share - start));
                }
                // One point of the route within reach is enough; the rest of it may lie farther
                // out.
                EXPECT_LT(nearest, run) << id.FileName() << ", unit " << i << ": nearest " << nearest << " m";
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace Game::ShippedLevelTorpedoes_test
