/*
 * Switches two objects in opposite directions to show a selection state; either object may be
 * missing.
 */
#include "game/battle/hud/weapons/SelectionToggleHandler.h"

#include "engine/scene/GameObject.h"

namespace Game::Core::UI {

void SelectionToggleHandler::Awake() {
    if (!_chosen) {
        SetSelected(false);
    }
}

void SelectionToggleHandler::SetSelected(bool selected) {
    // A choice of false counts too, so Awake does not choose again.
    _chosen = true;
    if (engine::GameObject* group = selectedGroup.Get()) {
        group->SetActive(selected);
    }
    if (engine::GameObject* group = unSelectedGroup.Get()) {
        group->SetActive(!selected);
    }
    _isSelected = selected;
}

} // namespace Game::Core::UI
