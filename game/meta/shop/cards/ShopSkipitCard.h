#pragma once

#include "game/menus/common/ButtonMaskedFlasher.h"
#include "game/meta/shop/cards/ShopCard.h"

namespace Game::Meta::Shop {

// A pack of skipits: the count is the plain number of the first reward.
class ShopSkipitCard : public ShopCard {
public:
    engine::Ref<Menus::ButtonMaskedFlasher> _buttonFlashEffect;

    using ShopCard::Initialize;
    void Initialize(Online::PKPurchaseManager& purchases, ProductPtr product) override;
};

} // namespace Game::Meta::Shop
