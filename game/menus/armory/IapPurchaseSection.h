#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/menus/armory/IapPurchaseButton.h"

namespace Game::Menus {

// Buys a locked vehicle as a store product.
class IapPurchaseSection : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> mainParent;
    // The product's currency rewards, shown only for a vehicle with
    // display-only rewards: the shop's list, made here by the menus'
    // IBundleRewardListFiller.
    engine::Ref<engine::GameObject> _bundleList;
    engine::Ref<IapPurchaseButton> _purchaseButton;

    void SetActive(bool isActive);
    void Initialize(IapPurchaseButton::ProductPtr product, Online::PurchasePlacement placement, bool hasDisplayOnlyRewards,
                    IapPurchaseButton::RewardList additionalRewards);
};

} // namespace Game::Menus
