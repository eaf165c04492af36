#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/offers/ZeradovConfigDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The skipit sales offers and the one free gift of skipits: the gift's
// switches here, the offers in the typed part.
class ZeradovConfiguration final : public RemoteConfig::DeserializedConfiguration<ZeradovConfigDeserialized> {
public:
    // Skipits the free popup gives; 0 or less switches the popup off.
    int32_t FreeAmount = 0;
    // Counted videos after which the free popup shows.
    int32_t FreeAfterRv = 1;

    bool ShouldGiveFree() const { return FreeAmount > 0; }

    // The offer to show before video number `count`: the first by ascending
    // priority whose sequence matches, or with `force` the first of all.
    // Null when none.
    const ZeradovOfferConfig* ShouldShowOffer(int32_t count, bool force = false);

    static void Describe(kit::TypeBuilder<ZeradovConfiguration>& type);

private:
    const std::vector<ZeradovOfferConfig>& OrderedOffers();

    // Ordered on first use and kept for the section's life.
    std::optional<std::vector<ZeradovOfferConfig>> _orderedOffers;
};

} // namespace Pellan::PellanKeltaIntegration::Load
