#pragma once

#include "engine/math/MathTypes.h"
#include "game/battle/weapons/projectiles/CurveBasedProjectileBase.h"
#include "game/core/pools/ComponentPool.h"

namespace Game::Weapons {

// A pool of one calibre's shells, handed out placed (Create with the
// position and rotation) and taken back with their listeners dropped
// (Deactivate before the pool switches them off).
template <class TShell> class CurveProjectilePool {
public:
    explicit CurveProjectilePool(TShell* templateShell)
        : _pool(templateShell, {}, {}, [](TShell* shell) { shell->Deactivate(); }) {}

    TShell* Spawn(engine::Vector3 position, engine::Quaternion rotation) {
        TShell* shell = _pool.Spawn(nullptr);
        if (shell != nullptr) {
            shell->Create(position, rotation);
        }
        return shell;
    }
    void Despawn(TShell* shell) { _pool.DeSpawn(shell); }

    PoolingSystem::source::Pools::ComponentPool<TShell>& Pool() { return _pool; }

private:
    PoolingSystem::source::Pools::ComponentPool<TShell> _pool;
};

class SmallProjectilePool final : public CurveProjectilePool<SmallCannonProjectile> {
    using CurveProjectilePool::CurveProjectilePool;
};
class MidProjectilePool final : public CurveProjectilePool<MidCannonProjectile> {
    using CurveProjectilePool::CurveProjectilePool;
};
class BigProjectilePool final : public CurveProjectilePool<BigCannonProjectile> {
    using CurveProjectilePool::CurveProjectilePool;
};

} // namespace Game::Weapons
