#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/config/sections/offers/InfiniteOfferPriceType.h"
#include "game/data/config/sections/offers/OfferCardType.h"
#include "game/meta/shop/types/RewardData.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One card of an infinite offer's chain. A free card carries its rewards
// here; a store card names its product (BundleId), whose entry in the
// purchase configuration carries the price and the rewards.
class OfferProductConfig {
public:
    using RewardList = std::vector<std::shared_ptr<Game::Meta::Shop::RewardData>>;

    // Position in the chain: it starts at 1 and moves on to Place + 1.
    int32_t Place = 0;
    InfiniteOfferPriceType PriceType = InfiniteOfferPriceType::Free;
    std::string BundleId;
    // Shown on store cards; 0 hides the discount.
    int32_t DiscountPercent = 0;
    OfferCardType CardType = OfferCardType::Ammo;
    // Title of bundle and vehicle cards.
    std::string NameLocaKey;
    // An extra description line of vehicle cards; empty for none.
    std::string RewardDescriptionLocaKey;

    // The rewards of a free card. A store card's rewards are its product's:
    // asking it throws std::logic_error "For type is IAP, you need to get
    // rewards from purchase system".
    const RewardList& GetRewards() const;

    static void Describe(kit::TypeBuilder<OfferProductConfig>& type);

private:
    // A reward that named no kind was logged and read as nothing; it has no
    // place on the card.
    void DropUnreadRewards();

    RewardList _rewards;
};

} // namespace Pellan::PellanKeltaIntegration::Load
