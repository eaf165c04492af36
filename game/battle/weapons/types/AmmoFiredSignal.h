#pragma once

#include <span>

#include "game/battle/weapons/types/WeaponsFwd.h"

namespace Game::Weapons {

class Ammo;

// A unit of ammunition launched its projectiles (those with a delay follow
// later). Declared with its interface; handlers subscribe to the interface.
class IAmmoFiredSignal {
public:
    virtual ~IAmmoFiredSignal() = default;
    virtual Weapons::Ammo* Ammo() const = 0;
    // Valid while the signal is handled.
    virtual std::span<IProjectile* const> Projectiles() const = 0;
};

class AmmoFiredSignal final : public IAmmoFiredSignal {
public:
    AmmoFiredSignal(Weapons::Ammo* ammo, std::span<IProjectile* const> projectiles)
        : _ammo(ammo), _projectiles(projectiles) {}

    Weapons::Ammo* Ammo() const override { return _ammo; }
    std::span<IProjectile* const> Projectiles() const override { return _projectiles; }

private:
    Weapons::Ammo* _ammo;
    std::span<IProjectile* const> _projectiles;
};

} // namespace Game::Weapons
