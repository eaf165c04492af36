/*
 * Shows or hides a hint about gun switching when a gun switched signal arrives, using a flag in
 * the device's preferences to remember that it was introduced. Awake translates the hint's text,
 * enabling hides the hint and subscribes, and disabling unsubscribes.
 */
#include "game/battle/hud/weapons/WeaponVisualsHandler.h"

#include "engine/device/PlayerPrefs.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/hud/weapons/HintBox.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "engine/ui/Text.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core::UI {

void WeaponVisualsHandler::Inject(kit::DiContainer& container) {
    _state->sources.Inject(container);
    _state->injected = true;
}

void WeaponVisualsHandler::Awake() {
    if (!_state->injected) {
        HudViews::InjectFromMission(*this, "WeaponVisualsHandler");
    }
    // The layout names the text by its key; shown in the run's language.
    if (HintBox* hint = hintBox.Get(); hint && hint->hintTmp.Get()) {
        // The label's own text serves as the key and is then replaced by the translation, so this
        // must run only once per label.
        hint->SetText(LocaHelper::GetText(hint->hintTmp.Get()->text()));
    }
}

void WeaponVisualsHandler::OnEnable() {
    if (HintBox* hint = hintBox.Get()) {
        hint->SetActive(false);
    }
    if (kit::SignalBus* bus = _state->sources.Bus()) {
        _state->subscription = bus->Subscribe<Weapons::GunSwitchedSignal>([this] { OnGunSwitched(); });
    }
}

void WeaponVisualsHandler::OnDisable() {
    _state->subscription.Dispose();
}

void WeaponVisualsHandler::OnGunSwitched() {
    // Returns before the flag is written, so a bonus mission does not use up the hint.
    if (_state->sources.IsBonusMission()) {
        return;
    }
    // Read before the flag is set below: the first switch can find 0 and show the hint, the next
    // finds 1 and hides it.
    const bool show = engine::PlayerPrefs::GetInt(IntroducedKey, 0) == 0 && _state->sources.ActiveGunCount() > 1;
    if (HintBox* hint = hintBox.Get()) {
        hint->SetActive(show);
        hint->SetArrowPosition(true);
    }
    engine::PlayerPrefs::SetInt(IntroducedKey, 1);
}

} // namespace Game::Core::UI
