#pragma once

#include <vector>

#include "game/battle/player/types/ExtraAmmunitionData.h"

namespace Game::Player {

// Lends a vehicle's extra ammunition to the player's inventory for the level
// and takes back what was not fired. One per mission; the extra-ammunition
// attributes reach it through the mission container.
class IExtraAmmunitionLender {
public:
    virtual ~IExtraAmmunitionLender() = default;
    virtual void Lend(const std::vector<ExtraAmmunitionData>& grants) = 0;
    // What is still lent goes back; a second take-back finds nothing.
    virtual void TakeBack() = 0;

protected:
    IExtraAmmunitionLender() = default;
    IExtraAmmunitionLender(const IExtraAmmunitionLender&) = default;
    IExtraAmmunitionLender& operator=(const IExtraAmmunitionLender&) = default;
};

} // namespace Game::Player
