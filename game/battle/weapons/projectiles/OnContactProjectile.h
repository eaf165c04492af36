#pragma once

#include <string>

#include "engine/scene/Transient.h"
#include "game/battle/weapons/projectiles/ProjectileBase.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// A projectile that damages what it hits: the first collision of a launch
// sends one damage request of its damage stat, rounded half to even, to the
// nearest health holder of the hit object, then the subclass handles the
// collision (whether anything was damaged or not).
class OnContactProjectile : public ProjectileBase {
public:
    // The damage strategy's class name; empty for the default strategy.
    std::string damageStrategyType;

protected:
    OnContactProjectile() = default;
    OnContactProjectile(const OnContactProjectile&) = default;

    void OnCollided(const engine::Collision& collision) final;
    virtual void OnCollision(const engine::Collision& collision) = 0;

private:
    const kit::TypeInfo* DamageStrategyClass();

    struct StrategyState {
        const kit::TypeInfo* damageStrategyType = nullptr;
        bool isInitializedType = false;
        bool hasDamageType = false;
    };
    engine::Transient<StrategyState> _strategy;
};

} // namespace Game::Weapons
