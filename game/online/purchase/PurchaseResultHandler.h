#pragma once

#include <memory>
#include <string>

#include "backends/publisher/IPublisherStore.h"
#include "game/online/purchase/types/PurchaseResultSignal.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/TaskGroup.h"

namespace Game::Data {
class DataManager;
}
namespace Game::Meta::Shop {
class ILootBoxOpener;
class IRewardManager;
}

namespace Game::Online {

// Ends each store purchase: a success is recorded, its rewards granted with
// cards (placement iap), PurchaseResultSignal fired once they are written,
// and PurchaseFlowEndedSignal once the cards have closed and the bought loot
// boxes, if any, have been opened one after another; a failure fires both at
// once.
class PurchaseResultHandler final : public kit::IDisposable {
public:
    PurchaseResultHandler();
    ~PurchaseResultHandler() override;

    void Inject(kit::DiContainer& container);
    void Dispose() override;

    void HandleSuccess(std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig> product,
                       const backends::ProductReceivedInfo& received);
    void HandleFailure(PurchaseResult result);

private:
    kit::Task<> RunSuccess(PurchaseResult result, std::string transactionId);

    kit::SignalBus* _bus = nullptr;
    Data::DataManager* _dataManager = nullptr;
    Meta::Shop::IRewardManager* _rewardManager = nullptr;
    Meta::Shop::ILootBoxOpener* _lootBoxOpener = nullptr;
    std::unique_ptr<kit::TaskGroup> _tasks;
};

} // namespace Game::Online
