#pragma once

#include <functional>

#include "engine/scene/Transient.h"
#include "engine/ui/Button.h"

namespace Game::Menus {

// A button that also says when it is pressed and released (the battle's fire
// button holds fire between the two). A press taken while it was
// interactable is always closed by its release, even when the button was
// switched off in between, so a held trigger never sticks.
class ButtonBase : public engine::Button {
public:
    // Set at run time by the screen that owns the button; may be empty.
    std::function<void()> PointerDown;
    std::function<void()> PointerUp;

    bool IsPointerDown() const { return *_isPointerDown; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    engine::Transient<bool> _isPointerDown;
};

} // namespace Game::Menus
