#pragma once

#include "engine/scene/Ref.h"
#include "game/battle/units/world/EngineRefsComponent.h"
#include "game/battle/units/world/MoveComponent.h"
#include "game/battle/units/world/ShipGameUnit.h"
#include "game/battle/units/world/UnitMoveTargetComponent.h"
#include "kit/ecs/World.h"

namespace Game::Units {

// The entities both movement systems visit: the ships a ShipGameUnit
// registered. One mask, so the world hands both systems the same filter.
inline kit::ecs::Filter& MovementFilter(kit::ecs::World& world) {
    return world.Filter<MoveComponent>().Inc<UnitMoveTargetComponent>().Inc<EngineRefsComponent>().End();
}

// The ship behind an entity's refs; null once its object is gone, or for a
// unit of another kind that put the same components on its entity.
inline ShipGameUnit* MovingShip(const EngineRefsComponent& refs) {
    return dynamic_cast<ShipGameUnit*>(refs.Unit.Get());
}

} // namespace Game::Units
