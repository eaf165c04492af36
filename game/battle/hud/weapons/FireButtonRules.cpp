/*
 * Decides when a fire button takes presses, what its label reads and when the trigger is held. An
 * event either sets the button at once or starts a countdown through Show, which follows one
 * cooldown until OnCooldownEnded asks the current hook for the ammunition and its count. The
 * finger's state is kept apart from the trigger's, so a hold can outlast a cooldown.
 */
#include "game/battle/hud/weapons/FireButtonRules.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/ui/Text.h"
#include "game/core/util/time/CooldownHandler.h"
#include "game/menus/common/ButtonBase.h"

namespace Game::Core::UI {

FireButtonRules::FireButtonRules(Menus::ButtonBase& button, engine::Text* label, Hooks hooks)
    : _button(&button), _label(label), _hooks(std::move(hooks)) {}

FireButtonRules::~FireButtonRules() {
    // The listeners capture this, and the shared timer may outlive the rules.
    _handlerEvents.Clear();
}

bool FireButtonRules::IsZero(double seconds) {
    // The limit is about 1.1e-44, so a remaining 1e-6 seconds still counts as running.
    return std::fabs(seconds) < 8.0 * static_cast<double>(std::numeric_limits<float>::denorm_min());
}

void FireButtonRules::SetLabel(const std::string& text) {
    if (engine::Text* label = _label.Get()) {
        label->SetText(text);
    }
}

void FireButtonRules::SetInteractable(bool interactable, const std::string& ammunition) {
    if (_hooks.setInteractable) {
        _hooks.setInteractable(interactable, ammunition);
        return;
    }
    if (Menus::ButtonBase* button = _button.Get()) {
        button->SetInteractable(interactable);
    }
}

void FireButtonRules::Press() {
    _isFireButtonDown = true;
    if (_hooks.sendTrigger) {
        _hooks.sendTrigger(true);
    }
}

void FireButtonRules::Release() {
    _isFireButtonDown = false;
    if (_hooks.sendTrigger) {
        _hooks.sendTrigger(false);
    }
}

void FireButtonRules::OnAmmunitionSwitched(const Ammunition& ammunition) {
    if (_button.Get() == nullptr) {
        return;
    }
    if (_attached) {
        Detach();
    }
    if (!ammunition.exists) {
        SetInteractable(false, {});
        return;
    }
    // Without a record the button and label are not set here; at most the Detach above has reset
    // the label.
    if (!ammunition.configured) {
        return;
    }
    // Checked before the count and the cooldown: a locked type stays off even with 10 owned.
    if (ammunition.locked) {
        SetInteractable(false, ammunition.identifier);
        SetLabel(ammunition.unlockText);
        return;
    }
    if (!ammunition.cooldown || IsZero(ammunition.cooldown->RemainingTime)) {
        SetInteractable(ammunition.owned > 0, ammunition.identifier);
        SetLabel(_hooks.resetLabel);
        return;
    }
    Show(ammunition.cooldown);
}

void FireButtonRules::OnGunSwitched(const Gun& gun) {
    if (_button.Get() == nullptr) {
        return;
    }
    if (_attached) {
        Detach();
    }
    if (!gun.canFire) {
        SetInteractable(false, {});
        return;
    }
    const double a = gun.ammunitionCooldown ? gun.ammunitionCooldown->RemainingTime : 0.0;
    const double g = gun.gunCooldown ? gun.gunCooldown->RemainingTime : 0.0;
    if (IsZero(a) && IsZero(g)) {
        // The owned count is not looked at here: the ammunition rules follow.
        SetInteractable(true, gun.ammunitionIdentifier);
        return;
    }
    // The longer wait wins: 3.0 s for the ammunition and 1.0 s for the gun follows the ammunition.
    // The comparison is strict, so a tie goes to the ammunition too.
    Show(a < g ? gun.gunCooldown : gun.ammunitionCooldown);
}

void FireButtonRules::OnFired(float roundsPerMinute, const Timer& cooldown) {
    // Written as a negated comparison so that NaN is turned away as well.
    if (!cooldown || !(roundsPerMinute > 0.0f) || !std::isfinite(roundsPerMinute)) {
        // Without a rate of fire the interval between shots is endless.
        return;
    }
    const double remaining = cooldown->RemainingTime;
    // 60 rounds a minute give 1 s, so a 2 s cooldown is shown; 600 give 0.1 s, so one of 0.05 s is
    // not.
    const double interval = 60.0 / static_cast<double>(roundsPerMinute);
    if (remaining < interval || IsZero(remaining)) {
        return;
    }
    if (IsCountdownRunning()) {
        Detach();
    }
    Show(cooldown);
}

void FireButtonRules::OnInventoryChanged(const std::string& type, int32_t newValue, int64_t difference) {
    if (_button.Get() == nullptr) {
        return;
    }
    if (newValue < 1) {
        SetInteractable(false, type);
        return;
    }
    // A loss that leaves some over changes nothing. A gain during a countdown is not lost either,
    // as OnCooldownEnded reads the count afresh.
    if (difference < 1 || IsCountdownRunning()) {
        return;
    }
    SetInteractable(true, type);
}

bool FireButtonRules::IsCountdownRunning() const {
    return _currentHandler && _currentHandler->IsTimerActive;
}

void FireButtonRules::Show(const Timer& handler) {
    Menus::ButtonBase* button = _button.Get();
    if (button == nullptr || !handler) {
        return;
    }
    // One countdown's listeners at a time.
    if (_attached) {
        Detach();
    }
    // Has to be read before the button goes off below. Only the trigger is let go of;
    // _isFireButtonDown stays, so that OnCooldownEnded can resume the fire.
    if (button->interactable() && _hooks.sendTrigger) {
        _hooks.sendTrigger(false);
    }
    SetInteractable(false, {});
    _currentHandler = handler;
    _attached = true;
    _handlerEvents.Add(handler->OnUpdate.Subscribe([this](double remaining) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", remaining);
        SetLabel(text);
    }));
    // Finishing and aborting end the countdown in the same way.
    _handlerEvents.Add(handler->OnFinished.Subscribe([this](Core::CooldownHandler&) { OnCooldownEnded(); }));
    _handlerEvents.Add(handler->OnAborted.Subscribe([this](Core::CooldownHandler&) { OnCooldownEnded(); }));
}

void FireButtonRules::OnCooldownEnded() {
    Detach();
    Menus::ButtonBase* button = _button.Get();
    if (button == nullptr) {
        return;
    }
    // Taken before SetInteractable changes it, since the resumed press below depends on the button
    // having been off.
    const bool wasInteractable = button->interactable();
    const Current current = _hooks.current ? _hooks.current() : Current{};
    if (current.exists) {
        SetInteractable(current.owned > 0, current.identifier);
    } else {
        SetInteractable(false, {});
    }
    if (!wasInteractable && _isFireButtonDown) {
        // Held through the cooldown: firing goes on without a new touch.
        Press();
    }
}

// Leaves the button's interactability to the caller and keeps _currentHandler, which
// CurrentHandler still reports afterwards.
void FireButtonRules::Detach() {
    _handlerEvents.Clear();
    _attached = false;
    SetLabel(_hooks.resetLabel);
}

} // namespace Game::Core::UI
