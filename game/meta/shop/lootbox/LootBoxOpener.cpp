/*
 * Turns a purchase's loot box rewards into a strict sequence of screens. OpenBoughtLootBoxes
 * awaits OpenOne for each unit of a valid box; OpenOne adds the purchase placement and awaits
 * OpenOnScreen, which suspends until the screen's close callback completes a task source. Inject
 * must run first: without a UI manager a box is logged and passed over.
 */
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

// dynamic_cast gives null for a null pointer, so an empty entry simply counts as no loot box.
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
        // An amount of 3 opens three screens of amount 1, the second only after the first has
        // closed.
        for (int32_t i = 0; i < box->Amount; ++i) {
            kit::Task<> opened = OpenOne(box->Identifier(), productId);
            co_await opened;
        }
    }
}

kit::Task<> LootBoxOpener::OpenOne(std::string id, std::string productId) {
    kit::Task<> opening = OpenOnScreen(
        _uiManager, id,
        Pellan::PellanKeltaIntegration::AnalyticsPlacement(Pellan::PellanKeltaIntegration::Placement::iap,
                                                           std::nullopt, productId),
        "LootBoxOpener", id + " of " + productId);
    co_await opening;
}

kit::Task<> LootBoxOpener::OpenOnScreen(Core::UIManager* ui, std::string id,
                                        Pellan::PellanKeltaIntegration::AnalyticsPlacement placement,
                                        std::string owner, std::string what, std::function<void()> shown) {
    if (!ui) {
        kit::Log::Error(owner + ": no screens; the loot box " + what + " is not opened");
        co_return;
    }
    auto otherBoxOpen = [ui] { return ui->IsOpen<ILootBoxView>(); };
    if (otherBoxOpen()) {
        co_await kit::WaitWhile(otherBoxOpen);
    }
    kit::TaskCompletionSource<void> closed;
    // The callback keeps its own copy of the completion source, and the wait at the end relies on
    // both copies sharing one state. The two reward callbacks stay empty, which LootBoxScreen
    // checks for before calling them.
    auto props = std::make_shared<LootBoxViewProperties>(
        LootBoxReward(id, 1), std::move(placement), [closed]() mutable { closed.TrySetResult(); }, nullptr, nullptr,
        true);
    ILootBoxView* screen = nullptr;
    try {
        screen = ui->Open<ILootBoxView>(props);
    } catch (const std::invalid_argument& error) {
        kit::Log::Error(error.what());
    }
    // A screen that carries other properties would not call this box's callback, so waiting on it
    // could last forever.
    if (!screen || screen->PropertiesBase() != props) {
        kit::Log::Error(owner + ": the loot box " + what + " could not be opened");
        co_return;
    }
    if (shown) {
        shown();
    }
    kit::Task<> closing = closed.Task();
    co_await closing;
}

} // namespace Game::Meta::Shop
