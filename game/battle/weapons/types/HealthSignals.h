#pragma once

namespace Game::Units {
class IGameUnit;
}

namespace Game::Weapons {

class IProjectile;

// A player projectile hit an enemy unit inside a precision zone.
struct PrecisionStrikeSignal {
    Units::IGameUnit* GameUnit = nullptr;
    IProjectile* Projectile = nullptr;
    PrecisionStrikeSignal(Units::IGameUnit* gameUnit, IProjectile* projectile)
        : GameUnit(gameUnit), Projectile(projectile) {}
};

} // namespace Game::Weapons
