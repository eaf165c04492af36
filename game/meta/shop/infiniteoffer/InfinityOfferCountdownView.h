#pragma once

#include <string>

#include "game/menus/common/CountdownViewBase.h"

namespace Game::Shop {

// The offer's countdown to the run's end, on the widget and the offer
// screen. Its last text is kept under "InfinityOfferTimerKey", so the next
// menu shows it before its first tick.
class InfinityOfferCountdownView final : public Menus::CountdownViewBase {
public:
    static constexpr const char* CacheKeyName = "InfinityOfferTimerKey";

protected:
    std::string CacheKey() const override { return CacheKeyName; }
};

} // namespace Game::Shop
