/*
 * Shows a hint once ammunition is fired whose root owner is a unit of the configured type.
 * ShowHint waits for that shot, applies the optional delay, pauses the level, shows the screen and
 * leaves the release of the pause to ForcedAmmoTail. It runs inside the base class's Show, which
 * has granted the rewards by then and cleans up the pause if a step throws.
 */
#include "game/battle/hud/hints/UnitAttackHintStrategy.h"

#include <functional>

#include "game/battle/hud/hints/SignalWait.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "kit/di/DiContainer.h"
#include "kit/tasks/Waits.h"

namespace Game {

UnitAttackHintStrategy::UnitAttackHintStrategy(kit::DiContainer& container, ForcedAmmoSelector& selector)
    : MissionHintStrategy(container, selector), _ownershipHandler(container.TryResolve<Weapons::OwnershipHandler>()) {}

bool UnitAttackHintStrategy::CanHandle(const Config& config) const {
    return config.Placement == Config::PlacementType::UnitAttack;
}

bool UnitAttackHintStrategy::IsFiredBy(const Weapons::IAmmoFiredSignal& signal, ::Game::UnitType unitType) const {
    // TryGetRootOwner fills `root`, which is read only after it succeeded. A root that is not a
    // CoreGameUnit gives null below and so no match.
    Weapons::OwnerRef root;
    if (!_ownershipHandler || !signal.Ammo() ||
        !_ownershipHandler->TryGetRootOwner(Weapons::OwnerRef::Of(signal.Ammo()), root)) {
        return false;
    }
    const Units::CoreGameUnit* unit = root.As<Units::CoreGameUnit>();
    return unit && unit->UnitType() == unitType;
}

kit::Task<> UnitAttackHintStrategy::ShowHint(Config config, kit::CancellationToken token,
                                            std::shared_ptr<MissionHintSequence> sequence) {
    static_cast<void>(sequence);
    if (!_signalBus) {
        co_return;
    }
    const ::Game::UnitType unitType = config.UnitType;
    // The predicate holds `this`, so the strategy must live as long as the wait.
    std::function<bool(const Weapons::IAmmoFiredSignal&)> byTheUnit =
        [this, unitType](const Weapons::IAmmoFiredSignal& signal) { return IsFiredBy(signal, unitType); };
    kit::Task<bool> fired = SignalWait::First<Weapons::IAmmoFiredSignal>(*_signalBus, byTheUnit, token);
    const bool canceled = co_await fired;
    // First reports cancellation as a result, not an exception; this turns it back into one, so no
    // screen opens.
    if (canceled) {
        token.ThrowIfCancellationRequested();
    }
    if (!IsAmmoSelectable(config)) {
        co_return;
    }
    // The delay comes before the pause, so the level runs on meanwhile and a cancellation here
    // leaves no pause to undo.
    if (config.Delay > 0.0f) {
        co_await kit::Delay(config.Delay, token);
    }
    SetPauseState(true);
    kit::Task<> screen = ShowHintScreen(config);
    co_await screen;
    // Runs even when the screen was refused, because the pause taken above must still be released.
    kit::Task<> tail = ForcedAmmoTail(config, token, true);
    co_await tail;
}

} // namespace Game
