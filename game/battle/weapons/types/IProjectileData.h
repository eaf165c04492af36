#pragma once

namespace Game::Core {
class ProjectileParticleDataContainer;
}

namespace Game::Weapons {

// The object data of a projectile blueprint, as far as the effects read it.
class IProjectileData {
public:
    virtual ~IProjectileData() = default;
    // The blueprint's default effects per level environment; may be null.
    virtual Core::ProjectileParticleDataContainer* ProjectileParticleDataContainer() = 0;
};

} // namespace Game::Weapons
