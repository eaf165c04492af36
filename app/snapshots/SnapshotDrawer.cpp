/*
 * Turns a battle snapshot into a picture by mapping ground points to pixels and painting marks in
 * layers, where a later mark covers an earlier one. The constructor fixes the scale and the
 * picture's size from the view, and `ToPixels` applies them to every position drawn. `ViewOf` is a
 * separate step that a caller runs first to get a view that includes the vehicle. Drawing changes
 * nothing in the drawer, so one drawer can draw several snapshots over the same view.
 */
#include "app/snapshots/SnapshotDrawer.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// Infinity would pass the size test, so finiteness is checked for each value as well.
bool Usable(const engine::Rect& rect) {
    return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) && std::isfinite(rect.height) &&
           rect.width > 0.0f && rect.height > 0.0f;
}

} // namespace

SnapshotDrawer::SnapshotDrawer(const engine::Rect& view) : _view(view) {
    // A level without a usable area still gets a picture, of the origin.
    if (!Usable(view)) {
        _view = engine::Rect(-500.0f, -500.0f, 1000.0f, 1000.0f);
    }
    // One scale serves both axes, so shapes keep their proportions: a 100 × 400 view gets scale 2
    // and a 200 × 800 picture. The replacement above must come first, or a view of zero size would
    // divide by zero. The clamp to 1 keeps a very thin view from rounding to no pixels.
    _scale = static_cast<float>(LongSide) / std::max(_view.width, _view.height);
    _width = std::clamp(static_cast<int>(std::lround(_view.width * _scale)), 1, LongSide);
    _height = std::clamp(static_cast<int>(std::lround(_view.height * _scale)), 1, LongSide);
}

engine::Rect SnapshotDrawer::ViewOf(const BattleSnapshot& snapshot) {
    if (!snapshot.vehicle || !Usable(snapshot.area)) {
        return snapshot.area;
    }
    const engine::Vector2 at = snapshot.vehicle->position;
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) {
        return snapshot.area;
    }
    const engine::Rect& area = snapshot.area;
    // The area only ever grows, and also for a vehicle inside it but nearer than the margin to an
    // edge. With the area's y from 100 to 500 and the vehicle at y = 0, the view runs from -50 to
    // 500.
    return engine::Rect::MinMaxRect(
        std::min(area.xMin(), at.x - VehicleMargin), std::min(area.yMin(), at.y - VehicleMargin),
        std::max(area.xMax(), at.x + VehicleMargin), std::max(area.yMax(), at.y + VehicleMargin));
}

engine::Vector2 SnapshotDrawer::ToPixels(engine::Vector2 ground) const {
    return {(ground.x - _view.x) * _scale, (_view.yMax() - ground.y) * _scale};
}

Rgb SnapshotDrawer::SideColour(BattleSnapshot::Side side) {
    switch (side) {
    case BattleSnapshot::Side::Enemy:
        return Enemy;
    case BattleSnapshot::Side::PlayerSide:
        return PlayerSide;
    case BattleSnapshot::Side::Neutral:
        return Neutral;
    }
    return Neutral;
}

Raster SnapshotDrawer::Draw(const BattleSnapshot& snapshot) const {
    Raster raster(_width, _height, OffMap);
    const engine::Vector2 seaTopLeft = ToPixels({snapshot.area.xMin(), snapshot.area.yMax()});
    const engine::Vector2 seaBottomRight = ToPixels({snapshot.area.xMax(), snapshot.area.yMin()});
    const engine::Vector2 sea[] = {
        seaTopLeft, {seaBottomRight.x, seaTopLeft.y}, seaBottomRight, {seaTopLeft.x, seaBottomRight.y}};
    raster.FillPolygon(sea, Sea);
    // The picture's y runs down, the ground's up.
    auto headingInPixels = [](engine::Vector2 heading) { return engine::Vector2(heading.x, -heading.y); };

    for (const BattleSnapshot::Unit& unit : snapshot.units) {
        for (size_t i = 0; i < unit.route.size(); ++i) {
            const engine::Vector2 from = ToPixels(unit.route[i]);
            // The modulo joins the last point to the first, closing the route into a loop. An
            // empty route never enters the loop, so the divisor is not zero.
            raster.DrawLine(from, ToPixels(unit.route[(i + 1) % unit.route.size()]), Route);
            raster.FillCircle(from, 1.5f, Route);
        }
    }
    for (const BattleSnapshot::Unit& unit : snapshot.units) {
        if (unit.path.empty()) {
            continue;
        }
        // Corners 0 and 2 are opposite, so their midpoint is the unit's centre, where the path
        // starts.
        engine::Vector2 from = ToPixels((unit.footprint[0] + unit.footprint[2]) * 0.5f);
        for (const engine::Vector2& point : unit.path) {
            const engine::Vector2 to = ToPixels(point);
            raster.DrawLine(from, to, Path);
            from = to;
        }
    }
    for (const BattleSnapshot::Unit& unit : snapshot.units) {
        std::array<engine::Vector2, 4> corners{};
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
        for (size_t i = 0; i < corners.size(); ++i) {
            corners[i] = ToPixels(unit.footprint[i]);
            left = i == 0 ? corners[i].x : std::min(left, corners[i].x);
            right = i == 0 ? corners[i].x : std::max(right, corners[i].x);
            top = i == 0 ? corners[i].y : std::min(top, corners[i].y);
            bottom = i == 0 ? corners[i].y : std::max(bottom, corners[i].y);
        }
        const Rgb colour = unit.sunk ? Wreck : SideColour(unit.side);
        raster.FillPolygon(corners, colour);
        // Being small in one direction is enough: a hull 40 pixels long and 2 high gets a dot of 4
        // pixels at its middle.
        if (right - left < MinFootprintPixels || bottom - top < MinFootprintPixels) {
            raster.FillCircle((corners[0] + corners[2]) * 0.5f, MinFootprintPixels * 0.5f, colour);
        }
    }
    if (snapshot.vehicle) {
        const engine::Vector2 at = ToPixels(snapshot.vehicle->position);
        raster.FillCircle(at, VehicleRadiusPixels, PlayerVehicle);
        // Starts at the centre, so the radius is added to leave the full stroke showing outside
        // the circle.
        raster.DrawLine(at,
                        at + headingInPixels(snapshot.vehicle->heading) * (VehicleRadiusPixels + HeadingStrokePixels),
                        PlayerVehicle);
    }
    for (const BattleSnapshot::Projectile& projectile : snapshot.projectiles) {
        const engine::Vector2 at = ToPixels(projectile.position);
        raster.FillCircle(at, ProjectileRadiusPixels, ProjectileMark);
        raster.DrawLine(at, at - headingInPixels(projectile.heading) * HeadingStrokePixels, ProjectileMark);
    }
    return raster;
}

} // namespace app
