#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// The base of controls a player presses: buttons, toggles, sliders. It is
// interactable when its own flag is set and every canvas group above allows
// interaction; a control that is not still catches pointers (it is in the
// way) but does nothing with them. Game controls extend the pointer handlers
// and call the base first.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IUiDescribable {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
    struct ColorBlock {
        Color normalColor = Color::white();
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
        Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1.0f;
        float fadeDuration = 0.1f;
    };

    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // The own flag, the groups above, and the component enabled on an active object.
    bool IsInteractable() const;
    // The graphic the state shows on; the object's own graphic when not set.
    Ref<Graphic> targetGraphic;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    SelectionState currentSelectionState() const;
    bool IsPressed() const { return *_pointerDown && IsInteractable(); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    void DescribeForDump(std::string& out) const override;

protected:
    void Awake() override;
    void OnDisable() override;
    // Hook for the look of each state; nothing is drawn headless.
    virtual void DoStateTransition(SelectionState /*state*/) {}
    // The control's kind in the UI dump ("Button", "Toggle", ...).
    virtual const char* DumpKind() const { return "Selectable"; }
    // Extra state after the kind (" on", " 0.5").
    virtual void DescribeValue(std::string& /*out*/) const {}
    void RefreshState();

private:
    bool _interactable = true;
    Transient<bool> _pointerDown;
    Transient<bool> _pointerInside;
};

} // namespace engine
