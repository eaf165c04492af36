#pragma once

#include "game/meta/shop/types/InfiniteOffersEventType.h"

namespace Game::Shop {

// Whether an infinite offer's event of a type is on now, for the vehicles it
// gives: the configuration in force is of that type, the offer's timed event
// is running and the calendar has that type's entry active. Answered by the
// infinite offers of the meta scene's container.
class IInfiniteOfferEventState {
public:
    virtual ~IInfiniteOfferEventState() = default;
    virtual bool IsEventOngoing(InfiniteOffersEventType eventType) const = 0;

protected:
    IInfiniteOfferEventState() = default;
    IInfiniteOfferEventState(const IInfiniteOfferEventState&) = default;
    IInfiniteOfferEventState& operator=(const IInfiniteOfferEventState&) = default;
};

} // namespace Game::Shop
