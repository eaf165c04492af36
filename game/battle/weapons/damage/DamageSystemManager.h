#pragma once

#include "game/battle/weapons/types/WeaponsFwd.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Weapons {

class PreHealthOperationStreamProvider;

// Runs every health request of the bus: the request's strategy shapes the
// amount, the pre-operation hooks change it further, the receiver applies it,
// and exactly one result signal says what happened (affectless, heal, lethal
// or damage, in that order of tests). All of it inside the fire of the
// request. Knows nothing of units or the player; the game's adapter
// translates the results.
class DamageSystemManager final : public kit::IDisposable {
public:
    // Without a signal bus it logs an error and stays inert.
    DamageSystemManager(kit::SignalBus* signalBus, PreHealthOperationStreamProvider* streamProvider);
    explicit DamageSystemManager(kit::DiContainer& container);
    ~DamageSystemManager() override;
    DamageSystemManager(const DamageSystemManager&) = delete;
    DamageSystemManager& operator=(const DamageSystemManager&) = delete;

    void Dispose() override;

private:
    void OnOperationRequestReceived(const IHealthOperationRequestSignal& request);

    kit::SignalBus* _signalBus;
    PreHealthOperationStreamProvider* _streamProvider;
    kit::Disposable _disposeHandle;
};

} // namespace Game::Weapons
