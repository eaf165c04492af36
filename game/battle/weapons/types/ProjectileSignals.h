#pragma once

#include "engine/physics/PhysicsFwd.h"
#include "game/battle/weapons/types/WeaponsFwd.h"

namespace Game::Weapons {

// A projectile hit something; declared with its interfaces.
class IProjectileCollisionSignal {
public:
    virtual ~IProjectileCollisionSignal() = default;
    virtual IProjectile* Projectile() const = 0;
    // The physics contact, valid while the signal is handled.
    virtual const engine::Collision* Collision() const = 0;
};

struct ProjectileCollisionSignal final : IProjectileCollisionSignal {
    IProjectile* HitProjectile = nullptr;
    const engine::Collision* Contact = nullptr;
    ProjectileCollisionSignal(IProjectile* projectile, const engine::Collision* collision)
        : HitProjectile(projectile), Contact(collision) {}
    IProjectile* Projectile() const override { return HitProjectile; }
    const engine::Collision* Collision() const override { return Contact; }
};

// A projectile entered a trigger (the sea's surface, a zone); declared with
// its interfaces.
class IProjectileTriggerSignal {
public:
    virtual ~IProjectileTriggerSignal() = default;
    virtual IProjectile* Projectile() const = 0;
    virtual engine::Collider* OtherCollider() const = 0;
};

struct ProjectileTriggerSignal final : IProjectileTriggerSignal {
    IProjectile* TriggeredProjectile = nullptr;
    engine::Collider* Entered = nullptr;
    ProjectileTriggerSignal(IProjectile* projectile, engine::Collider* otherCollider)
        : TriggeredProjectile(projectile), Entered(otherCollider) {}
    IProjectile* Projectile() const override { return TriggeredProjectile; }
    engine::Collider* OtherCollider() const override { return Entered; }
};

} // namespace Game::Weapons
