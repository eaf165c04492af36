#include "game/battle/hud/results/SelectableObject.h"

namespace Game::Core::UI {

void SelectableObject::SetInteractable(bool value) {
    if (value == isInteractable) {
        return;
    }
    isInteractable = value;
    OnInteractabilityChanged(value);
}

void SelectableObject::SetSelectionState(bool state, bool isSilent) {
    if (state == _isSelected) {
        return;
    }
    _isSelected = state;
    if (isSilent) {
        return;
    }
    OnSelectionStateChanged(state);
    // A copy: the listener may hand this object back to its pool.
    const SelectionChanged changed = *_onSelectionChanged;
    if (changed) {
        changed(this, _isSelected);
    }
}

void SelectableObject::OnPointerClick(engine::PointerEventData&) {
    if (isInteractable) {
        SetSelectionState(!_isSelected, false);
    }
}

// Taken, so the press is this object's and its release a click on it.
void SelectableObject::OnPointerDown(engine::PointerEventData&) {}

} // namespace Game::Core::UI
