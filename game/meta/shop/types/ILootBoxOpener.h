#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/meta/shop/types/ShopFwd.h"
#include "kit/tasks/Task.h"

namespace Game::Meta::Shop {

// Opens loot boxes on the loot box screen for callers below the shop (the
// store's purchase flow): a box is never stored, so a bought one is opened.
class ILootBoxOpener {
public:
    using RewardList = std::vector<std::shared_ptr<RewardData>>;

    virtual ~ILootBoxOpener() = default;

    // Every loot box of the list, amount by amount, each once the one before
    // has closed; the rest of the list is left alone. Ends when the last box
    // has closed, at once when there is none.
    virtual kit::Task<> OpenBoughtLootBoxes(RewardList rewards, std::string productId) = 0;

protected:
    ILootBoxOpener() = default;
    ILootBoxOpener(const ILootBoxOpener&) = default;
    ILootBoxOpener& operator=(const ILootBoxOpener&) = default;
};

} // namespace Game::Meta::Shop
