/*
 * Supplies the box collider with which the obstacle base blocks navigation, null until one is set.
 */
#include "game/battle/units/kinds/MountainsGameUnit.h"

#include "engine/physics/BoxCollider.h"

namespace Game::Units {

void MountainsGameUnit::SetBoxCollider(engine::BoxCollider* boxCollider) {
    _boxCollider = boxCollider;
}

engine::Collider* MountainsGameUnit::BlockerCollider() const {
    return _boxCollider.Get();
}

} // namespace Game::Units
