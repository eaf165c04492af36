/*
 * Switches a section button between its locked and unlocked looks and routes each tap by that
 * state to one of two handlers. Start connects the click and, where a hint exists, makes toggling
 * it the locked handler. Lock state and unlock requirement are set separately, and asset
 * references are checked before they are called through, so a button may lack some of them.
 */
#include "game/menus/main/GoToSectionButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/services/loca/UnlockTexts.h"
#include "game/data/config/sections/progression/UnlockConfiguration.h"
#include "game/menus/main/HintView.h"

namespace Game::Menus {

using Pellan::PellanKeltaIntegration::Load::UnlockType;

void GoToSectionButton::Start() {
    if (engine::Button* button = _button.Get()) {
        _state->click = button->onClick.Subscribe([this] { OnTap(); });
    }
    // Replaces a locked handler set before this point; one set afterwards replaces the toggle.
    if (_lockedHint.Get()) {
        OnLockedSelect = [this] { ToggleHint(); };
    }
}

void GoToSectionButton::OnDestroy() {
    // The subscribed lambda captures this, so it must not outlive the component.
    _state->click.Dispose();
}

void GoToSectionButton::OnTap() {
    const std::function<void()>& handler = _state->isLocked ? OnLockedSelect : OnUnlockedSelect;
    if (handler) {
        handler();
    }
}

void GoToSectionButton::ToggleHint() {
    HintView* hint = _lockedHint.Get();
    if (!hint) {
        return;
    }
    if (hint->IsShown()) {
        hint->Hide();
    } else {
        hint->Show();
    }
}

void GoToSectionButton::SetLockedState(bool locked) {
    State& state = *_state;
    state.isLocked = locked;
    if (engine::CanvasGroup* group = _alphaGroup.Get()) {
        group->SetAlpha(locked ? _lockedAlphaValue : 1.0f);
    }
    if (engine::Image* background = _background.Get()) {
        // The background's own sprite is taken once, before the first swap. Without the flag, a
        // button first locked with no sprite of its own would take the locked sprite as its
        // default on the second call.
        if (!state.defaultBackgroundTaken && !_defaultBackground.Get()) {
            _defaultBackground = background->sprite();
        }
        state.defaultBackgroundTaken = true;
        background->SetSprite(locked ? _lockedBackground.Get() : _defaultBackground.Get());
    }
    for (const auto& grayscale : _grayscales) {
        if (engine::Behaviour* effect = grayscale.Get()) {
            effect->SetEnabled(locked);
        }
    }
    for (const auto& visual : _lockedVisuals) {
        if (engine::GameObject* object = visual.Get()) {
            object->SetActive(locked);
        }
    }
    // An object in both lists ends up following this one, active while unlocked.
    for (const auto& visual : _unlockedVisuals) {
        if (engine::GameObject* object = visual.Get()) {
            object->SetActive(!locked);
        }
    }
}

void GoToSectionButton::SetLockedInfo(const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& requirement) {
    if (HintView* hint = _lockedHint.Get()) {
        hint->SetLabel(Core::UnlockTexts::GetSharedUnlockLocalized(requirement));
    }
    // The requirement alone picks the group, whatever the lock state.
    const bool league = requirement.UnlockType == UnlockType::League;
    for (const auto& icon : _leagueIcons) {
        if (engine::GameObject* object = icon.Get()) {
            object->SetActive(league);
        }
    }
    for (const auto& visual : _nonLeagueVisuals) {
        if (engine::GameObject* object = visual.Get()) {
            object->SetActive(!league);
        }
    }
}

void GoToSectionButton::OnClosing() {
    if (HintView* hint = _lockedHint.Get()) {
        hint->Hide();
    }
}

} // namespace Game::Menus
