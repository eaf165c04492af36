#pragma once

#include "game/battle/weapons/blueprints/BlueprintObjectBase.h"
#include "game/battle/weapons/projectiles/CurveProjectileData.h"

namespace Game::Weapons {

// A spawned curve projectile of an enemy gun. Its flight comes with the
// curve projectiles; until then it is a pooled blueprint object.
class BluePrintCurveProjectileBase : public BlueprintObjectBase<CurveProjectileData> {
protected:
    void DataReceived() override {}
    void PreDeSpawn() override {}
    void PostDeSpawn() override {}
};

} // namespace Game::Weapons
