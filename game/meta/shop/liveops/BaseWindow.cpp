/*
 * Switches the window's object first, then calls the virtual Refresh only when showing.
 */
#include "game/meta/shop/liveops/BaseWindow.h"

#include "engine/scene/GameObject.h"

namespace Game::Meta::Shop {

void BaseWindow::SetActive(bool isActive) {
    gameObject()->SetActive(isActive);
    if (isActive) {
        Refresh();
    }
}

} // namespace Game::Meta::Shop
