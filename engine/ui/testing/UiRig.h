#pragma once

// Test helpers for the UI: an engine with one full-screen canvas, elements
// placed by screen rectangle, fingers driven frame by frame, and a component
// that writes down every pointer event it hears.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/InputDevice.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace engine::testing {

using Lines = std::vector<std::string>;

// Writes "<object>.<event>" for every pointer event it receives.
class EventLog : public MonoBehaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerHoldHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    static inline Lines* sink = nullptr;
    Lines* journal = sink;

    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
    void OnPointerHold(PointerEventData&) override { Note("Hold"); }
    void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }

private:
    void Note(const char* what) {
        if (journal) {
            journal->push_back(gameObject()->name() + "." + what);
        }
    }
};

struct UiRig {
    static constexpr float Dt = 1.0f / 60.0f;

    // Declared first: the engine's shutdown may still write to it.
    Lines journal;
    Engine engine;
    InputDevice& input;
    Canvas* canvas;

    UiRig() : input(engine.Service<InputDevice>()), canvas(UiFactory::CreateCanvas("Canvas")) {
        EventLog::sink = &journal;
    }
    ~UiRig() { EventLog::sink = nullptr; }

    Transform* root() const { return canvas->transform(); }

    // Anchored at the parent's bottom-left corner, so under the full-screen
    // canvas a rectangle is given in screen pixels.
    static RectTransform* Place(RectTransform* rect, Rect area) {
        rect->SetAnchors(Vector2(0.0f), Vector2(0.0f));
        rect->SetPivot(Vector2(0.0f));
        rect->SetSizeDelta(area.size());
        rect->SetAnchoredPosition(area.position());
        return rect;
    }
    RectTransform* Panel(const std::string& name, Rect area, Transform* parent = nullptr) {
        return Place(UiFactory::CreateImage(name, parent ? parent : root())->rectTransform(), area);
    }
    Button* ButtonAt(const std::string& name, Rect area, Transform* parent = nullptr) {
        Button* button = UiFactory::CreateButton(name, parent ? parent : root());
        Place(button->rectTransform(), area);
        return button;
    }
    // Counts the clicks of a button into `counter`.
    static void CountClicks(Button* button, int& counter) {
        button->onClick.AddListener([&counter] { ++counter; });
    }

    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick(Dt);
        }
    }
    // Down on the next frame, up on the one after; both frames are stepped.
    void TapAt(Vector2 position, int finger = 0) {
        input.Tap(position, finger);
        Frame(2);
    }
    void Press(Vector2 position, int finger = 0) {
        input.TouchDown(finger, position);
        Frame();
    }
    void MoveTo(Vector2 position, int finger = 0) {
        input.TouchMove(finger, position);
        Frame();
    }
    void Lift(int finger = 0) {
        input.TouchUp(finger);
        Frame();
    }
    // Down at `from`, `steps` moves to `to` (one per frame), up.
    void Drag(Vector2 from, Vector2 to, int steps, int finger = 0) {
        Press(from, finger);
        for (int i = 1; i <= steps; ++i) {
            MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), finger);
        }
        Lift(finger);
    }
    Lines Take() {
        Lines out = journal;
        journal.clear();
        return out;
    }
};

} // namespace engine::testing
