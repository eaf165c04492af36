#pragma once

#include "game/battle/weapons/types/IStatData.h"

namespace Game::Weapons {

// The stat table of an enemy's curve projectile blueprint, as a kind of its own: nothing more than
// IStatData, so that a reader can tell the kinds of stat table apart. The
// base is virtual, as the stat-data classes take IStatData through their
// StatDataBase too.
class ICurveProjectileStatData : public virtual IStatData {
protected:
    ICurveProjectileStatData() = default;
    ICurveProjectileStatData(const ICurveProjectileStatData&) = default;
    ICurveProjectileStatData& operator=(const ICurveProjectileStatData&) = default;
};

} // namespace Game::Weapons
