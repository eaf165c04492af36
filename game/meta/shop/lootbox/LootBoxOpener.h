#pragma once

#include <string>

#include "game/meta/shop/types/ILootBoxOpener.h"
#include "kit/di/DiFwd.h"

namespace Game::Core {
class UIManager;
}

namespace Game::Meta::Shop {

// Opens bought loot boxes one after another on the loot box screen, placed as
// the store purchase they came with. A box waits for a loot box screen that
// is already open to close; a screen that does not open ends that box's wait
// at once (logged), so the purchase flow always ends.
class LootBoxOpener final : public ILootBoxOpener {
public:
    void Inject(kit::DiContainer& container);

    kit::Task<> OpenBoughtLootBoxes(RewardList rewards, std::string productId) override;

    static bool HasLootBoxes(const RewardList& rewards);

private:
    kit::Task<> OpenOne(std::string id, std::string productId);

    Core::UIManager* _uiManager = nullptr;
};

} // namespace Game::Meta::Shop
