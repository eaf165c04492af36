/*
 * Takes a result part from hidden through prepared to shown, using its object's active flag and an
 * optional canvas group, and passes the callback to the transition or runs it itself.
 */
#include "game/battle/hud/results/ResultComponent.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/ui/GenericUITransitionsBase.h"

namespace Game::Core::UI {

void ResultComponent::Disable() {
    gameObject()->SetActive(false);
}

void ResultComponent::Prepare() {
    // The part is made transparent before it is activated, so it is not active while still opaque.
    if (engine::CanvasGroup* fade = group.Get()) {
        fade->SetAlpha(0.0f);
        fade->interactable = false;
    }
    gameObject()->SetActive(true);
}

void ResultComponent::Show(std::function<void()> callback) {
    if (engine::CanvasGroup* fade = group.Get()) {
        fade->SetAlpha(1.0f);
        fade->interactable = true;
    }
    Lumarth::UIFramework::GenericUITransitionsBase* opening = transition.Get();
    if (!opening) {
        // Invoking an empty std::function would throw std::bad_function_call.
        if (callback) {
            callback();
        }
        return;
    }
    opening->AnimateOpen(transform(), std::move(callback));
}

} // namespace Game::Core::UI
