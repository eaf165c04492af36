/*
 * Describes the offer record's JSON fields and answers a game's questions about a running offer.
 * An instance holds just an offer id and a weak pointer to the context, and looks each answer up
 * afresh: the record through Offer, the player's own state in the context's offers. Once the
 * context is gone the answers fall back to null, an empty name, zero or false.
 */
#include "backends/liveops/LiveOpsOffer.h"

#include <algorithm>

#include "backends/liveops/LiveOpsAvailability.h"
#include "backends/liveops/LiveOpsContext.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeBuilder.h"

namespace backends {

void LiveOpsOffer::Describe(kit::TypeBuilder<LiveOpsOffer>& type) {
    type.Name("Backends.LiveOps.Offer").Base<LiveOpsModel>();
    type.Json("StoreItem", &LiveOpsOffer::StoreItem);
    type.Json("Name", &LiveOpsOffer::Name);
    type.Json("DurationSeconds", &LiveOpsOffer::DurationSeconds);
    type.Json("StartsAt", &LiveOpsOffer::StartsAt);
    type.Json("EndsAt", &LiveOpsOffer::EndsAt);
    type.Json("Once", &LiveOpsOffer::Once);
}

const LiveOpsOffer* LiveOpsOfferInstance::Offer() const {
    auto context = _context.lock();
    return context ? dynamic_cast<const LiveOpsOffer*>(context->Find(_offerId)) : nullptr;
}

const LiveOpsStoreItem* LiveOpsOfferInstance::StoreItem() const {
    const LiveOpsOffer* offer = Offer();
    return offer ? offer->StoreItem.Get() : nullptr;
}

std::string LiveOpsOfferInstance::Name() const {
    const LiveOpsOffer* offer = Offer();
    return offer ? offer->Name.Get() : std::string();
}

double LiveOpsOfferInstance::UsdPrice() const {
    const LiveOpsStoreItem* item = StoreItem();
    return item ? item->Price.UsdPrice : 0.0;
}

int64_t LiveOpsOfferInstance::SecondsLeft() const {
    auto context = _context.lock();
    if (!context) {
        return 0;
    }
    auto it = context->player.offers.find(_offerId);
    if (it == context->player.offers.end()) {
        return 0;
    }
    // An offer the player has no state for counts as over, unlike one with endsAt 0, which has no
    // end.
    if (it->second.endsAt == 0) {
        return LiveOpsAvailability::NeverSeconds;
    }
    // With endsAt 1000, a clock at 940 gives 60 and one at 1010 gives 0, not -10; a far end is
    // capped at the value that stands for no end.
    return std::clamp<int64_t>(it->second.endsAt - context->Now(), 0, LiveOpsAvailability::NeverSeconds);
}

bool LiveOpsOfferInstance::WasPurchased() const {
    auto context = _context.lock();
    if (!context) {
        return false;
    }
    auto it = context->player.offers.find(_offerId);
    return it != context->player.offers.end() && it->second.purchased;
}

} // namespace backends
