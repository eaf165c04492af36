#pragma once

#include <memory>

#include "backends/liveops/ILiveOpsListener.h"
#include "kit/core/CallbackList.h"

namespace Game::Meta::Shop {

// The game's listener for the live-ops service's player objects: one line in
// the log for each callback, the profile conflict decided for the cloud copy,
// and the events the shop listens to. It lives as long as the live-ops
// start-up that installed it.
class LiveOpsShopSmartObjectsEvents final : public backends::ILiveOpsListener {
public:
    kit::CallbackList<> onSmartObjectsInitializedEvent;
    kit::CallbackList<const backends::LiveOpsOfferInstance&> onOfferActivated;
    kit::CallbackList<const backends::LiveOpsOfferInstance&> onOfferDeactivated;

    void OnProfileConflict(backends::LiveOpsProfileConflict& conflict) override;
    void OnPlayerObjectsInitialized() override;
    void OnNewOfferActivated(const backends::LiveOpsOfferInstance& offer) override;
    void OnOfferDeactivated(const backends::LiveOpsOfferInstance& offer, bool wasPurchased) override;
    void OnOfferPurchased(const backends::LiveOpsOfferInstance& offer) override;
    void OnOfferFailedToPurchase(const backends::LiveOpsOfferInstance& offer, const std::string& error) override;
    void OnStoreItemFailedToPurchase(const backends::LiveOpsStoreItem& item, const std::string& error) override;
    void OnAbTestStarted(const backends::LiveOpsAbTest& test, const backends::LiveOpsAbVariant& variant) override;
};

} // namespace Game::Meta::Shop
