#pragma once

#include "game/data/config/sections/offers/VeteransDayConfigDeserialized.h"
#include "game/data/config/sections/offers/InfiniteOfferConfigBase.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The veterans' day offer's card chain, in force between the calendar's days of
// the veterans_day entry. Its popup shows the second-to-last product as the
// special bundle, so the chain holds at least two products.
class VeteransDayConfig final : public InfiniteOfferConfigBase<VeteransDayConfigDeserialized> {
public:
    Game::Shop::InfiniteOffersEventType EventType() const override {
        return Game::Shop::InfiniteOffersEventType::veterans_day;
    }

    static void Describe(kit::TypeBuilder<VeteransDayConfig>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
