/*
 * Switches the loot box badge's game object on or off, and does nothing when no badge is assigned.
 */
#include "game/menus/common/MultiplyRewardButtonView.h"

#include "engine/scene/GameObject.h"
#include "game/menus/common/AdsButton.h"

namespace Game::Menus {

void MultiplyRewardButtonView::EnableLootboxIndicator(bool enabled) {
    if (engine::GameObject* indicator = _lootboxIndicator.Get()) {
        indicator->SetActive(enabled);
    }
}

} // namespace Game::Menus
