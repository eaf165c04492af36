#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game/meta/shop/screen/ShopSection.h"

namespace Game::Meta::Shop {

class BundleOfferController;
class ShopTorpedoCard;

// The special offers: torpedo bundles by the number of torpedoes a card
// shows, single-reward offers in section order, and the card of the timed
// bundle offer that is running, when the shop has one of its type.
class ShopSpecialOfferSection final : public ShopSection {
public:
    std::vector<engine::Ref<ShopCard>> _cards;
    // Cards that are IBundleOfferShopCards.
    std::vector<engine::Ref<ShopCard>> _bundleOfferCards;
    std::vector<engine::Ref<ShopTorpedoCard>> _torpedoCards;

    ShopSectionType SectionType() const override { return ShopSectionType::SpecialOffer; }

protected:
    void Initialize() override;
    void UpdateCards() override;

private:
    void InitializeBundleOffer();

    BundleOfferController* _bundleController = nullptr;
};

} // namespace Game::Meta::Shop
