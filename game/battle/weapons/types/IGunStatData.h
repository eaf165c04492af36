#pragma once

#include "game/battle/weapons/types/IStatData.h"

namespace Game::Weapons {

// The stat table of a gun blueprint, as a kind of its own: nothing more than
// IStatData, so that a reader can tell the kinds of stat table apart. The
// base is virtual, as the stat-data classes take IStatData through their
// StatDataBase too.
class IGunStatData : public virtual IStatData {
protected:
    IGunStatData() = default;
    IGunStatData(const IGunStatData&) = default;
    IGunStatData& operator=(const IGunStatData&) = default;
};

} // namespace Game::Weapons
