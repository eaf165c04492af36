#pragma once

#include <map>
#include <vector>

#include "engine/device/InputDevice.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiFwd.h"
#include "kit/core/MainLoop.h"

namespace engine {

// Turns the device's touches (or, with no finger down, the mouse's left
// button) into UI events, once per frame right after input is read and
// before any component's Update, so a tap is handled on the frame it lands.
//
// For each pointer: down goes to the topmost element under it (the first
// parent that handles it); up to whatever took the press; a click when it is
// released over that same element without having dragged; a drag starts once
// the pointer moved pixelDragThreshold pixels from where it went down, goes
// to the first parent that handles drags (a scroll view around a button), and
// cancels the press's click (unless the pressed object handles the drag
// itself); a hold is sent once when it stays down for
// holdTime seconds of unscaled time without dragging. Enter and exit follow a
// pointer while it is down. The topmost element comes from ray casting the
// screen position through the open canvases in draw order, honouring canvas
// groups, raycast targets, masks and each canvas's ray caster switch.
class EventSystem : public kit::LoopService {
public:
    // After the input device takes the frame's input, before components update.
    static constexpr int HookOrder = InputDevice::HookOrder + 100;
    // The mouse's pointer id.
    static constexpr int MousePointerId = -1;

    explicit EventSystem(kit::MainLoop& loop);
    ~EventSystem() override;

    // The running engine's event system (made on first use); null without an engine.
    static EventSystem* current();

    // While off no pointer input reaches the UI; switching off releases every
    // pointer that is down (up, end of drag, exit; no click).
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    int pixelDragThreshold = 10;
    float holdTime = 0.5f;

    // Handles this frame's input now if it has not been handled yet.
    void Process();

    // Every hit at the pointer's position, topmost first.
    void RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results);
    // The topmost UI hit at a screen position (an invalid result for none).
    RaycastResult RaycastTopmost(Vector2 screenPosition);
    // Whether a pointer is over a UI element this frame. Without an id: any
    // finger touching this frame, or else the mouse while its button is
    // down. A finger lifted this frame still counts until the next frame.
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;

    // The pointer's state this frame, or null if it is not down (fingers) or
    // never seen (mouse).
    const PointerEventData* GetPointerData(int pointerId) const;

    void RegisterRaycaster(BaseRaycaster* raycaster);
    void UnregisterRaycaster(BaseRaycaster* raycaster);
    std::vector<BaseRaycaster*> raycasters() const;

private:
    PointerEventData& PointerFor(int pointerId, Vector2 position, bool pressed);
    void Cast(PointerEventData& data);
    void ProcessPress(PointerEventData& data, bool pressed, bool released);
    void ProcessDrag(PointerEventData& data);
    void ProcessHold(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void Release(PointerEventData& data, bool allowClick);
    double Now() const;

    kit::MainLoop& _loop;
    kit::PhaseHook _hook;
    std::vector<Ref<BaseRaycaster>> _raycasters;
    std::map<int, PointerEventData> _pointers;
    // Fingers lifted during the last processed frame.
    std::map<int, PointerEventData> _lifted;
    int64_t _processedFrame = -1;
    bool _touchesThisFrame = false;
    bool _enabled = true;
    bool _processing = false;
};

} // namespace engine
