/*
 * Reports a tap on one sensitivity button through OnSelected, and switches two sets of objects to
 * show whether its own sensitivity is the chosen one.
 */
#include "game/menus/main/SensitivitySettingButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Game::Menus {

void SensitivitySettingButton::Awake() {
    if (engine::Button* button = _button.Get()) {
        *_click = button->onClick.Subscribe([this] {
            // Looked up at the tap, not in Awake, so the owner may set the callback after this
            // button has woken.
            if (OnSelected) {
                OnSelected(_type);
            }
        });
    }
}

void SensitivitySettingButton::UpdateState(SensitivityType selected) {
    const bool chosen = selected == _type;
    for (const engine::Ref<engine::GameObject>& object : _activeStateObjects) {
        if (engine::GameObject* live = object.Get()) {
            live->SetActive(chosen);
        }
    }
    for (const engine::Ref<engine::GameObject>& object : _deactiveStateObjects) {
        if (engine::GameObject* live = object.Get()) {
            live->SetActive(!chosen);
        }
    }
}

} // namespace Game::Menus
