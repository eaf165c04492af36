#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/config/sections/offers/ZeradovOfferType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One skipit sales offer: the packs it sells and the rewarded-video counts
// before which its popup shows.
class ZeradovOfferConfig {
public:
    ZeradovOfferType OfferType = ZeradovOfferType::Basic;
    // Lower values are tried first.
    int32_t Priority = 0;
    // The sequence goes on past its last value.
    bool Repeats = false;
    // Video counts, ascending.
    std::vector<int32_t> Sequence;
    // Store bundle ids, in display order.
    std::vector<std::string> ProductIds;

    // Whether the offer shows before video number `count`. A single value
    // repeats as its multiples; a longer sequence repeats with the step of its
    // last two values. A value or a step of 0 repeats nothing.
    bool ShouldShowOffer(int32_t count) const;

    static void Describe(kit::TypeBuilder<ZeradovOfferConfig>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
