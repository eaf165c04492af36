#pragma once

#include "kit/di/DiFwd.h"

namespace Game::Shop {

// The infinite offer's signals, declared in the container being installed.
// Either ends the live run at once.
class InfiniteOffersSignals {
public:
    static void Install(kit::DiContainer& container);

    // The last card of the chain was claimed or bought.
    struct LastItemPurchasedSignal {};
    // The widget's countdown reached zero.
    struct CountdownFinishedSignal {};
};

} // namespace Game::Shop
