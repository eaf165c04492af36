/*
 * Draws hand-made battles and checks the colour of chosen pixels, addressing them by ground
 * position through the drawer's own `ToPixels`. The fixture builds one scene and a drawer whose
 * view equals the scene's area, at one pixel a unit, so expected places can be worked out by hand.
 * Tests assign `picture` before they read it through `At`. Mapping and size, colours and layering,
 * the grown view, and clipping at the edge each have a test.
 */
#include "app/snapshots/SnapshotDrawer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace app::SnapshotDrawer_test {
namespace {

using Side = BattleSnapshot::Side;

// An upright box on the ground: `width` along x, `depth` along z.
std::array<engine::Vector2, 4> Box(engine::Vector2 centre, float width, float depth) {
    const float w = width / 2.0f;
    const float d = depth / 2.0f;
    // The corners go round the box from the south-west, so 0 and 2 are opposite; the drawer takes
    // the unit's centre from those two.
    return {engine::Vector2(centre.x - w, centre.y - d), engine::Vector2(centre.x + w, centre.y - d),
            engine::Vector2(centre.x + w, centre.y + d), engine::Vector2(centre.x - w, centre.y + d)};
}

// A scene built by hand on an area of 800 × 400 (one pixel a unit): an enemy
// ship sailing east with its route and path, a ship of the player's side, a
// neutral one, a sunk enemy, the player's vehicle and a torpedo running north.
class DrawnScene : public ::testing::Test {
protected:
    DrawnScene() {
        scene.area = engine::Rect(-400.0f, 100.0f, 800.0f, 400.0f);
        BattleSnapshot::Unit enemy;
        enemy.side = Side::Enemy;
        enemy.footprint = Box({100.0f, 300.0f}, 80.0f, 20.0f);
        enemy.route = {{-100.0f, 400.0f}, {300.0f, 400.0f}};
        enemy.path = {{100.0f, 450.0f}};
        scene.units.push_back(enemy);
        BattleSnapshot::Unit friendly;
        friendly.side = Side::PlayerSide;
        friendly.footprint = Box({-200.0f, 200.0f}, 30.0f, 30.0f);
        scene.units.push_back(friendly);
        BattleSnapshot::Unit neutral;
        neutral.side = Side::Neutral;
        // Smaller than a pixel: it still shows.
        neutral.footprint = Box({300.0f, 150.0f}, 0.5f, 0.5f);
        scene.units.push_back(neutral);
        BattleSnapshot::Unit wreck;
        wreck.side = Side::Enemy;
        wreck.sunk = true;
        wreck.footprint = Box({-300.0f, 300.0f}, 40.0f, 10.0f);
        scene.units.push_back(wreck);
        // Exactly 50 north of the area's southern edge at y = 100, which is the vehicle margin:
        // any further south and the view would grow.
        scene.vehicle = BattleSnapshot::Vehicle{{0.0f, 150.0f}, {1.0f, 0.0f}};
        scene.projectiles.push_back({{-300.0f, 450.0f}, {0.0f, 1.0f}});
    }

    // The offset is added after the mapping, so it counts in pixels with y down: (0, 6) is six
    // pixels south of the point. Flooring keeps a position just left of or above the picture
    // outside it, where a plain cast would move it to pixel 0.
    Rgb At(engine::Vector2 ground, engine::Vector2 offsetPixels = {0.0f, 0.0f}) const {
        const engine::Vector2 p = drawer.ToPixels(ground) + offsetPixels;
        return picture.At(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
    }

    BattleSnapshot scene;
    SnapshotDrawer drawer{engine::Rect(-400.0f, 100.0f, 800.0f, 400.0f)};
    // The raster has no default constructor, so it starts as a single pixel until a test assigns a
    // drawn picture.
    Raster picture{1, 1, Rgb{}};
};

TEST_F(DrawnScene, ThePictureIsTheAreaNorthUpWithOnePixelAUnit) {
    EXPECT_EQ(drawer.Width(), 800);
    EXPECT_EQ(drawer.Height(), 400);
    EXPECT_EQ(drawer.ToPixels({-400.0f, 500.0f}), engine::Vector2(0.0f, 0.0f))
        << "the north-west corner at the top left";
    EXPECT_EQ(drawer.ToPixels({400.0f, 100.0f}), engine::Vector2(800.0f, 400.0f));

    // Any area keeps its proportions within the longer side.
    const SnapshotDrawer tall(engine::Rect(0.0f, 0.0f, 100.0f, 400.0f));
    // The longer side, 400, becomes 800 pixels, so the scale is 2 and the width 100 becomes 200.
    EXPECT_EQ(tall.Width(), 200);
    EXPECT_EQ(tall.Height(), SnapshotDrawer::LongSide);
    const SnapshotDrawer none(engine::Rect(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(none.Width(), SnapshotDrawer::LongSide) << "a level without an area still gets a picture";
}

TEST_F(DrawnScene, EveryMarkHasItsColourAtItsPlaceAndTheSeaIsEverywhereElse) {
    picture = drawer.Draw(scene);
    // A wrong size ends the test here, since the pixel checks below depend on the scale of one.
    ASSERT_EQ(picture.Width(), 800);
    ASSERT_EQ(picture.Height(), 400);

    // The enemy's footprint lies along x (it sails east), not along z.
    EXPECT_EQ(At({100.0f, 300.0f}), SnapshotDrawer::Enemy);
    // The hull covers x from 60 to 140 and y from 290 to 310, so this point and the next are just
    // inside its ends, while x = 145 below is just past them.
    EXPECT_EQ(At({135.0f, 300.0f}), SnapshotDrawer::Enemy);
    EXPECT_EQ(At({65.0f, 305.0f}), SnapshotDrawer::Enemy);
    EXPECT_EQ(At({100.0f, 330.0f}), SnapshotDrawer::Path) << "north of it only its path";
    EXPECT_EQ(At({100.0f, 270.0f}), SnapshotDrawer::Sea);
    EXPECT_EQ(At({145.0f, 300.0f}), SnapshotDrawer::Sea);

    EXPECT_EQ(At({-200.0f, 200.0f}), SnapshotDrawer::PlayerSide);
    EXPECT_EQ(At({-190.0f, 190.0f}), SnapshotDrawer::PlayerSide);
    EXPECT_EQ(At({300.0f, 150.0f}), SnapshotDrawer::Neutral);
    // The box is half a pixel wide and covers no pixel centre, so what shows is the dot of radius
    // 2 drawn in its place; this pixel's centre is about 1.6 from the middle.
    EXPECT_EQ(At({300.0f, 150.0f}, {1.0f, 0.0f}), SnapshotDrawer::Neutral) << "at least a few pixels across";

    EXPECT_EQ(At({-300.0f, 300.0f}), SnapshotDrawer::Wreck) << "a sunk ship is no longer the enemy's colour";

    EXPECT_EQ(At({0.0f, 150.0f}), SnapshotDrawer::PlayerVehicle);
    // Twelve pixels is past the circle's radius of 6 but within the stroke's end at 16, so only
    // the stroke can colour this pixel.
    EXPECT_EQ(At({0.0f, 150.0f}, {12.0f, 0.0f}), SnapshotDrawer::PlayerVehicle) << "its heading stroke, east";
    EXPECT_EQ(At({0.0f, 150.0f}, {-12.0f, 0.0f}), SnapshotDrawer::Sea);

    // A torpedo running north: its dot leads, its stroke trails south.
    EXPECT_EQ(At({-300.0f, 450.0f}), SnapshotDrawer::ProjectileMark);
    EXPECT_EQ(At({-300.0f, 450.0f}, {0.0f, 6.0f}), SnapshotDrawer::ProjectileMark);
    EXPECT_EQ(At({-300.0f, 450.0f}, {0.0f, -6.0f}), SnapshotDrawer::Sea);

    // The route's leg between its two points, and the way back along it.
    EXPECT_EQ(At({0.0f, 400.0f}), SnapshotDrawer::Route);
    EXPECT_EQ(At({200.0f, 400.0f}), SnapshotDrawer::Route);

    for (const engine::Vector2 sea : {engine::Vector2(-399.0f, 101.0f), engine::Vector2(399.0f, 499.0f),
                                      engine::Vector2(-100.0f, 250.0f), engine::Vector2(250.0f, 200.0f)}) {
        EXPECT_EQ(At(sea), SnapshotDrawer::Sea) << sea.x << "," << sea.y;
    }
}

TEST_F(DrawnScene, TheViewGrowsToShowAVehicleOutsideTheAreaWithDarkerWaterAroundTheSea) {
    EXPECT_EQ(SnapshotDrawer::ViewOf(scene), scene.area) << "a vehicle inside changes nothing";
    scene.vehicle->position = {0.0f, 0.0f}; // 100 south of the area
    const engine::Rect view = SnapshotDrawer::ViewOf(scene);
    // The margin puts the southern edge at 0 - 50 = -50, and the northern one stays at 500, hence
    // a height of 550.
    EXPECT_EQ(view, engine::Rect(-400.0f, -50.0f, 800.0f, 550.0f));
    const SnapshotDrawer wide(view);
    picture = wide.Draw(scene);
    // The fixture's `At` maps through `drawer`, whose view is the ungrown area, so this picture
    // needs a lookup through `wide`.
    auto at = [&](engine::Vector2 ground) {
        const engine::Vector2 p = wide.ToPixels(ground);
        return picture.At(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_EQ(at({0.0f, 0.0f}), SnapshotDrawer::PlayerVehicle);
    EXPECT_EQ(at({-300.0f, 50.0f}), SnapshotDrawer::OffMap);
    EXPECT_EQ(at({-300.0f, 101.0f}), SnapshotDrawer::Sea);
    EXPECT_EQ(at({100.0f, 300.0f}), SnapshotDrawer::Enemy);
}

TEST_F(DrawnScene, MarksAtTheEdgeAreCutAndAnEmptyBattleIsAllSea) {
    BattleSnapshot edge;
    edge.area = scene.area;
    BattleSnapshot::Unit half;
    half.footprint = Box({400.0f, 300.0f}, 40.0f, 40.0f); // half outside the east edge
    half.route = {{400.0f, 300.0f}, {2000.0f, 300.0f}};
    edge.units.push_back(half);
    picture = drawer.Draw(edge);
    // The hull spans pixels 780 to 820 across, of which 780 to 799 are in the picture. No side is
    // set on this unit, so the colour also relies on the default side being the enemy's. The route
    // runs east from the hull's centre and is cut away.
    EXPECT_EQ(picture.At(799, 200), SnapshotDrawer::Enemy);
    EXPECT_EQ(picture.At(781, 200), SnapshotDrawer::Enemy);
    EXPECT_EQ(picture.At(779, 200), SnapshotDrawer::Sea);

    picture = drawer.Draw(BattleSnapshot{scene.area, {}, std::nullopt, {}});
    for (int y = 0; y < picture.Height(); y += 7) {
        for (int x = 0; x < picture.Width(); x += 7) {
            // An assertion that ends the test at the first wrong pixel, instead of reporting
            // thousands of them.
            ASSERT_EQ(picture.At(x, y), SnapshotDrawer::Sea) << x << "," << y;
        }
    }
}

} // namespace
} // namespace app::SnapshotDrawer_test
