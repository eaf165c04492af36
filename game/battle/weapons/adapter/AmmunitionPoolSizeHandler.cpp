/*
 * Runs the pool trimming synchronously inside the level unload signal, through a subscription that
 * Initialize opens and Dispose ends.
 */
#include "game/battle/weapons/adapter/AmmunitionPoolSizeHandler.h"

#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/projectiles/ProjectileBase.h"
#include "game/core/pools/interfaces/IMultiComponentPool.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons {

using PoolingSystem::source::Interfaces::IMultiComponentPool;

AmmunitionPoolSizeHandler::AmmunitionPoolSizeHandler(kit::DiContainer& container)
    : AmmunitionPoolSizeHandler(container.Resolve<kit::SignalBus>(), container.Resolve<IMultiComponentPool>()) {}

AmmunitionPoolSizeHandler::AmmunitionPoolSizeHandler(kit::SignalBus& signalBus, IMultiComponentPool& pool)
    : _signalBus(signalBus), _pool(pool) {}

AmmunitionPoolSizeHandler::~AmmunitionPoolSizeHandler() = default;

void AmmunitionPoolSizeHandler::Initialize() {
    // The callback captures this, so Dispose has to end the subscription before the handler goes
    // away.
    _subscription =
        _signalBus.Subscribe<LevelUnloadRequestSignal>([this](const LevelUnloadRequestSignal&) { OnLevelUnload(); });
}

void AmmunitionPoolSizeHandler::Dispose() { _subscription.Dispose(); }

void AmmunitionPoolSizeHandler::OnLevelUnload() {
    _pool.DisposePooledObjects<Ammo>(DisposedShare);
    _pool.DisposePooledObjects<ProjectileBase>(DisposedShare);
    // Clear names no type, so it also sends back spawned objects that the two calls above do not
    // thin out, such as guns. It comes last, once the share has been destroyed.
    _pool.Clear();
}

} // namespace Game::Weapons
