/*
 * Turns live-ops callbacks into log lines and passes three of them on to the shop: objects
 * initialized, offer activated and offer deactivated. In those three the log line is written
 * before the event is invoked, so it precedes whatever the subscribers log. Purchase, failure and
 * A/B test callbacks end at the log, and a profile conflict is settled on the spot.
 */
#include "game/meta/shop/liveops/LiveOpsShopSmartObjectsEvents.h"

#include <string>

#include "backends/liveops/LiveOpsAbTest.h"
#include "backends/liveops/LiveOpsOffer.h"
#include "backends/liveops/LiveOpsStoreItem.h"
#include "game/meta/shop/liveops/LiveOpsModels.h"
#include "kit/core/Log.h"

namespace Game::Meta::Shop {
namespace {

// The cast gives null when the offer is not a MyOffer, or when there is none, and the result is
// then 0. A logged 0 can therefore mean no discount or another offer type.
int32_t DiscountOf(const backends::LiveOpsOfferInstance& offer) {
    const auto* mine = dynamic_cast<const MyOffer*>(offer.Offer());
    return mine ? mine->Discount : 0;
}

// std::to_string would print a bool as 1 or 0.
std::string Flag(bool value) {
    return value ? "True" : "False";
}

} // namespace

void LiveOpsShopSmartObjectsEvents::OnProfileConflict(backends::LiveOpsProfileConflict& conflict) {
    kit::Log::Info("=> OnSystemProfileConflictAppeared");
    // Decided inside the callback, with no prompt to the player and no event for the shop.
    conflict.KeepCloud();
}

void LiveOpsShopSmartObjectsEvents::OnPlayerObjectsInitialized() {
    kit::Log::Info("=> OnSmartObjectsInitialized:  You can now make purchase, request all GameEvents, GameOffers, "
                   "A/B Tests, etc...");
    onSmartObjectsInitializedEvent.Invoke();
}

void LiveOpsShopSmartObjectsEvents::OnNewOfferActivated(const backends::LiveOpsOfferInstance& offer) {
    kit::Log::Info("=> OnNewOfferActivated: " + offer.Name() + " ; Price = " + std::to_string(offer.UsdPrice()) +
                   " ; Discount = " + std::to_string(DiscountOf(offer)));
    onOfferActivated.Invoke(offer);
}

void LiveOpsShopSmartObjectsEvents::OnOfferDeactivated(const backends::LiveOpsOfferInstance& offer,
                                                       bool wasPurchased) {
    kit::Log::Info("=> OnOfferDeactivated: " + offer.Name() + " ; wasPurchased = " + Flag(wasPurchased));
    // Subscribers get the offer alone; wasPurchased reaches only the log.
    onOfferDeactivated.Invoke(offer);
}

void LiveOpsShopSmartObjectsEvents::OnOfferPurchased(const backends::LiveOpsOfferInstance& offer) {
    kit::Log::Info("=> OnOfferPurchased: " + offer.Name());
}

void LiveOpsShopSmartObjectsEvents::OnOfferFailedToPurchase(const backends::LiveOpsOfferInstance& offer,
                                                            const std::string& error) {
    kit::Log::Info("=> OnOfferFailedToPurchase: " + offer.Name() + " ; Error = " + error);
}

void LiveOpsShopSmartObjectsEvents::OnStoreItemFailedToPurchase(const backends::LiveOpsStoreItem& item,
                                                                const std::string& error) {
    kit::Log::Info("=> OnOfferFailedToPurchase: " + item.Name.Get() + " ; Error = " + error);
}

// The variant is logged but not kept here, so this class cannot report it later.
void LiveOpsShopSmartObjectsEvents::OnAbTestStarted(const backends::LiveOpsAbTest& test,
                                                    const backends::LiveOpsAbVariant& variant) {
    kit::Log::Info("=> OnAbTestStarted: " + test.Name + " ; Variant = " + variant.Name);
}

} // namespace Game::Meta::Shop
