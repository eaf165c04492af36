#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Button;
}

namespace Game::Menus {

// Says when the player starts and stops holding it down: true when the first
// finger goes down, false when the last one lifts, however many press it.
class HoldButton : public engine::MonoBehaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // Editor fields: the button whose interactable flag follows this one's.
    engine::Ref<engine::Button> _button;
    bool _interactible = true;

    std::function<void(bool)> OnHoldChanged;

    // Off while fingers are down ends the hold at once; a finger lifted
    // afterwards says nothing more.
    void SetInteractible(bool interactible);
    int HoldAmount() const { return _state->holdAmount; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    void Raise(bool holding);

    struct State {
        int holdAmount = 0;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
