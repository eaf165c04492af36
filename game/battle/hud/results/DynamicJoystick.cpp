#include "game/battle/hud/results/DynamicJoystick.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace Game::Core::UI {

void DynamicJoystick::OnPointerDown(engine::PointerEventData& eventData) {
    if (_pointer != NoPointer) {
        return;
    }
    _pointer = eventData.pointerId;
    _origin = eventData.position;
    SetInput(engine::Vector2(0.0f));
    PlaceVisuals();
}

void DynamicJoystick::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    // The stick follows the finger from its first pixel: no drag threshold.
    eventData.useDragThreshold = false;
}

void DynamicJoystick::OnDrag(engine::PointerEventData& eventData) {
    if (eventData.pointerId != _pointer || !(radius > 0.0f)) {
        return;
    }
    const engine::Vector2 offset = (eventData.position - _origin) / radius;
    SetInput(engine::Vector2(std::clamp(offset.x, -1.0f, 1.0f), std::clamp(offset.y, -1.0f, 1.0f)));
}

void DynamicJoystick::OnPointerUp(engine::PointerEventData& eventData) {
    if (eventData.pointerId == _pointer) {
        Release();
    }
}

// A closed panel keeps no finger: the stick centres, and a finger still on
// the screen moves it again only once it lands anew.
void DynamicJoystick::OnDisable() {
    Release();
}

void DynamicJoystick::Release() {
    _pointer = NoPointer;
    SetInput(engine::Vector2(0.0f));
}

void DynamicJoystick::SetInput(engine::Vector2 input) {
    if (input == _input) {
        return;
    }
    _input = input;
    PlaceVisuals();
    _onInputChanged->Invoke(_input);
}

void DynamicJoystick::PlaceVisuals() {
    if (engine::RectTransform* ring = background.Get(); ring && _pointer != NoPointer) {
        ring->SetPosition(engine::Vector3(_origin, 0.0f));
    }
    if (engine::RectTransform* knob = handle.Get()) {
        knob->SetAnchoredPosition(_input * radius);
    }
}

} // namespace Game::Core::UI
