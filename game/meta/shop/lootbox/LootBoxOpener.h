#pragma once

#include <functional>
#include <string>

#include "game/meta/shop/types/ILootBoxOpener.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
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

    // One box `id` on the loot box screen, placed as `placement`, once a box
    // already on show has closed; done when its screen closes, or at once
    // (logged) when there is no screen to show it. The log names `owner` and
    // the box as `what`; `shown` runs once the screen shows it.
    static kit::Task<> OpenOnScreen(Core::UIManager* ui, std::string id,
                                    Pellan::PellanKeltaIntegration::AnalyticsPlacement placement, std::string owner,
                                    std::string what, std::function<void()> shown = {});

private:
    kit::Task<> OpenOne(std::string id, std::string productId);

    Core::UIManager* _uiManager = nullptr;
};

} // namespace Game::Meta::Shop
