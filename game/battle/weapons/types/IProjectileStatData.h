#pragma once

#include "game/battle/weapons/types/IStatData.h"

namespace Game::Weapons {

// The stat table of a projectile blueprint, as a kind of its own: nothing more than
// IStatData, so that a reader can tell the kinds of stat table apart. The
// base is virtual, as the stat-data classes take IStatData through their
// StatDataBase too.
class IProjectileStatData : public virtual IStatData {
protected:
    IProjectileStatData() = default;
    IProjectileStatData(const IProjectileStatData&) = default;
    IProjectileStatData& operator=(const IProjectileStatData&) = default;
};

} // namespace Game::Weapons
