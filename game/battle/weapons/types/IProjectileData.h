#pragma once

#include "game/battle/weapons/types/IBlueprintObjectData.h"

namespace Game::Core {
class ProjectileParticleDataContainer;
}

namespace Game::Weapons {

// The object data of a projectile blueprint, as far as the effects read it.
class IProjectileData : public IBlueprintObjectData {
public:
    // The blueprint's default effects per level environment; may be null.
    virtual const Core::ProjectileParticleDataContainer* ProjectileParticleDataContainer() const = 0;

protected:
    IProjectileData() = default;
    IProjectileData(const IProjectileData&) = default;
    IProjectileData& operator=(const IProjectileData&) = default;
};

} // namespace Game::Weapons
