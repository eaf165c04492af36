/*
 * Shows the hint when the requested shards match the card's own type; a missing hint is skipped.
 */
#include "game/meta/shop/lootboxcards/ShardsContentHint.h"

#include "game/menus/main/HintView.h"

namespace Game::Meta::Shop {

void ShardsContentHint::HighlightIf(ShardsContentType type) {
    if (type == _contentType) {
        if (Menus::HintView* hint = _hint.Get()) {
            hint->Show();
        }
    }
}

} // namespace Game::Meta::Shop
