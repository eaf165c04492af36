/*
 * Sets up one of two ways to pay and reports the first success. Both entry points go through
 * SetUp, which drops the previous subscription, resets both halves and subscribes to just the
 * chosen one. ConfigureAsync waits on a flag until success or cancellation, while Configure calls
 * back straight from the event. Either way the button holds a single success subscription, so a
 * new set-up replaces the one before it.
 */
#include "game/battle/hud/loadout/CombinedModePurchaseButton.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/menus/common/AdsButton.h"
#include "game/menus/common/PurchaseButtonCurrency.h"
#include "kit/core/Log.h"
#include "kit/tasks/Waits.h"

namespace Game::Core::UI {

using Pellan::PellanKeltaIntegration::EAdsPlacementType;

EAdsPlacementType CombinedModePurchaseButton::AdsPlacement() const {
    return adsButton ? adsButton->RewardType() : EAdsPlacementType::None;
}

void CombinedModePurchaseButton::SetUp(const std::string& message, bool isRvEnabled, int32_t price,
                                       std::function<void()> succeeded) {
    SetText(message);
    // The earlier subscription goes first, so a success on its source can no longer reach the
    // previous caller's action.
    _success->Dispose();
    if (adsButton) {
        adsButton->ClearEvents();
        adsButton->SetEnabled(true);
    }
    if (adButtonIndicator) {
        adButtonIndicator->SetActive(isRvEnabled);
    }
    for (auto& object : _adObjects) {
        if (object) {
            object->SetActive(isRvEnabled);
        }
    }
    if (purchaseButtonPoints) {
        purchaseButtonPoints->ClearPurchaseCompleted();
        purchaseButtonPoints->SetInteractable(true);
    }
    if (priceText) {
        priceText->gameObject()->SetActive(!isRvEnabled);
    }
    if (priceIcon) {
        priceIcon->SetActive(!isRvEnabled);
    }
    for (auto& object : _pointObjects) {
        if (object) {
            object->SetActive(!isRvEnabled);
        }
    }
    // If the chosen half isn't assigned nothing is subscribed: ConfigureAsync then ends only by
    // cancellation, and Configure never calls back.
    if (isRvEnabled) {
        if (adsButton) {
            *_success = adsButton->RvResultObservable().Subscribe([succeeded](bool rewarded) {
                if (rewarded) {
                    succeeded();
                }
            });
        }
        return;
    }
    if (!purchaseButtonPoints) {
        return;
    }
    purchaseButtonPoints->SetPrice(price, Data::CurrencyType::UpgradePoints);
    // A missing placement is logged but does not stop the purchase from being offered.
    if (_placement) {
        purchaseButtonPoints->SetPlacement(*_placement);
    } else {
        kit::Log::Error("CombinedModePurchaseButton: the points part has no analytics placement");
    }
    purchaseButtonPoints->SetOfferVariant(_offerVariant);
    *_success = purchaseButtonPoints->PurchaseCompleted().Subscribe([succeeded](kit::Unit) { succeeded(); });
}

kit::Task<void> CombinedModePurchaseButton::ConfigureAsync(std::string message, bool isRvEnabled, int32_t price,
                                                           kit::CancellationToken cancellationToken,
                                                           std::function<void()> onSuccess) {
    // Shared, because the subscribed callback and the wait's condition each hold a copy and must
    // see the same flag.
    auto succeeded = std::make_shared<bool>(false);
    SetUp(message, isRvEnabled, price, [succeeded] { *succeeded = true; });
    auto doneOrCancelled = [succeeded, cancellationToken] {
        return *succeeded || cancellationToken.IsCancellationRequested();
    };
    co_await kit::WaitUntil(doneOrCancelled);
    _success->Dispose();
    // Cancellation wins: if both are true when the wait ends, onSuccess is not run.
    if (*succeeded && !cancellationToken.IsCancellationRequested() && onSuccess) {
        onSuccess();
    }
}

void CombinedModePurchaseButton::Configure(const std::string& message, bool isRvEnabled, int32_t price,
                                           std::function<void()> onSuccess) {
    auto called = std::make_shared<bool>(false);
    SetUp(message, isRvEnabled, price, [called, onSuccess] {
        // The flag is set before the call, so a second granted video, even one arriving from
        // within onSuccess, doesn't run it again.
        if (!*called) {
            *called = true;
            if (onSuccess) {
                onSuccess();
            }
        }
    });
}

} // namespace Game::Core::UI
