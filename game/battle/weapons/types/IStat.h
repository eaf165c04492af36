#pragma once

#include <string>

#include "game/battle/weapons/types/IHaveIdentity.h"

namespace Game::Weapons {

// One base stat of a blueprint. Its identifier is the name of its stat-type
// member ("RoundsPerMinute").
class IStat : public IHaveIdentity {
public:
    virtual float Value() const = 0;

protected:
    IStat() = default;
    IStat(const IStat&) = default;
    IStat& operator=(const IStat&) = default;
};

} // namespace Game::Weapons
