#pragma once

#include "game/battle/weapons/types/BlueprintObjectBase.h"
#include "game/battle/weapons/types/IProjectile.h"
#include "game/battle/weapons/types/IProjectileData.h"

namespace Game::Weapons {

// A spawned projectile. Flight, contact and damage come with the
// projectiles; until then it is a pooled blueprint object that holds its data
// and reads its stats.
class ProjectileBase : public BlueprintObjectBase<IProjectileData>, public IProjectile {
public:
    const IProjectileData* ObjectData() const override { return BlueprintObjectBase::ObjectData(); }

protected:
    void DataReceived() override {}
    void PreDeSpawn() override {}
    void PostDeSpawn() override {}
};

} // namespace Game::Weapons
