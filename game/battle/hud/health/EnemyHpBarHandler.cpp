/*
 * Joins the two events of one health operation into a single bar animation. The callback before
 * the operation chooses a bar and stores it with the receiver's health in the shared State; the
 * damage signal afterwards reads both and plays the hit. The first must therefore run before the
 * second. Bars are kept by style pointer, so receivers with the same style share one bar.
 */
#include "game/battle/hud/health/EnemyHpBarHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/battle/hud/health/EnemyHealthBarStylesContainer.h"
#include "game/battle/hud/health/EnemyHealthView.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/player/types/IPlayerVehicle.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/damage/IHealthOperationInfo.h"
#include "game/battle/weapons/types/damage/IPostHealthOperationSignal.h"
#include "game/battle/weapons/types/damage/IPreHealthOperationStreamProvider.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core::UI {

// Each service may be missing, and Start checks before using it. A styles container that is
// already set wins over the resolved one, and shared_from_this lets the handler share its
// ownership.
void EnemyHpBarHandler::Inject(kit::DiContainer& container) {
    State& state = *_state;
    state.streamProvider = container.TryResolve<Weapons::IPreHealthOperationStreamProvider>();
    state.signalBus = container.TryResolve<kit::SignalBus>();
    if (!_enemyHealthBarStylesContainer) {
        if (auto* styles = container.TryResolve<EnemyHealthBarStylesContainer>()) {
            _enemyHealthBarStylesContainer = styles->shared_from_this();
        }
    }
}

void EnemyHpBarHandler::Start() {
    // Has to come first: the subscriptions below use the pointers that Inject fills in.
    HudViews::InjectFromMission(*this, "EnemyHpBarHandler");
    State& state = *_state;
    if (state.streamProvider) {
        state.preHealthStreamHandle = state.streamProvider->Subscribe(
            [this](const Weapons::IHealthOperationInfo& info) { OnPreHealthOperation(info); }, 0);
    }
    if (state.signalBus) {
        state.damageHandle = state.signalBus->Subscribe<Weapons::IDamageOperationSignal>(
            [this](const Weapons::IDamageOperationSignal& signal) { OnTargetDamaged(signal); });
    }
}

// The subscribed callbacks capture this handler, so both must end with it.
void EnemyHpBarHandler::OnDestroy() {
    State& state = *_state;
    state.preHealthStreamHandle.Dispose();
    state.damageHandle.Dispose();
}

// The cast checks the object's real type at run time, so the player's vehicle is recognised
// although it arrives as a plain health receiver.
bool EnemyHpBarHandler::Qualifies(const Weapons::IHaveHealthPoints* receiver) {
    return receiver && !dynamic_cast<const Player::IPlayerVehicle*>(receiver);
}

// Also gives null when an entry exists but its Ref no longer yields a bar, so the caller makes a
// new one and overwrites the entry.
EnemyHealthView* EnemyHpBarHandler::InstanceOf(const EnemyHealthView* style) const {
    const auto found = _state->hpBarInstances.find(style);
    return found != _state->hpBarInstances.end() ? found->second.Get() : nullptr;
}

void EnemyHpBarHandler::OnPreHealthOperation(const Weapons::IHealthOperationInfo& info) {
    State& state = *_state;
    // Cleared before any early return, so an operation without a bar cannot make OnTargetDamaged
    // show the bar of an earlier one.
    state.currentHpBar = nullptr;
    Weapons::IHaveHealthPoints* receiver = info.Receiver();
    EnemyHealthBarStylesContainer* styles = _enemyHealthBarStylesContainer.get();
    if (!Qualifies(receiver) || !styles) {
        return;
    }
    EnemyHealthView* style = styles->Default();
    if (const auto* unit = dynamic_cast<const Units::IGameUnit*>(receiver)) {
        // The default style serves only receivers that are not game units. A unit type without a
        // style gets no bar.
        style = styles->GetVisualData(unit->UnitType());
    }
    if (!style) {
        return;
    }
    EnemyHealthView* bar = InstanceOf(style);
    if (!bar) {
        bar = engine::Object::Instantiate(style, transform());
        state.hpBarInstances[style] = bar;
    }
    state.currentHpBar = bar;
    // Must be read here, while the operation has not yet changed the health.
    state.prevHp = receiver->CurrentHealthPoints();
}

void EnemyHpBarHandler::OnTargetDamaged(const Weapons::IDamageOperationSignal& signal) {
    State& state = *_state;
    EnemyHealthView* bar = state.currentHpBar.Get();
    const Weapons::IHealthOperationInfo* info = signal.OperationInfo().get();
    Weapons::IHaveHealthPoints* receiver = info ? info->Receiver() : nullptr;
    if (!bar || !Qualifies(receiver)) {
        return;
    }
    // Needed before ShowHpBar, which ignores hits on a bar that was set inactive.
    bar->SetActive(true);
    bar->ShowHpBar(state.prevHp, *receiver);
}

} // namespace Game::Core::UI
