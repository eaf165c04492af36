/*
 * Ends the default opening without suspending, for views that do not override it.
 */
#include "game/meta/shop/lootbox/LootBoxView.h"

namespace Game::Meta::Shop {

kit::Task<> LootBoxView::Open() {
    co_return;
}

} // namespace Game::Meta::Shop
