/*
 * Keeps the text, what is shown of it and the editing state in step. A left click or a direct call
 * starts editing; from then on Update applies the frame's typed characters, then checks for Done
 * and for a press outside the rectangle. Text changes go through Set, and every end of editing
 * through DeactivateInputField, so each event is raised from one place.
 */
#include "engine/ui/InputField.h"

#include "engine/device/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "kit/core/MainLoop.h"

namespace engine {
namespace {

int64_t FrameNow() { return kit::MainLoop::Require().GetTime().frameCount; }

// Drops the last character of UTF-8 text: its continuation bytes and its lead.
void EraseLastCharacter(std::string& text) {
    // Continuation bytes have the form 10xxxxxx. For "ë" (C3 AB) the loop removes AB, and the step
    // after it removes the lead C3.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0u) == 0x80u) {
        text.pop_back();
    }
    if (!text.empty()) {
        text.pop_back();
    }
}

} // namespace

void InputField::Set(const std::string& value, bool notify) {
    if (_text == value) {
        return;
    }
    _text = value;
    // Shown before the listeners run, so they find the text component and placeholder already up
    // to date.
    Show();
    if (notify) {
        onValueChanged.Invoke(_text);
    }
}

void InputField::Show() {
    if (Text* shown = textComponent.Get()) {
        shown->SetText(_text);
    }
    if (Graphic* hint = placeholder.Get()) {
        hint->gameObject()->SetActive(_text.empty());
    }
}

void InputField::ActivateInputField() {
    if (*_focused || !IsInteractable()) {
        return;
    }
    *_focused = true;
    *_focusFrame = FrameNow();
}

void InputField::DeactivateInputField() {
    if (!*_focused) {
        return;
    }
    *_focused = false;
    // Editing is already marked as over here, so a listener that calls DeactivateInputField again
    // returns at once and the event isn't raised twice.
    onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) {
        return;
    }
    ActivateInputField();
}

void InputField::OnEnable() { Show(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    if (!*_focused) {
        return;
    }
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // Works on a copy, so a frame's characters make one change: "a\bie" typed after "Ann" reports
    // "Annie" once, without the steps between.
    std::string edited = _text;
    bool done = false;
    for (const char c : Input::inputString()) {
        if (c == '\b') {
            EraseLastCharacter(edited);
        } else if (c == '\n' || c == '\r') {
            done = true;
            // Characters after the line break in the same frame are dropped.
            break;
        } else if (static_cast<unsigned char>(c) >= 0x20u) {
            edited += c;
        }
    }
    // Stored before editing ends, so onEndEdit gets what was typed ahead of Done in this frame.
    SetText(edited);
    if (done) {
        DeactivateInputField();
        return;
    }
    if (Input::GetMouseButtonDown(0) && FrameNow() != *_focusFrame) {
        const glm::vec3 pointer = Input::mousePosition();
        if (!RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), Vector2(pointer.x, pointer.y))) {
            DeactivateInputField();
        }
    }
}

void InputField::DescribeValue(std::string& out) const {
    if (*_focused) {
        out += " editing";
    }
}

} // namespace engine
