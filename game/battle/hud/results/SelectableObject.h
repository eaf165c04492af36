#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"
#include "engine/ui/EventInterfaces.h"

namespace Game::Core::UI {

// Something a tap selects and a second tap lets go: while interactable, a
// click turns the selection over and tells OnSelectionChanged. Derived kinds
// hear their own changes through the two hooks.
class SelectableObject : public engine::MonoBehaviour,
                         public engine::IPointerClickHandler,
                         public engine::IPointerDownHandler {
public:
    using SelectionChanged = std::function<void(SelectableObject*, bool)>;

    // Set at run time by whoever owns the object; may be empty.
    SelectionChanged& OnSelectionChanged() { return *_onSelectionChanged; }

    bool IsInteractable() const { return isInteractable; }
    // The hook runs when the value changes.
    void SetInteractable(bool value);
    bool IsSelected() const { return _isSelected; }
    // A plain setter: nobody is told.
    void SetIsSelected(bool value) { _isSelected = value; }
    // Nothing when the state is the present one; otherwise stores it and,
    // unless silent, runs the hook and then OnSelectionChanged.
    void SetSelectionState(bool state, bool isSilent);

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

    // Editor field.
    bool isInteractable = true;

protected:
    virtual void OnSelectionStateChanged(bool) {}
    virtual void OnInteractabilityChanged(bool) {}

private:
    bool _isSelected = false;
    engine::Transient<SelectionChanged> _onSelectionChanged;
};

} // namespace Game::Core::UI
