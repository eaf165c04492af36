/*
 * Turns the runner's view of the battle into a flat picture record, dropping height so that world
 * z becomes the picture's y. Read first refuses when no battle world is live, then walks the
 * units, the player's vehicle and the projectiles in the order the view gives them. For each unit
 * on show it gathers side, footprint and route, and for living ships also the path held in the ECS
 * world. The helpers above Read share one projection and one way of making headings, so positions
 * and directions agree across the whole snapshot.
 */
#include "app/snapshots/BattleSnapshotReader.h"

#include <algorithm>
#include <cmath>

#include "app/BattleView.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/player/vehicle/PlayerVehicle.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/navigation/RotatedRect.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/units/world/GameBootstrap.h"
#include "game/battle/units/world/MoveComponent.h"
#include "game/battle/units/world/ShipGameUnit.h"
#include "game/battle/weapons/projectiles/ProjectileBase.h"
#include "kit/ecs/World.h"

namespace app {
namespace {

using Game::Units::CoreGameUnit;
using Game::Units::ShipGameUnit;

constexpr float DegToRad = 3.14159265358979f / 180.0f;

engine::Vector2 Ground(engine::Vector3 v) {
    return {v.x, v.z};
}

// Projects before normalising, so a tilted vector still gives a unit heading on the ground: (3, 5,
// 4) flattens to (3, 4), length 5, and becomes (0.6, 0.8). A vector that is zero or points almost
// straight up has no ground heading and gives zero instead of a division by nearly nothing.
engine::Vector2 Direction(engine::Vector3 v) {
    const engine::Vector2 flat = Ground(v);
    const float length = std::sqrt(flat.x * flat.x + flat.y * flat.y);
    return length > 1e-6f ? flat / length : engine::Vector2(0.0f);
}

BattleSnapshot::Side SideOf(const CoreGameUnit& unit) {
    switch (unit.GetUnitBehaviour()) {
    case Game::Units::UnitBehaviour::Enemy:
        return BattleSnapshot::Side::Enemy;
    case Game::Units::UnitBehaviour::Friendly:
        return BattleSnapshot::Side::PlayerSide;
    case Game::Units::UnitBehaviour::Neutral:
        return BattleSnapshot::Side::Neutral;
    }
    // Reached only by a value outside the three cases; it is drawn as neutral rather than left
    // without a side.
    return BattleSnapshot::Side::Neutral;
}

// The footprint as the navigation map holds it: a ship's hull size centred
// on the ship and turned by its heading. Other units (planes, ports, mines)
// stand as the box around their colliders.
std::array<engine::Vector2, 4> FootprintOf(CoreGameUnit& unit, const BattleView::UnitState& state) {
    const engine::Vector2 centre = Ground(state.Position);
    // The fallback square, replaced below when there is a hull or a collider to measure. For a
    // centre at (30, 250) and a size of 10 it runs from (25, 245) to (35, 255).
    engine::Rect rect(centre.x - BattleSnapshotReader::UnmeasuredUnitSize / 2.0f,
                      centre.y - BattleSnapshotReader::UnmeasuredUnitSize / 2.0f,
                      BattleSnapshotReader::UnmeasuredUnitSize, BattleSnapshotReader::UnmeasuredUnitSize);
    float rotation = 0.0f;
    if (auto* ship = dynamic_cast<ShipGameUnit*>(&unit)) {
        const engine::Rect hull = ship->BoundsRect();
        rect = engine::Rect(centre.x - hull.width / 2.0f, centre.y - hull.height / 2.0f, hull.width, hull.height);
        // The heading is in degrees while the box takes radians, and its sign is flipped: a
        // heading of 90 becomes about -1.571.
        rotation = -state.Heading * DegToRad;
    } else {
        // The first collider sets both corners outright. Growing from the initial zeros would
        // stretch the box to the world's origin.
        bool any = false;
        engine::Vector2 low{0.0f};
        engine::Vector2 high{0.0f};
        for (engine::Collider* collider : unit.Colliders()) {
            if (collider == nullptr) {
                continue;
            }
            const engine::Bounds bounds = collider->bounds();
            const engine::Vector2 min = Ground(bounds.min());
            const engine::Vector2 max = Ground(bounds.max());
            low = any ? glm::min(low, min) : min;
            high = any ? glm::max(high, max) : max;
            any = true;
        }
        if (any) {
            rect = engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y);
        }
    }
    // With rotation 0, as for units that are not ships, the corners are simply those of the box.
    const Game::Navigation::RotatedRect turned(rect, rotation);
    // Around the box, not criss-cross.
    return {turned.UpperLeftCorner(), turned.UpperRightCorner(), turned.LowerRightCorner(), turned.LowerLeftCorner()};
}

// An empty path is an ordinary answer: the ship may not be in the ECS, its entity may no longer
// unpack, or it may have no path at the moment.
std::vector<engine::Vector2> PathOf(const ShipGameUnit& ship, kit::ecs::World* world) {
    std::vector<engine::Vector2> path;
    int entity = -1;
    if (world == nullptr || !ship.IsRegisteredInEcs() || !ship.UnitEntity().Unpack(*world, entity)) {
        return path;
    }
    auto& moves = world->GetPool<Game::Units::MoveComponent>();
    // Has must come before Get, and the path itself is tested before it is dereferenced.
    if (!moves.Has(entity) || !moves.Get(entity).Path) {
        return path;
    }
    for (const engine::Vector3& point : *moves.Get(entity).Path) {
        path.push_back(Ground(point));
    }
    return path;
}

} // namespace

std::optional<BattleSnapshot> BattleSnapshotReader::Read(const BattleView& view) {
    const Game::Units::GameBootstrap* bootstrap = view.Bootstrap();
    // These checks run before anything is gathered, since the area below comes from the quadtree.
    if (bootstrap == nullptr || !bootstrap->enabled() || bootstrap->QuadTree() == nullptr) {
        return std::nullopt;
    }
    BattleSnapshot snapshot;
    snapshot.area = bootstrap->QuadTree()->Bounds();
    kit::ecs::World* world = bootstrap->World();
    for (const BattleView::UnitState& state : view.Units()) {
        CoreGameUnit& unit = *state.Unit;
        engine::GameObject* object = unit.SceneObject();
        // Units hidden in the scene are left out altogether, so the snapshot can hold fewer units
        // than the view.
        if (object == nullptr || !object->activeInHierarchy()) {
            continue;
        }
        BattleSnapshot::Unit mark;
        mark.side = SideOf(unit);
        mark.sunk = !state.Alive;
        mark.footprint = FootprintOf(unit, state);
        if (state.Route != nullptr) {
            for (const engine::Vector3& point : *state.Route) {
                mark.route.push_back(Ground(point));
            }
        }
        // Only a living ship gets a path; a wreck keeps its footprint and route but shows no
        // course.
        if (auto* ship = dynamic_cast<const ShipGameUnit*>(&unit); ship != nullptr && state.Alive) {
            mark.path = PathOf(*ship, world);
        }
        snapshot.units.push_back(std::move(mark));
    }
    if (const Game::Player::PlayerVehicle* vehicle = view.Vehicle();
        vehicle != nullptr && vehicle->gameObject()->activeInHierarchy()) {
        // The body's forward is the bow; the object that carries it is
        // placed turned half round and follows the player's camera.
        const engine::Transform* root = vehicle->transform();
        // Without a separate body the vehicle's own transform gives the heading. The position
        // comes from the root either way.
        const engine::Transform* body = vehicle->BodyTransform() ? vehicle->BodyTransform() : root;
        snapshot.vehicle = BattleSnapshot::Vehicle{Ground(root->position()), Direction(body->forward())};
    }
    for (const BattleView::ProjectileState& state : view.ProjectilesInFlight()) {
        // One spawned into its gun waits there kinematic until it is sent off.
        engine::Rigidbody* body = state.Projectile->Rigidbody();
        if (body != nullptr && body->isKinematic()) {
            continue;
        }
        engine::Vector2 heading = Direction(state.Velocity);
        // With no ground velocity the heading falls back to where the projectile points. It stays
        // zero only if that direction is vertical too.
        if (heading == engine::Vector2(0.0f)) {
            heading = Direction(state.Projectile->transform()->forward());
        }
        snapshot.projectiles.push_back({Ground(state.Position), heading});
    }
    return snapshot;
}

} // namespace app
