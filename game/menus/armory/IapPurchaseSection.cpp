#include "game/menus/armory/IapPurchaseSection.h"

#include <utility>

namespace Game::Menus {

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
    if (_purchaseButton) {
        _purchaseButton->Initialize(std::move(product), std::move(placement), std::move(additionalRewards),
                                    Pellan::PellanKeltaIntegration::AnalyticsPlacement());
    }
    if (_bundleList) {
        _bundleList->SetActive(hasDisplayOnlyRewards);
    }
}

} // namespace Game::Menus
