/*
 * Keeps press and hover flags for a control and derives one visual state from them. The pointer
 * handlers and SetInteractable change their flag first and then call RefreshState, which works the
 * state out afresh and passes it to DoStateTransition.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void Selectable::Awake() {
    UIBehaviour::Awake();
    // A graphic that was already assigned wins over the one on this object.
    if (!targetGraphic) {
        targetGraphic = gameObject()->GetComponent<Graphic>();
    }
}

// Without this, a control disabled while pressed would still count as pressed when enabled again.
void Selectable::OnDisable() {
    *_pointerDown = false;
    *_pointerInside = false;
}

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) {
        return;
    }
    _interactable = interactable;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && CanvasGroup::Evaluate(transform()).interactable;
}

// The order sets the priority: a control held down stays Pressed even after the pointer leaves it,
// and Disabled hides both flags.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (*_pointerDown) {
        return SelectionState::Pressed;
    }
    if (*_pointerInside) {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

void Selectable::RefreshState() { DoStateTransition(currentSelectionState()); }

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) {
        return;
    }
    *_pointerDown = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) {
        return;
    }
    *_pointerDown = false;
    RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
    *_pointerInside = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
    *_pointerInside = false;
    RefreshState();
}

void Selectable::DescribeForDump(std::string& out) const {
    out += " [";
    out += DumpKind();
    DescribeValue(out);
    // Hover is left out of the dump; only disabled and pressed are named.
    if (!IsInteractable()) {
        out += " disabled";
    } else if (*_pointerDown) {
        out += " pressed";
    }
    out += "]";
}

} // namespace engine
