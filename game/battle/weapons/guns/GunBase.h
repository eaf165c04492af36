#pragma once

#include "game/battle/weapons/guns/IGunData.h"
#include "game/battle/weapons/types/BlueprintObjectBase.h"

namespace Game::Weapons {

// A spawned gun. Firing, magazines and recoil come with the guns; until then
// a gun is a pooled blueprint object that holds its data and reads its stats.
class GunBase : public BlueprintObjectBase<IGunData> {
protected:
    void DataReceived() override {}
    void PreDeSpawn() override {}
    void PostDeSpawn() override {}
};

} // namespace Game::Weapons
