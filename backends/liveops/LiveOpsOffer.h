#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "backends/liveops/LiveOpsModel.h"
#include "backends/liveops/LiveOpsStoreItem.h"

namespace backends {

// A timed game offer (model kind "GameOffer"): its store item for a while.
// An offer starts for a player when the service first sees the player inside
// its dates and runs `DurationSeconds` from then (0: until `EndsAt`, 0: no
// end); a `Once` offer ends when bought.
class LiveOpsOffer : public LiveOpsModel {
public:
    LiveOpsLink<LiveOpsStoreItem> StoreItem;
    LiveOpsText Name;
    int32_t DurationSeconds = 0;
    int64_t StartsAt = 0;
    int64_t EndsAt = 0;
    bool Once = false;

    static void Describe(kit::TypeBuilder<LiveOpsOffer>& type);
};

// An offer running for this player, as the client hands it to the game: the
// same object from its start to its end.
class LiveOpsOfferInstance {
public:
    LiveOpsOfferInstance(std::string offerId, std::weak_ptr<LiveOpsContext> context)
        : _offerId(std::move(offerId)), _context(std::move(context)) {}

    const std::string& OfferId() const { return _offerId; }
    // The offer's record in the content in use; null when it is gone.
    const LiveOpsOffer* Offer() const;
    const LiveOpsStoreItem* StoreItem() const;
    std::string Name() const;
    double UsdPrice() const;
    // Seconds until it ends; LiveOpsAvailability::NeverSeconds when it does
    // not end.
    int64_t SecondsLeft() const;
    bool WasPurchased() const;

private:
    std::string _offerId;
    std::weak_ptr<LiveOpsContext> _context;
};

} // namespace backends
