#pragma once

namespace engine {
struct Collision;
}

namespace Game::Weapons {

class IProjectile;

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

} // namespace Game::Weapons
