#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A one-line text the player edits with the device's keyboard. A tap starts
// editing; while editing, the keyboard's characters (InputDevice::TypeText)
// change the text, and the keyboard's Done, a press anywhere else, the field
// switched off or made not interactable end it. `onEndEdit` hears the text
// at every end of editing, `onValueChanged` at every change. The placeholder
// shows while the text is empty.
class InputField : public Selectable, public IPointerClickHandler {
public:
    // Shows the text.
    Ref<Text> textComponent;
    // Shown while the text is empty.
    Ref<Graphic> placeholder;
    UIEvent<std::string> onValueChanged;
    UIEvent<std::string> onEndEdit;

    const std::string& text() const { return _text; }
    // Tells onValueChanged when the text changes.
    void SetText(const std::string& value) { Set(value, true); }
    void SetTextWithoutNotify(const std::string& value) { Set(value, false); }

    bool isFocused() const { return *_focused; }
    // Starts editing, as a tap does; refused while not interactable.
    void ActivateInputField();
    // Ends editing and tells onEndEdit; nothing when not editing.
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    const char* DumpKind() const override { return "InputField"; }
    void DescribeValue(std::string& out) const override;

private:
    void Set(const std::string& value, bool notify);
    void Show();

    std::string _text;
    Transient<bool> _focused;
    // The frame editing started on: the press that led to it is not one
    // "elsewhere".
    Transient<int64_t> _focusFrame;
};

} // namespace engine
