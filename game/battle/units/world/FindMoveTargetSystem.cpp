/*
 * Each run measures a ship's bow against the target point already stored in its component, steps
 * the move index on the ship if that is near, then writes the point at the index back for the next
 * run.
 */
#include "game/battle/units/world/FindMoveTargetSystem.h"

#include <glm/geometric.hpp>

#include "game/battle/units/world/MovementFilter.h"
#include "game/battle/units/world/ShipGameUnit.h"
#include "game/battle/units/world/UnitMoveTargetComponent.h"
#include "game/core/util/math/PolygonUtils.h"
#include "kit/ecs/World.h"

namespace Game::Units {

using Core::PolygonUtils;

void FindMoveTargetSystem::Run(kit::ecs::Systems& systems) {
    kit::ecs::World& world = systems.GetWorld();
    // Looked up on the first run and kept, so one instance must stay with one world.
    if (_filter == nullptr) {
        _filter = &MovementFilter(world);
    }
    auto& targets = world.GetPool<UnitMoveTargetComponent>();
    auto& refs = world.GetPool<EngineRefsComponent>();
    for (const int entity : *_filter) {
        ShipGameUnit* ship = MovingShip(refs.Get(entity));
        if (ship == nullptr) {
            continue;
        }
        UnitMoveTargetComponent& target = targets.Get(entity);
        const engine::Vector2 stem = PolygonUtils::ToQuadTreeSpace(ship->StemPosition());
        // At most one step per run, even when the following point is also in reach.
        if (glm::distance(stem, target.TargetPosition) < ReachDistance) {
            ship->SetMoveIndex(ship->MoveIndex() + 1);
        }
        const std::vector<engine::Vector3>& points = ship->MovePoints;
        // Without a route the stored target stays as it was, and the modulo below never divides by
        // zero.
        if (points.empty()) {
            continue;
        }
        const int count = static_cast<int>(points.size());
        ship->SetMoveIndex(count == 1 ? 0 : ship->MoveIndex() % count);
        // Written even when the index did not move, so a changed route point takes effect on the
        // next run.
        target.TargetPosition = PolygonUtils::ToQuadTreeSpace(points[static_cast<size_t>(ship->MoveIndex())]);
    }
}

} // namespace Game::Units
