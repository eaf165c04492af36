/*
 * A click reports the button's level through OnSelected and leaves the looks alone; they change
 * when UpdateState is called with the chosen level, which each button compares with its own.
 */
#include "game/menus/common/QualitySettingButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Game::Menus {

void QualitySettingButton::Awake() {
    if (engine::Button* button = _button.Get()) {
        *_click = button->onClick.Subscribe([this] {
            // Calling an empty std::function throws, so a click with no handler set is ignored.
            if (OnSelected) {
                OnSelected(_type);
            }
        });
    }
}

void QualitySettingButton::UpdateState(Core::QualitySettingType selected) {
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
