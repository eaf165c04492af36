#pragma once

#include <functional>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/EventInterfaces.h"
#include "kit/core/CallbackList.h"

namespace engine {
class RectTransform;
}

namespace Game::Core::UI {

// The on-screen stick, on an invisible zone: it goes down where a finger
// lands in the zone and reads that finger's offset from there as a share of
// `radius`, each axis held to -1..1. Only the finger that put it down moves
// it; a second finger is ignored until the first lifts. Lifting the finger,
// or switching the stick off under it, centres it. Every change of the input
// is announced with the new value.
class DynamicJoystick : public engine::MonoBehaviour,
                        public engine::IPointerDownHandler,
                        public engine::IInitializePotentialDragHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler {
public:
    // Editor fields: how far the finger goes for a full deflection, in screen
    // pixels; the stick's ring and knob, which follow the finger.
    float radius = 150.0f;
    engine::Ref<engine::RectTransform> background;
    engine::Ref<engine::RectTransform> handle;

    engine::Vector2 Input() const { return _input; }
    // The finger that holds the stick, or NoPointer.
    static constexpr int NoPointer = -1000;
    int ActivePointer() const { return _pointer; }
    // Where the held finger went down, in screen pixels.
    engine::Vector2 Origin() const { return _origin; }
    kit::CallbackList<engine::Vector2>& OnInputChanged() { return *_onInputChanged; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void SetInput(engine::Vector2 input);
    void Release();
    void PlaceVisuals();

    engine::Vector2 _input{0.0f};
    engine::Vector2 _origin{0.0f};
    int _pointer = NoPointer;
    engine::Transient<kit::CallbackList<engine::Vector2>> _onInputChanged;
};

} // namespace Game::Core::UI
