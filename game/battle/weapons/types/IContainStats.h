#pragma once

#include <string>

#include "game/battle/weapons/types/IHaveIdentity.h"
#include "game/battle/weapons/types/IStatData.h"

namespace Game::Weapons {

// What holds a blueprint's base stats: every blueprint is one, named by the
// blueprint's identifier.
class IContainStats : public IHaveIdentity {
public:
    virtual const IStatData& StatData() const = 0;

protected:
    IContainStats() = default;
    IContainStats(const IContainStats&) = default;
    IContainStats& operator=(const IContainStats&) = default;
};

} // namespace Game::Weapons
