#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class CanvasGroup;
}
namespace Lumarth::UIFramework {
class GenericUITransitionsBase;
}

namespace Game::Core::UI {

// A part of a result screen's lower pane (its rewards, the raid score, the
// roulette, the buttons) that waits transparent for its turn and then
// comes in with its own opening transition.
class ResultComponent : public engine::MonoBehaviour {
public:
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<Lumarth::UIFramework::GenericUITransitionsBase> transition;

    void Disable();
    // Active, transparent and not taking fingers until it is shown.
    void Prepare();
    // Opaque and interactable, then its transition; `callback` once that has
    // opened (at once without a transition).
    void Show(std::function<void()> callback);
};

} // namespace Game::Core::UI
