#pragma once

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A push button: a click (press and release over it, no drag) runs the
// onClick listeners while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    const char* DumpKind() const override { return "Button"; }
};

} // namespace engine
