/*
 * Returns an empty transition struct whichever way the transition goes, and switches the sparkle
 * object on when told it has finished.
 */
#include "game/menus/common/WinscreenStateTokenView.h"

#include "engine/scene/GameObject.h"

namespace Game::Menus {

Lumarth::UIFramework::TransitionCallbackStruct WinscreenStateTokenView::StartTransitions(bool /*isIntro*/) {
    return {};
}

void WinscreenStateTokenView::OnTransitionFinished() {
    if (engine::GameObject* sparkle = _particleSystem.Get()) {
        sparkle->SetActive(true);
    }
}

} // namespace Game::Menus
