#pragma once

#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/di/IInitializable.h"
#include "kit/signals/SignalsFwd.h"

namespace PoolingSystem::source::Interfaces {
class IMultiComponentPool;
}

namespace Game::Weapons {

// Keeps the weapon pools from holding the previous level's peak: at every
// level unload it destroys nine tenths of the pooled ammunition and
// projectile objects, then sends every object still out back to its pool.
class AmmunitionPoolSizeHandler final : public kit::IInitializable, public kit::IDisposable {
public:
    static constexpr float DisposedShare = 0.9f;

    explicit AmmunitionPoolSizeHandler(kit::DiContainer& container);
    AmmunitionPoolSizeHandler(kit::SignalBus& signalBus, PoolingSystem::source::Interfaces::IMultiComponentPool& pool);
    ~AmmunitionPoolSizeHandler() override;
    AmmunitionPoolSizeHandler(const AmmunitionPoolSizeHandler&) = delete;
    AmmunitionPoolSizeHandler& operator=(const AmmunitionPoolSizeHandler&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    void OnLevelUnload();

    kit::SignalBus& _signalBus;
    PoolingSystem::source::Interfaces::IMultiComponentPool& _pool;
    kit::Disposable _subscription;
};

} // namespace Game::Weapons
