#pragma once

#include <string>

#include "game/battle/weapons/types/WeaponsFwd.h"

namespace Game::Weapons {

// What a spawned blueprint object asks of the mission's StatHandler: its
// stat with the effects that apply. The objects are vocabulary that lower
// libraries (the player vehicle's blueprint among them) must see, the stat
// handler is not.
class IStatHandler {
public:
    virtual ~IStatHandler() = default;
    virtual float GetValueFor(const IHaveStats& object, const std::string& statId) = 0;

protected:
    IStatHandler() = default;
    IStatHandler(const IStatHandler&) = default;
    IStatHandler& operator=(const IStatHandler&) = default;
};

} // namespace Game::Weapons
