#pragma once

namespace Game::Weapons {

class AmmoBlueprint;

// The ammunition the player's current gun loads, for the weapons' own views
// of it (the precision markers light the zones it can exploit); the player's
// ammunition manager, which sits above the weapons, answers it.
class ICurrentAmmunition {
public:
    virtual ~ICurrentAmmunition() = default;
    // Null without a current gun or ammunition.
    virtual AmmoBlueprint* Current() const = 0;

protected:
    ICurrentAmmunition() = default;
    ICurrentAmmunition(const ICurrentAmmunition&) = default;
    ICurrentAmmunition& operator=(const ICurrentAmmunition&) = default;
};

} // namespace Game::Weapons
