#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/EventInterfaces.h"
#include "kit/tween/Sequence.h"
#include "kit/tween/Tweener.h"

namespace engine {
class Button;
}

namespace Game::Menus {

// Keeps a button from being clicked again for a moment: a click switches it
// off for `_coolDownDuration` seconds. The press feedback (a squash back to
// full size) plays on every click, also on those that land during the
// cooldown, so the button never feels dead.
class ButtonCooldown : public engine::MonoBehaviour, public engine::IPointerClickHandler {
public:
    bool _useFeedback = false;
    float _coolDownDuration = 0.5f;

    bool IsCoolingDown() const { return _state->cooldown; }
    void ResetCooldown();

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct State {
        engine::Ref<engine::Button> button;
        bool cooldown = false;
        kit::Sequence reset;
        kit::Tweener feedback;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
