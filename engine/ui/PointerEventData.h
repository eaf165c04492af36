#pragma once

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiFwd.h"

namespace engine {

// One thing a pointer ray hit, as a ray caster reports it.
struct RaycastResult {
    Ref<GameObject> gameObject;
    // The caster that found it; valid during the frame of the cast.
    BaseRaycaster* module = nullptr;
    float distance = 0.0f;
    // Place in the draw order of the UI (higher is drawn later, on top).
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    // Place among the results of one cast, topmost first.
    int index = 0;
    Vector2 screenPosition{0.0f};
    Vector3 worldPosition{0.0f};

    bool isValid() const { return gameObject.Get() != nullptr; }
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

// The state of one pointer (a finger, or the mouse with pointerId -1) handed
// to the UI's event handlers. Positions are screen pixels from the bottom left.
struct PointerEventData {
    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position{0.0f};
    // Since the previous frame.
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    Vector2 scrollDelta{0.0f};

    // The topmost element under the pointer now, and where it went down.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object that took the press (handled pointer down, or can be
    // clicked), and the object actually under the pointer then.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> lastPress;
    // The object that receives this pointer's drag.
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerEnter;
    std::vector<Ref<GameObject>> hovered;

    // Still a click when released (no drag started, no move off the press).
    bool eligibleForClick = false;
    bool dragging = false;
    // Off (a slider does this when a drag may begin): dragging starts at the
    // first move instead of beyond the event system's threshold.
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0.0;
    // Held down now; since when (unscaled seconds); whether the long press
    // has been reported.
    bool down = false;
    double pressTime = 0.0;
    bool holdSent = false;

    bool used = false;
    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

} // namespace engine
