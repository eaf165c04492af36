/*
 * Builds the fire rules once for a created panel, runs the wiring between button and rules from
 * opening to closing, and frees the rules at destruction.
 */
#include "game/battle/hud/weapons/GunFirePanel.h"

#include "engine/ui/Text.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/menus/common/ButtonBase.h"

namespace Game::Core::UI {

void GunFirePanel::Inject(kit::DiContainer& container) {
    _state->sources.Inject(container);
}

void GunFirePanel::OnCreated() {
    HudViews::InjectFromMission(*this, TemplateName);
    if (Menus::ButtonBase* button = fireButton.Get()) {
        _state->rules = std::make_unique<FireButtonRules>(*button, fireButtonTmp.Get(),
                                                          _state->sources.FireHooks(LocaHelper::GetText(FireTextKey)));
    }
}

void GunFirePanel::OnOpening() {
    if (engine::Text* label = fireButtonTmp.Get()) {
        label->SetText(LocaHelper::GetText(FireTextKey));
    }
    Menus::ButtonBase* button = fireButton.Get();
    // A panel created without a fire button has no rules, so both are tested before the wiring
    // gets references to them.
    if (button && _state->rules) {
        _state->wiring.Start(*button, *_state->rules, _state->sources);
    }
}

void GunFirePanel::OnClosing() {
    _state->wiring.Stop();
}

void GunFirePanel::OnDestroyed() {
    // The wiring stops first, because it may have been started on a reference to the rules freed
    // next.
    _state->wiring.Stop(/*releaseTrigger=*/false);
    _state->rules.reset();
}

} // namespace Game::Core::UI
