#pragma once

namespace engine {
class Component;
}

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

// What a health operation did, as far as its listeners read it.
struct HealthOperationInfo {
    // The scene component whose health changed: a unit's, or a projectile
    // that was shot down.
    engine::Component* Receiver = nullptr;
};

// A health operation took its receiver below 1 health; declared with its interfaces.
class ILethalOperationSignal {
public:
    virtual ~ILethalOperationSignal() = default;
    virtual const HealthOperationInfo& OperationInfo() const = 0;
};

struct LethalOperationSignal final : ILethalOperationSignal {
    HealthOperationInfo Info;
    explicit LethalOperationSignal(HealthOperationInfo info) : Info(info) {}
    const HealthOperationInfo& OperationInfo() const override { return Info; }
};

} // namespace Game::Weapons
