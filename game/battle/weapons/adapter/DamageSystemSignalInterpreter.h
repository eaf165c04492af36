#pragma once

#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Weapons {

class IDamageOperationSignal;
class IHealOperationSignal;

// Turns the damage system's results into the game's health signals: a unit's
// into unit signals, the player's vehicle's into player signals (a damage
// also wets the periscope for 4 s). A lethal result is only a destruction or
// a depletion, never also a damage; results for any other receiver and
// affectless results say nothing.
class DamageSystemSignalInterpreter final : public kit::IDisposable {
public:
    static constexpr float PeriscopeWetnessDuration = 4.0f;

    // Without a signal bus it subscribes to nothing.
    explicit DamageSystemSignalInterpreter(kit::SignalBus* signalBus);
    explicit DamageSystemSignalInterpreter(kit::DiContainer& container);
    ~DamageSystemSignalInterpreter() override;
    DamageSystemSignalInterpreter(const DamageSystemSignalInterpreter&) = delete;
    DamageSystemSignalInterpreter& operator=(const DamageSystemSignalInterpreter&) = delete;

    void Dispose() override;

private:
    void OnHealOperation(const IHealOperationSignal& signal);
    void OnDamageOperation(const IDamageOperationSignal& signal);

    kit::SignalBus* _signalBus;
    kit::CompositeDisposable _subscriptions;
};

} // namespace Game::Weapons
