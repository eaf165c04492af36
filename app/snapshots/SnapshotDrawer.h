#pragma once

#include "app/snapshots/BattleSnapshot.h"
#include "app/snapshots/Raster.h"

namespace app {

// Draws a battle snapshot top-down, north (the world's +z) up, over a view
// rectangle of the ground: the sea over the navigation area (darker water
// around it), each ship's route and current path, the units' footprints in
// their side's colour (a sunk one's in the wreck colour), the player's
// vehicle with a stroke along its heading, and the projectiles in flight,
// each a dot that leads a short stroke trailing behind it.
class SnapshotDrawer {
public:
    // The picture's longer side; the other follows the area's proportions.
    static constexpr int LongSide = 800;
    // Marks stay visible however large the area: a footprint, the vehicle
    // and a projectile take at least this many pixels across.
    static constexpr float MinFootprintPixels = 4.0f;
    static constexpr float VehicleRadiusPixels = 6.0f;
    static constexpr float ProjectileRadiusPixels = 2.0f;
    static constexpr float HeadingStrokePixels = 10.0f;

    // How far the view reaches around the player's vehicle.
    static constexpr float VehicleMargin = 50.0f;

    static constexpr Rgb Sea{18, 52, 86};
    static constexpr Rgb OffMap{8, 26, 44};
    static constexpr Rgb Enemy{220, 50, 47};
    static constexpr Rgb PlayerSide{64, 200, 96};
    static constexpr Rgb Neutral{170, 170, 170};
    static constexpr Rgb Wreck{96, 84, 72};
    static constexpr Rgb PlayerVehicle{255, 210, 40};
    static constexpr Rgb ProjectileMark{245, 245, 245};
    static constexpr Rgb Route{96, 144, 184};
    static constexpr Rgb Path{130, 220, 255};

    // The view, in ground units.
    explicit SnapshotDrawer(const engine::Rect& view);

    // The navigation area, grown to show the player's vehicle: the player
    // usually waits outside the area the ships sail in.
    static engine::Rect ViewOf(const BattleSnapshot& snapshot);

    Raster Draw(const BattleSnapshot& snapshot) const;

    // Where a ground point lands in the picture, in pixels.
    engine::Vector2 ToPixels(engine::Vector2 ground) const;
    int Width() const { return _width; }
    int Height() const { return _height; }
    static Rgb SideColour(BattleSnapshot::Side side);

private:
    engine::Rect _view;
    float _scale = 1.0f; // pixels per world unit
    int _width = 1;
    int _height = 1;
};

} // namespace app
