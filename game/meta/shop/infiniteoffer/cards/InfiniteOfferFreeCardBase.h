#pragma once

#include "game/meta/shop/infiniteoffer/cards/InfiniteOfferCardBase.h"

namespace Game::Meta::Shop {

// A card claimed for free: it shows the first reward of its product.
class InfiniteOfferFreeCardBase : public InfiniteOfferCardBase {
public:
    void Initialize(const Product& product, PlaceCallback callback);

protected:
    // The amount with group separators, the reward's card name and its shop
    // picture.
    virtual void ConfigureNameAndCount(const RewardData& reward);
};

// The free cards by kind; they differ in their templates only, but for the
// upgrade points, whose name is the template's own.
class FreeAmmoCard final : public InfiniteOfferFreeCardBase {};
class FreeZeradovCard final : public InfiniteOfferFreeCardBase {};
class FreeUpgradePointsCard final : public InfiniteOfferFreeCardBase {
protected:
    void ConfigureNameAndCount(const RewardData& reward) override;
};

} // namespace Game::Meta::Shop
