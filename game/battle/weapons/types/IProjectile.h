#pragma once

#include "game/battle/weapons/types/IBlueprintObject.h"
#include "game/battle/weapons/types/IProjectileData.h"

namespace Game::Weapons {

// A projectile scene object: its transform, its blueprint id and its
// blueprint's object data.
class IProjectile : public virtual IBlueprintObject {
public:
    virtual IProjectileData* ObjectData() const = 0;
};

} // namespace Game::Weapons
