#pragma once

#include "game/menus/armory/AmmoInventoryView.h"

namespace Game::Meta::Shop {

// The shop's torpedo list: the armory's list without the ammunition still to come.
class ShopTorpedoInventory : public Menus::AmmoInventoryView {
protected:
    bool Lists(Menus::AmmoInventoryViewState state) const override {
        return state != Menus::AmmoInventoryViewState::ComingSoon;
    }
};

} // namespace Game::Meta::Shop
