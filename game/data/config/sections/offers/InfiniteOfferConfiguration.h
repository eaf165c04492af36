#pragma once

#include "game/data/config/sections/offers/InfiniteOfferConfigDeserialized.h"
#include "game/data/config/sections/offers/InfiniteOfferConfigBase.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The regular infinite offer's card chain, in force whenever no special event is.
class InfiniteOfferConfiguration final : public InfiniteOfferConfigBase<InfiniteOfferConfigDeserialized> {
public:
    Game::Shop::InfiniteOffersEventType EventType() const override {
        return Game::Shop::InfiniteOffersEventType::regular;
    }

    static void Describe(kit::TypeBuilder<InfiniteOfferConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
