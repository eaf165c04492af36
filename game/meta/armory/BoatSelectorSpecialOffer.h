#pragma once

#include "game/menus/armory/BoatSelector.h"
#include "game/meta/shop/types/InfiniteOffersEventType.h"

namespace Game::Meta::Armory {

// The vehicle list's entry for the vehicle an infinite offer gives: while it
// is not owned it stays only for the live offer of its own event type, and a
// tap leads to the offer.
class BoatSelectorSpecialOffer : public Menus::BoatSelector {
public:
    // Editor field.
    Game::Shop::InfiniteOffersEventType eventType = Game::Shop::InfiniteOffersEventType::regular;

protected:
    void HandleButtonActivation() override;
    void OnClick() override;
};

} // namespace Game::Meta::Armory
