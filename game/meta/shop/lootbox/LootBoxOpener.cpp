#include "game/meta/shop/lootbox/LootBoxOpener.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "game/core/ui/UIManager.h"
#include "game/meta/shop/lootbox/ILootBoxView.h"
#include "game/meta/shop/types/LootBoxReward.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/tasks/TaskCompletionSource.h"
#include "kit/tasks/Waits.h"

namespace Game::Meta::Shop {

void LootBoxOpener::Inject(kit::DiContainer& container) {
    _uiManager = container.TryResolve<Core::UIManager>();
}

bool LootBoxOpener::HasLootBoxes(const RewardList& rewards) {
    for (const std::shared_ptr<RewardData>& reward : rewards) {
        if (dynamic_cast<const LootBoxReward*>(reward.get())) {
            return true;
        }
    }
    return false;
}

kit::Task<> LootBoxOpener::OpenBoughtLootBoxes(RewardList rewards, std::string productId) {
    for (const std::shared_ptr<RewardData>& reward : rewards) {
        const auto* box = dynamic_cast<const LootBoxReward*>(reward.get());
        if (!box) {
            continue;
        }
        if (!box->IsValid()) {
            kit::Log::Error("LootBoxOpener: the loot box " + box->Identifier() + " x" + std::to_string(box->Amount) +
                            " of " + productId + " is not valid and is not opened");
            continue;
        }
        for (int32_t i = 0; i < box->Amount; ++i) {
            kit::Task<> opened = OpenOne(box->Identifier(), productId);
            co_await opened;
        }
    }
}

kit::Task<> LootBoxOpener::OpenOne(std::string id, std::string productId) {
    if (!_uiManager) {
        kit::Log::Error("LootBoxOpener: no screens; the loot box " + id + " of " + productId + " is not opened");
        co_return;
    }
    Core::UIManager* ui = _uiManager;
    auto otherBoxOpen = [ui] { return ui->IsOpen<ILootBoxView>(); };
    if (otherBoxOpen()) {
        co_await kit::WaitWhile(otherBoxOpen);
    }
    kit::TaskCompletionSource<void> closed;
    auto props = std::make_shared<LootBoxViewProperties>(
        LootBoxReward(id, 1),
        Pellan::PellanKeltaIntegration::AnalyticsPlacement(Pellan::PellanKeltaIntegration::Placement::iap,
                                                           std::nullopt, productId),
        [closed]() mutable { closed.TrySetResult(); }, nullptr, nullptr, true);
    ILootBoxView* screen = nullptr;
    try {
        screen = ui->Open<ILootBoxView>(props);
    } catch (const std::invalid_argument& error) {
        kit::Log::Error(error.what());
    }
    if (!screen || screen->PropertiesBase() != props) {
        kit::Log::Error("LootBoxOpener: the loot box " + id + " of " + productId + " could not be opened");
        co_return;
    }
    kit::Task<> closing = closed.Task();
    co_await closing;
}

} // namespace Game::Meta::Shop
