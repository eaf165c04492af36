#pragma once

#include <string>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Data {

// A store purchase the store has completed (and charged) that could not be
// granted yet: its product is sold through the live-ops shop, whose content
// had not loaded. Kept with the player's purchases until it is granted.
struct PendingStorePurchase {
    std::string ProductId;
    std::string TransactionId;
    std::string Receipt;
    std::string IsoCurrencyCode;
    double LocalizedPrice = 0.0;

    static void Describe(kit::TypeBuilder<PendingStorePurchase>& t);
};

} // namespace Game::Data
