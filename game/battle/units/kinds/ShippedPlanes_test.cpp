/*
 * Copies the shipped unit and level files into a test bed, then spawns two levels through the real
 * config loader and lets their planes fly. The assets are written before the bed starts, and the
 * physics layers are applied before a rig is built. Each level gets its own rig and log capture,
 * so nothing spawned for one is left in the other's lists. During the flight a table keeps, per
 * plane and move point, the smallest distance seen, and the verdict is read from it after the last
 * frame.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/battle/flow/level/LevelConfigContainer.h"
#include "game/battle/flow/types/LevelConfig.h"
#include "game/battle/units/aircraft/PlaneMovementHandler.h"
#include "game/battle/units/kinds/BezierMover.h"
#include "game/battle/units/kinds/LevelConfigLoader.h"
#include "game/battle/units/kinds/UnitPrefabContainer.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/units/kinds/UnitsFactory.h"
#include "game/battle/units/kinds/testing/PlaneRig.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/core/physics/PhysicsLayers.h"
#include "game/data/config/testing/ConfigTestbed.h"

namespace Game::Units::ShippedPlanes_test {
namespace {

using engine::Vector3;
using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;
using testing::PlaneRig;

// The shipped levels with planes, spawned from the shipped models with the
// A/B variable off (the level records alone decide) and played for a lap:
// every plane keeps the spline mover and passes through each of its move
// points.
TEST(ShippedPlanes, FlyTheirClosedCurvesThroughTheirMovePoints) {
    ConfigTestbed bed;
    const std::filesystem::path shipped(PK_ASSETS_DIR);
    // Copies one file under the same relative path; generic_string keeps forward slashes in the
    // asset name on Windows too.
    const auto ship = [&bed, &shipped](const std::filesystem::path& relative) {
        std::ifstream in(shipped / relative);
        std::stringstream text;
        text << in.rdbuf();
        bed.WriteAsset(relative.generic_string(), text.str());
    };
    ship("UnitsConfigNewShips.json");
    for (const auto& file : std::filesystem::directory_iterator(shipped / "Units")) {
        ship(std::filesystem::path("Units") / file.path().filename());
    }
    const std::vector<LevelIdentifier> levels{{1, LevelType::BonusAirplane}, {15, LevelType::Regular}};
    // Only the levels listed above are copied, so a level added to the list brings its own file
    // with it.
    for (const LevelIdentifier& id : levels) {
        ship(std::filesystem::path("Levels") / (id.FileName() + ".json"));
    }
    ASSERT_TRUE(bed.Start());
    Core::PhysicsLayers::Apply(bed.Engine());

    for (const LevelIdentifier& id : levels) {
        SCOPED_TRACE(id.FileName());
        // Opened before the rig, so that errors logged while it is built and while units spawn
        // count as well.
        kit::LogCapture log;
        PlaneRig rig(bed.Engine(), [](kit::DiContainer& mission) {
            // What the ships beside the planes listen to.
            kit::DeclareSignal<Weapons::PrecisionStrikeSignal>(mission);
            kit::DeclareSignalWithInterfaces<Weapons::UnitDestroyedSignal, Weapons::IUnitDestroyedSignal,
                                             Weapons::IUnitHealthDamagedSignal, Weapons::IUnitHealthChangedSignal>(
                mission);
            mission.BindInterfacesAndSelfTo<UnitsContainer, IUnitsContainer>().AsSingle();
            mission.BindInterfacesAndSelfTo<UnitsFactory>().AsSingle();
            mission.BindInterfacesAndSelfTo<LevelConfigLoader>().AsSingle();
        });
        const std::optional<LevelConfig> level =
            LevelConfigContainer::GetInstance().GetConfigFor(id, *UnitPrefabContainer::GetInstance(), false);
        ASSERT_TRUE(level);
        std::vector<PlaneGameUnit*> planes;
        for (const LevelUnitConfig& unit : level->Units) {
            CoreGameUnit* spawned = rig.mission.Resolve<LevelConfigLoader>().SpawnUnit(unit, 1.0f);
            // The cast gives null for a unit that is not a plane, so ships are spawned with the
            // level but not followed.
            if (auto* plane = dynamic_cast<PlaneGameUnit*>(spawned)) {
                planes.push_back(plane);
            }
        }
        // Three planes for design id 1 and two for 15. An ASSERT leaves the whole test, so a wrong
        // count in the first level also keeps the second from running.
        ASSERT_EQ(planes.size(), id.DesignId == 1 ? 3u : 2u);
        rig.Ticks(2);
        rig.StartLevel();
        std::map<PlaneGameUnit*, std::vector<float>> closest;
        for (PlaneGameUnit* plane : planes) {
            ASSERT_NE(plane->gameObject()->GetComponent<BezierMover>(), nullptr);
            EXPECT_EQ(plane->gameObject()->GetComponent<PlaneMovementHandler>(), nullptr);
            // One slot per move point, starting far above any distance in the level so that the
            // first frame replaces it.
            closest[plane] = std::vector<float>(plane->MovePoints.size(), 1e9f);
        }
        // A lap of the longest loop at the slowest plane's speed.
        for (int frame = 0; frame < 60 * 60; ++frame) {
            rig.Ticks(1);
            for (PlaneGameUnit* plane : planes) {
                const Vector3 p = plane->transform()->position();
                for (size_t i = 0; i < plane->MovePoints.size(); ++i) {
                    // A running minimum over the frames: distances of 9, 4, 0.6 and 3 leave 0.6,
                    // which passes the limit of 1 below even though the plane has flown on.
                    closest[plane][i] = std::min(closest[plane][i], glm::distance(p, plane->MovePoints[i]));
                }
            }
        }
        for (PlaneGameUnit* plane : planes) {
            for (size_t i = 0; i < plane->MovePoints.size(); ++i) {
                // EXPECT rather than ASSERT, so one run reports each move point that was missed.
                EXPECT_LT(closest[plane][i], 1.0f) << "move point " << i;
            }
        }
        for (const kit::LogEntry& entry : log.Entries()) {
            EXPECT_NE(entry.level, kit::LogLevel::Error) << entry.message;
        }
    }
}

} // namespace
} // namespace Game::Units::ShippedPlanes_test
