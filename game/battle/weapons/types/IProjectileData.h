#pragma once

#include "game/battle/weapons/types/IBlueprintObjectData.h"
#include "game/core/types/ParticlesFwd.h"

namespace Game::Weapons {

// The object data of a projectile blueprint.
class IProjectileData : public IBlueprintObjectData {
public:
    // Seconds from launch until the projectile goes back by itself.
    virtual float LifeTime() const = 0;
    virtual bool UseGravity() const = 0;
    // The blueprint's default effects per level environment; may be null.
    virtual const Core::ProjectileParticleDataContainer* ProjectileParticleDataContainer() const = 0;

protected:
    IProjectileData() = default;
    IProjectileData(const IProjectileData&) = default;
    IProjectileData& operator=(const IProjectileData&) = default;
};

} // namespace Game::Weapons
