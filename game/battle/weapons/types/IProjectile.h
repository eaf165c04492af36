#pragma once

#include "engine/physics/PhysicsFwd.h"
#include "game/battle/weapons/types/IBlueprintObject.h"
#include "game/battle/weapons/types/IProjectileData.h"

namespace Game::Weapons {

// A projectile scene object: a blueprint object whose data is a
// projectile's. The base is virtual so that a projectile class can also take
// it through a shared blueprint-object base.
class IProjectile : public virtual IBlueprintObject {
public:
    const IProjectileData* ObjectData() const override = 0;
    // Sent off by its Ammo, while still the Ammo's child (the Ammo detaches
    // it right after).
    virtual void Launch() = 0;
    // The physics body, read by the guidance and the boost; none for a
    // projectile without one.
    virtual engine::Rigidbody* Rigidbody() const { return nullptr; }

protected:
    IProjectile() = default;
    IProjectile(const IProjectile&) = default;
    IProjectile& operator=(const IProjectile&) = default;
};

} // namespace Game::Weapons
