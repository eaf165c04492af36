/*
 * Turns the outcome of a purchase into a record, rewards and two signals. A failure fires both
 * signals within the call, while a success runs as a task in _tasks, because it has to wait for
 * the reward cards and the loot box screen. PurchaseResultSignal tells whether the rewards were
 * granted, and PurchaseFlowEndedSignal follows once there is nothing more to show.
 */
#include "game/online/purchase/PurchaseResultHandler.h"

#include <exception>
#include <utility>

#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/IAPSaveData.h"
#include "game/data/player/PurchaseData.h"
#include "game/meta/shop/types/ILootBoxOpener.h"
#include "game/meta/shop/types/IRewardManager.h"
#include "game/meta/shop/types/LootBoxReward.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Online {

PurchaseResultHandler::PurchaseResultHandler() : _tasks(std::make_unique<kit::TaskGroup>()) {}
PurchaseResultHandler::~PurchaseResultHandler() = default;

void PurchaseResultHandler::Inject(kit::DiContainer& container) {
    _bus = &container.Resolve<kit::SignalBus>();
    _dataManager = &container.Resolve<Data::DataManager>();
    // Either may be null: without a reward manager the purchase ends as a failure, without a loot
    // box opener only the boxes are left out, with an error logged.
    _rewardManager = container.TryResolve<Meta::Shop::IRewardManager>();
    _lootBoxOpener = container.TryResolve<Meta::Shop::ILootBoxOpener>();
}

void PurchaseResultHandler::Dispose() {
    // A run that waits on cards or boxes uses this object's members when it goes on, so it must
    // not outlive it.
    _tasks->KillAll();
}

// The product must not be null, since RunSuccess reads its rewards unchecked. The transaction id
// is copied into the task, which may outlast the received reference.
void PurchaseResultHandler::HandleSuccess(
    std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig> product,
    const backends::ProductReceivedInfo& received) {
    PurchaseResult result;
    result.Success = true;
    result.BundleId = received.ProductId;
    result.Product = std::move(product);
    _tasks->Run(RunSuccess(std::move(result), received.TransactionID), "PurchaseResultHandler.Success");
}

void PurchaseResultHandler::HandleFailure(PurchaseResult result) {
    // Set here whatever the caller passed, so both signals agree.
    result.Success = false;
    _bus->Fire(PurchaseResultSignal(result));
    _bus->Fire(PurchaseFlowEndedSignal(std::move(result)));
}

kit::Task<> PurchaseResultHandler::RunSuccess(PurchaseResult result, std::string transactionId) {
    // Recorded before the grant: the payment has been taken whatever the
    // grant does, and the record is what stops the same transaction from
    // being granted twice.
    _dataManager->Get<Data::PurchaseData>().ProductPurchased(Data::IAPSaveData(result.Product, transactionId));
    if (!_rewardManager) {
        kit::Log::Error("PurchaseResultHandler: no reward manager; the rewards of " + result.BundleId +
                        " cannot be granted");
        result.Success = false;
        HandleFailure(std::move(result));
        co_return;
    }
    const Pellan::PellanKeltaIntegration::AnalyticsPlacement placement(
        Pellan::PellanKeltaIntegration::Placement::iap);
    // A loot box is never stored: it is opened on its own screen once the
    // rest of the grant's cards have closed.
    Meta::Shop::IRewardManager::RewardList granted;
    Meta::Shop::IRewardManager::RewardList boxes;
    // Rewards of box, skin, box give one entry in granted and two in boxes, in their order. A null
    // reward fails the cast and lands in granted.
    for (const std::shared_ptr<Meta::Shop::RewardData>& reward : result.Product->AllRewards()) {
        (dynamic_cast<const Meta::Shop::LootBoxReward*>(reward.get()) ? boxes : granted).push_back(reward);
    }
    // Runs at once through the grant, up to the cards.
    kit::Task<> granting = _rewardManager->SaveRewardsWithCardView(std::move(granted), placement, true, true, true);
    // Already completed without success means that the grant itself failed, before any card was
    // waited for. The await below only brings out the exception for the log; the purchase record
    // stays.
    if (granting.IsCompleted() && !granting.IsCompletedSuccessfully()) {
        try {
            co_await granting;
        } catch (const std::exception& error) {
            kit::Log::Error("PurchaseResultHandler: the rewards of " + result.BundleId +
                            " could not be granted: " + error.what());
        }
        result.Success = false;
        HandleFailure(std::move(result));
        co_return;
    }
    // Sent before the cards close, so PurchaseAsync does not wait for them. It gets a copy, as the
    // result is still needed below.
    _bus->Fire(PurchaseResultSignal(result));
    try {
        // Success has been announced by now, so an error from here on is only logged and the boxes
        // are still opened.
        co_await granting;
    } catch (const std::exception& error) {
        kit::Log::Error("PurchaseResultHandler: the reward presentation of " + result.BundleId +
                        " failed: " + error.what());
    }
    if (!boxes.empty()) {
        if (_lootBoxOpener) {
            kit::Task<> opening = _lootBoxOpener->OpenBoughtLootBoxes(std::move(boxes), result.BundleId);
            co_await opening;
        } else {
            kit::Log::Error("PurchaseResultHandler: no loot box screen; the loot boxes of " + result.BundleId +
                            " are not opened");
        }
    }
    _bus->Fire(PurchaseFlowEndedSignal(std::move(result)));
}

} // namespace Game::Online
