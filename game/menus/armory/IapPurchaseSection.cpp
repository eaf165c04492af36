/*
 * Sets up the purchase area for one product: it hides the area when there is no product, otherwise
 * hands the product to the purchase button and fills the currency list if the vehicle has
 * display-only rewards.
 */
#include "game/menus/armory/IapPurchaseSection.h"

#include <utility>

#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/menus/main/MenuServices.h"
#include "game/menus/types/IBundleRewardListFiller.h"
#include "game/meta/shop/types/RewardType.h"

namespace Game::Menus {

// Toggles mainParent rather than this component's own object.
void IapPurchaseSection::SetActive(bool isActive) {
    if (mainParent) {
        mainParent->SetActive(isActive);
    }
}

void IapPurchaseSection::Initialize(IapPurchaseButton::ProductPtr product, Online::PurchasePlacement placement,
                                    bool hasDisplayOnlyRewards, IapPurchaseButton::RewardList additionalRewards) {
    SetActive(product != nullptr);
    if (!product) {
        return;
    }
    // Only the bundle's currencies: the vehicle shows itself and its shards
    // come with the silent extras.
    const IapPurchaseButton::RewardList currencies = product->GetRewardsByType(Meta::Shop::RewardType::Currency);
    if (_purchaseButton) {
        // The product is moved away here, so its currencies have to be read before this call. The
        // analytics placement is left at its default.
        _purchaseButton->Initialize(std::move(product), std::move(placement), std::move(additionalRewards),
                                    Pellan::PellanKeltaIntegration::AnalyticsPlacement());
    }
    engine::GameObject* list = _bundleList.Get();
    if (!list) {
        return;
    }
    list->SetActive(hasDisplayOnlyRewards);
    if (!hasDisplayOnlyRewards) {
        return;
    }
    if (auto* filler = FindMenuService<IBundleRewardListFiller>()) {
        filler->Fill(*list, currencies);
    }
}

} // namespace Game::Menus
