#pragma once

#include <string>
#include <string_view>

#include "engine/math/MathTypes.h"
#include "engine/scene/SceneFwd.h"

namespace engine {

enum class UiTapStatus {
    Ok = 0,
    NotFound,         // no element at that path
    Inactive,         // the element or a parent is switched off
    NotOnCanvas,      // not under an open canvas
    InputOff,         // the canvas has no ray caster, it is off, or the event system is off
    Invisible,        // faded out, no size, or clipped by a mask
    OffScreen,        // its centre is outside the screen
    NothingHandlesIt, // no component on it or above reacts to a press
    NotInteractable,  // its control (or a canvas group above) is not interactable
    PassesPointers,   // a canvas group lets pointers through it
    NotHit,           // no raycast target of it lies under its centre
    Covered,          // something drawn above it takes the pointer
    AlreadyHeld,      // a finger of Press holds it already
    NotHeld,          // no finger of Press holds it
};

// What a tap by path found, and why it would not work.
struct UiTapResult {
    UiTapStatus status = UiTapStatus::NotFound;
    // One line a test failure or the runner's log can show as it is.
    std::string reason;
    GameObject* target = nullptr;
    // Where the tap lands, in screen pixels.
    Vector2 position{0.0f};

    bool ok() const { return status == UiTapStatus::Ok; }
    explicit operator bool() const { return ok(); }
};

// Taps UI elements the way a player would, for tests and the runner's
// scripts. A path names objects from any level down ("UIFrame/PopupLayer/
// ShopPopup/BuyButton"); a name matches exactly, or, when nothing matches
// exactly, with the "(Clone)" suffixes of instantiated templates and the
// brackets around a name ("[UIFrame]") left out. Of several matches an active
// one is taken.
class UiAutomation {
public:
    // Null when nothing matches; `includeInactive` also returns a switched-off match.
    static GameObject* Find(std::string_view path, bool includeInactive = false);
    // "Root/Child/Element" of the object.
    static std::string PathOf(const GameObject* object);

    // Everything a tap needs, without tapping: found, active, on an open
    // canvas with input on, visible and on screen, handled, interactable, and
    // the topmost thing under its centre (or its own child).
    static UiTapResult Check(std::string_view path);
    static UiTapResult Check(GameObject* element);
    // Checks, then puts a tap on the input device at the element's centre:
    // the finger goes down on the next frame and up on the one after, and the
    // event system delivers down, up and click as for a player's tap.
    static UiTapResult Tap(std::string_view path);
    static UiTapResult Tap(GameObject* element);

    // Holding, for controls that act while a finger stays on them (a fire
    // button): checks as Tap, then puts a finger down at the element's centre
    // on the next frame and keeps it there. The event system delivers the
    // press at once and the hold after its hold time; the click comes only
    // with the release, and only when the finger is still over the element.
    static UiTapResult Press(std::string_view path);
    static UiTapResult Press(GameObject* element);
    // Lifts the finger Press put on the element, on the next frame, whatever
    // became of the element meanwhile (a finger can always be lifted; the
    // event system decides whether that is a click). Refused only when no
    // finger of Press holds it; a destroyed element is still found by the
    // path it was pressed at.
    static UiTapResult Release(std::string_view path);
    static UiTapResult Release(GameObject* element);
};

} // namespace engine
