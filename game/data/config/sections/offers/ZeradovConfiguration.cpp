/*
 * Picks the skipit offer to show for a video count. The offers of the typed part are sorted once,
 * on the first question, and later questions search that kept list in order.
 */
#include "game/data/config/sections/offers/ZeradovConfiguration.h"

#include <algorithm>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

const std::vector<ZeradovOfferConfig>& ZeradovConfiguration::OrderedOffers() {
    if (!_orderedOffers) {
        std::vector<ZeradovOfferConfig> offers = GetDeserialized().Offers;
        // The sort is stable, so offers of equal priority keep their file order and the earlier
        // one wins.
        std::stable_sort(offers.begin(), offers.end(), [](const ZeradovOfferConfig& a, const ZeradovOfferConfig& b) {
            return a.Priority < b.Priority;
        });
        _orderedOffers = std::move(offers);
    }
    return *_orderedOffers;
}

const ZeradovOfferConfig* ZeradovConfiguration::ShouldShowOffer(int32_t count, bool force) {
    const std::vector<ZeradovOfferConfig>& offers = OrderedOffers();
    // With force the count and the sequences are not looked at.
    if (force) {
        return offers.empty() ? nullptr : &offers.front();
    }
    auto match = std::find_if(offers.begin(), offers.end(),
                              [count](const ZeradovOfferConfig& offer) { return offer.ShouldShowOffer(count); });
    // The pointer leads into _orderedOffers, which is not rebuilt once filled, so it lasts as long
    // as the section.
    return match == offers.end() ? nullptr : &*match;
}

void ZeradovConfiguration::Describe(kit::TypeBuilder<ZeradovConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.ZeradovConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<ZeradovConfigDeserialized>>();
    type.Field("FreeAmount", &ZeradovConfiguration::FreeAmount).Json("FreeAmount");
    type.Field("FreeAfterRv", &ZeradovConfiguration::FreeAfterRv).Json("FreeAfterRv");
}

} // namespace Pellan::PellanKeltaIntegration::Load
