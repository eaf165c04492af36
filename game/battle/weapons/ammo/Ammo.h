#pragma once

#include "game/battle/weapons/types/AmmoBlueprintData.h"
#include "game/battle/weapons/types/BlueprintObjectBase.h"

namespace Game::Weapons {

// A spawned unit of ammunition. Its projectiles and their launch come with
// the ammunition; until then it is a pooled blueprint object that holds its
// data and reads its stats.
class Ammo : public BlueprintObjectBase<AmmoBlueprintData> {
protected:
    void DataReceived() override {}
    void PreDeSpawn() override {}
    void PostDeSpawn() override {}
};

} // namespace Game::Weapons
