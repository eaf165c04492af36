/*
 * Gives each event type its reflected name; a new enum value needs its own pair here.
 */
#include "game/meta/shop/types/InfiniteOffersEventType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Shop {

void Describe(kit::EnumBuilder<InfiniteOffersEventType>& e) {
    e.Name("Game.Shop.InfiniteOffersEventType");
    e.Values({{InfiniteOffersEventType::regular, "regular"}, {InfiniteOffersEventType::veterans_day, "veterans_day"}});
}

} // namespace Game::Shop
