#include "game/battle/hud/weapons/FireButtonRules.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/ui/Text.h"
#include "game/core/util/time/CooldownHandler.h"
#include "game/menus/common/ButtonBase.h"

namespace Game::Core::UI {

FireButtonRules::FireButtonRules(Menus::ButtonBase& button, engine::Text* label, std::function<void(bool)> sendTrigger,
                                 std::function<int32_t()> currentOwned, std::string resetLabel)
    : _button(&button), _label(label), _sendTrigger(std::move(sendTrigger)), _currentOwned(std::move(currentOwned)),
      _resetLabel(std::move(resetLabel)) {}

FireButtonRules::~FireButtonRules() {
    _handlerEvents.Clear();
}

bool FireButtonRules::IsZero(double seconds) {
    return std::fabs(seconds) < 8.0 * static_cast<double>(std::numeric_limits<float>::denorm_min());
}

void FireButtonRules::SetLabel(const std::string& text) {
    if (engine::Text* label = _label.Get()) {
        label->SetText(text);
    }
}

void FireButtonRules::Press() {
    _isFireButtonDown = true;
    _sendTrigger(true);
}

void FireButtonRules::Release() {
    _isFireButtonDown = false;
    _sendTrigger(false);
}

void FireButtonRules::OnAmmunitionSwitched(const Ammunition& ammunition) {
    Menus::ButtonBase* button = _button.Get();
    if (button == nullptr) {
        return;
    }
    if (_attached) {
        Detach();
    }
    if (!ammunition.exists) {
        button->SetInteractable(false);
        return;
    }
    if (!ammunition.configured) {
        return;
    }
    if (ammunition.locked) {
        button->SetInteractable(false);
        SetLabel(ammunition.unlockText);
        return;
    }
    if (!ammunition.cooldown || IsZero(ammunition.cooldown->RemainingTime)) {
        button->SetInteractable(ammunition.owned > 0);
        SetLabel(_resetLabel);
        return;
    }
    Show(ammunition.cooldown);
}

void FireButtonRules::OnGunSwitched(const Gun& gun) {
    Menus::ButtonBase* button = _button.Get();
    if (button == nullptr) {
        return;
    }
    if (_attached) {
        Detach();
    }
    if (!gun.canFire) {
        button->SetInteractable(false);
        return;
    }
    const double a = gun.ammunitionCooldown ? gun.ammunitionCooldown->RemainingTime : 0.0;
    const double g = gun.gunCooldown ? gun.gunCooldown->RemainingTime : 0.0;
    if (IsZero(a) && IsZero(g)) {
        // The owned count is not looked at here: the ammunition rules follow.
        button->SetInteractable(true);
        return;
    }
    Show(a < g ? gun.gunCooldown : gun.ammunitionCooldown);
}

void FireButtonRules::OnFired(float roundsPerMinute, const Timer& cooldown) {
    if (!cooldown || !(roundsPerMinute > 0.0f) || !std::isfinite(roundsPerMinute)) {
        // Without a rate of fire the interval between shots is endless.
        return;
    }
    const double remaining = cooldown->RemainingTime;
    const double interval = 60.0 / static_cast<double>(roundsPerMinute);
    if (remaining < interval || IsZero(remaining)) {
        return;
    }
    if (IsCountdownRunning()) {
        Detach();
    }
    Show(cooldown);
}

void FireButtonRules::OnInventoryChanged(int32_t newValue, int64_t difference) {
    Menus::ButtonBase* button = _button.Get();
    if (button == nullptr) {
        return;
    }
    if (newValue < 1) {
        button->SetInteractable(false);
        return;
    }
    if (difference < 1 || IsCountdownRunning()) {
        return;
    }
    button->SetInteractable(true);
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
    if (button->interactable()) {
        _sendTrigger(false);
    }
    button->SetInteractable(false);
    _currentHandler = handler;
    _attached = true;
    _handlerEvents.Add(handler->OnUpdate.Subscribe([this](double remaining) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", remaining);
        SetLabel(text);
    }));
    _handlerEvents.Add(handler->OnFinished.Subscribe([this](Core::CooldownHandler&) { OnCooldownEnded(); }));
    _handlerEvents.Add(handler->OnAborted.Subscribe([this](Core::CooldownHandler&) { OnCooldownEnded(); }));
}

void FireButtonRules::OnCooldownEnded() {
    Detach();
    Menus::ButtonBase* button = _button.Get();
    if (button == nullptr) {
        return;
    }
    const bool wasInteractable = button->interactable();
    button->SetInteractable(_currentOwned() > 0);
    if (!wasInteractable && _isFireButtonDown) {
        // Held through the cooldown: firing goes on without a new touch.
        Press();
    }
}

void FireButtonRules::Detach() {
    _handlerEvents.Clear();
    _attached = false;
    SetLabel(_resetLabel);
}

} // namespace Game::Core::UI
