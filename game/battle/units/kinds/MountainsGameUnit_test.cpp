#include "game/battle/units/kinds/MountainsGameUnit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/kinds/IcebergsGameUnit.h"
#include "game/battle/units/kinds/NavalMineGameUnit.h"
#include "game/battle/units/kinds/PortGameUnit.h"
#include "game/battle/units/kinds/testing/SpecialUnitsRig.h"
#include "game/battle/units/navigation/AStar.h"
#include "game/battle/units/world/MoveComponent.h"
#include "game/battle/units/world/ShipGameUnit.h"
#include "kit/ecs/World.h"

namespace Game::Units::MountainsGameUnit_test {
namespace {

using testing::LevelOf;
using testing::SpecialUnitsRig;
using testing::UnitAt;

// Every obstacle kind puts one blocker into the level's map when it joins
// the battle world: its collider's box on the ground plane, at its place,
// at the level's scale for these static units.
TEST(ObstacleBlocker, IsTheCollidersGroundBoxAndBlocksTheCellsUnderIt) {
    struct Case {
        const char* what;
        UnitType type;
        float scale;
        engine::Rect rect;
    };
    const Case cases[] = {
        {"a mountain", UnitType::Mountain, 1.0f, engine::Rect(60, 160, 80, 80)},
        {"a mountain twice as big", UnitType::Mountain, 2.0f, engine::Rect(20, 120, 160, 160)},
        {"a mine", UnitType::NavalMine, 1.0f, engine::Rect(97, 197, 6, 6)},
        {"a port", UnitType::PortA, 1.0f, engine::Rect(55, 175, 90, 50)},
        {"an iceberg", UnitType::Iceberg, 1.0f, engine::Rect(82, 182, 36, 36)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpecialUnitsRig rig;
        LevelUnitConfig unit = UnitAt(c.type, {100, 0, 200});
        unit.TransformData.Scale = engine::Vector3(c.scale);
        rig.Load(LevelOf({unit}));
        ASSERT_EQ(rig.completions, 1);
        auto* obstacle = dynamic_cast<ObstacleGameUnit*>(rig.units->AllUnits().at(0));
        ASSERT_NE(obstacle, nullptr);
        EXPECT_NEAR(obstacle->BoundsRect().x, c.rect.x, 1e-3f);
        EXPECT_NEAR(obstacle->BoundsRect().y, c.rect.y, 1e-3f);
        EXPECT_NEAR(obstacle->BoundsRect().width, c.rect.width, 1e-3f);
        EXPECT_NEAR(obstacle->BoundsRect().height, c.rect.height, 1e-3f);
        const TreeUnit& item = obstacle->GetTreeUnit();
        EXPECT_EQ(item.Position(), engine::Vector2(100.0f, 200.0f));
        EXPECT_TRUE(item.Blocker());
        GameBootstrap::UnitQuadTree& tree = *rig.rig.bootstrap->QuadTree();
        GameBootstrap::UnitQuadTree::NodeList cells;
        tree.RetrieveCellsInArea(engine::Rect(99.0f, 199.0f, 2.0f, 2.0f), cells);
        ASSERT_FALSE(cells.empty());
        for (const auto* cell : cells) {
            EXPECT_TRUE(cell->IsBlockedForObject(nullptr));
        }

        // The level goes: the item leaves the map before the unit does.
        rig.Unload();
        rig.Ticks(1);
        EXPECT_FALSE(tree.StoredObjects().Contains(const_cast<TreeUnit*>(&item)));
    }
}

bool Inside(const engine::Rect& rect, engine::Vector2 point) {
    return point.x > rect.x && point.x < rect.xMax() && point.y > rect.y && point.y < rect.yMax();
}

// A mountain stands between a tanker and its far point. Markers of other
// searches split a line of cells across the mountain after it went into the
// map; each new cell inside it still blocks (it would not, were the
// mountain not handed on at the split), no path is laid through it, and the
// tanker sails round it to its far point.
TEST(ShipsPassingAMountain, KeepOutOfItAfterMarkersSplitItsCells) {
    SpecialUnitsRig rig;
    // The tanker starts clear of the player's hull, which the rig lays at the
    // origin: a ship that keeps to the water is not lifted off a hull it
    // starts in, it is pushed aside.
    LevelConfig level = LevelOf({UnitAt(UnitType::Mountain, {0, 0, 250}),
                                 UnitAt(UnitType::Tanker, {-40, 0, 0}, {{-40, 0, 0}, {0, 0, 520}})});
    level.InitialCameraPosition = {0.0f, 0.0f, -140.0f};
    rig.Load(std::move(level));
    ASSERT_EQ(rig.completions, 1);
    auto* mountain = rig.UnitsWith<MountainsGameUnit>().at(0);
    auto* tanker = rig.UnitsWith<ShipGameUnit>().at(0);
    const engine::Rect rock = mountain->BoundsRect();
    GameBootstrap::UnitQuadTree& tree = *rig.rig.bootstrap->QuadTree();

    // Markers in a line across the mountain, each in and out again, as the
    // searches of ships that brushed it would leave the map.
    for (float z = 204.0f; z < 297.0f; z += 3.0f) {
        const engine::Vector2 at(0.0f, z);
        TreeUnit marker;
        marker.SetPosition(at);
        marker.SetBounds(engine::Rect(at.x - 0.05f, at.y - 0.05f, 0.1f, 0.1f));
        tree.Insert(marker, Navigation::RotatedRect(marker.Bounds(), 0.0f));
        tree.Remove(marker);
    }
    GameBootstrap::UnitQuadTree::NodeList inside;
    tree.RetrieveCellsInArea(engine::Rect(rock.x + 1.0f, rock.y + 1.0f, rock.width - 2.0f, rock.height - 2.0f),
                             inside);
    ASSERT_GT(inside.size(), 8u) << "the markers split the mountain's cells";
    for (const auto* cell : inside) {
        EXPECT_TRUE(cell->IsBlockedForObject(nullptr)) << cell->Bounds().x << ", " << cell->Bounds().y;
    }
    GameBootstrap::UnitQuadTree::AStar search;
    const std::array<TreeUnit*, 0> none{};
    const auto path = search.FindPath(engine::Vector2(0, 120), engine::Vector2(0, 400), tree, 0.1f, 0.1f,
                                      std::span<TreeUnit* const>(none), 5000);
    ASSERT_TRUE(path && !path->empty());
    for (const auto* cell : *path) {
        EXPECT_FALSE(Inside(rock, cell->Position())) << "a path cell inside the mountain";
    }

    // The tanker on its way: no path it is given crosses the mountain, and
    // it comes out past it.
    int paths = 0;
    for (int frame = 0; frame < 90 * 60; ++frame) {
        rig.Ticks(1);
        const MoveComponent& move =
            rig.rig.bootstrap->World()->GetPool<MoveComponent>().Get([&] {
                int entity = -1;
                tanker->UnitEntity().Unpack(*rig.rig.bootstrap->World(), entity);
                return entity;
            }());
        if (move.Path) {
            ++paths;
            for (const engine::Vector3& point : *move.Path) {
                ASSERT_FALSE(Inside(rock, engine::Vector2(point.x, point.z)))
                    << "frame " << frame << ": " << point.x << ", " << point.z;
            }
        }
        const engine::Vector3 at = tanker->transform()->position();
        ASSERT_FALSE(Inside(rock, engine::Vector2(at.x, at.z))) << "frame " << frame;
        if (at.z > 330.0f) {
            break;
        }
    }
    EXPECT_GT(paths, 0);
    EXPECT_GT(tanker->transform()->position().z, 330.0f) << "round the mountain";
}

} // namespace
} // namespace Game::Units::MountainsGameUnit_test
