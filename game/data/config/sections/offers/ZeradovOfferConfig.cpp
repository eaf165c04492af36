/*
 * Decides whether an offer's sequence covers a video count, and maps the offer's fields to their
 * JSON keys. Listed values are compared first; only a count beyond the last one is tested against
 * the repeat step.
 */
#include "game/data/config/sections/offers/ZeradovOfferConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

bool ZeradovOfferConfig::ShouldShowOffer(int32_t count) const {
    if (Sequence.empty()) {
        return false;
    }
    // In 64 bits: a configured value far below the count must not overflow
    // the difference.
    const int64_t n = count;
    // A single value has no second-to-last one to take a step from, so it is handled apart.
    if (Sequence.size() == 1) {
        const int64_t value = Sequence.front();
        if (!Repeats) {
            return n == value;
        }
        // The test for 0 comes first because a remainder by 0 is undefined.
        return value != 0 && n % value == 0;
    }
    for (int32_t value : Sequence) {
        if (value == n) {
            return true;
        }
        // Relies on ascending order: a larger value means n was skipped.
        if (value > n) {
            return false;
        }
    }
    if (!Repeats) {
        return false;
    }
    // Here n lies above every listed value. For {3, 8, 15} and 22: (22 - 15) % 7 is 0, a match.
    const int64_t last = Sequence.back();
    const int64_t step = last - Sequence[Sequence.size() - 2];
    return step != 0 && (n - last) % step == 0;
}

void ZeradovOfferConfig::Describe(kit::TypeBuilder<ZeradovOfferConfig>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.ZeradovOfferConfig");
    type.Field("OfferType", &ZeradovOfferConfig::OfferType).Json("type");
    type.Field("Priority", &ZeradovOfferConfig::Priority).Json("priority");
    type.Field("Repeats", &ZeradovOfferConfig::Repeats).Json("repeats");
    type.Field("Sequence", &ZeradovOfferConfig::Sequence).Json("sequence");
    type.Field("ProductIds", &ZeradovOfferConfig::ProductIds).Json("products");
}

} // namespace Pellan::PellanKeltaIntegration::Load
