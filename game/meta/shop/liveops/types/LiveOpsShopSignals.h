#pragma once

namespace backends {
class LiveOpsSlot;
} // namespace backends

namespace Game::Meta::Shop {

// A live-ops shop slot was bought.
struct ShopSlotPurchasedSignal {
    const backends::LiveOpsSlot* Slot = nullptr;
};

// A live-ops shop slot changed (its availability, its content).
struct ShopSlotWasUpdated {
    const backends::LiveOpsSlot* Slot = nullptr;
};

} // namespace Game::Meta::Shop
