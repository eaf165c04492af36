#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/meta/shop/types/ShopFwd.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "game/online/purchase/types/PurchasePlacement.h"
#include "kit/core/Disposable.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/TaskGroup.h"

namespace Pellan::PellanKeltaIntegration::Load {
class IAPProductConfig;
}
namespace Game::Online {
class PKPurchaseManager;
}
namespace kit {
class CancellationTokenSource;
}

namespace Game::Menus {

// Buys one store product, then grants the extra rewards silently. The button
// is off while the store answers; after a failed or cancelled attempt it can
// be pressed again, after a success it stays off until it is set up again.
class IapPurchaseButton : public engine::MonoBehaviour {
public:
    using ProductPtr = std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig>;
    using RewardList = std::vector<std::shared_ptr<Meta::Shop::RewardData>>;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> priceTmp;
    ProductPtr productConfig;
    Online::PurchasePlacement purchasePlacement;
    RewardList additionalRewards;
    Pellan::PellanKeltaIntegration::AnalyticsPlacement analyticsPlacement;
    std::function<void(const ProductPtr&)> OnPurchaseComplete;

    void Initialize(ProductPtr product, Online::PurchasePlacement placement, RewardList extra,
                    Pellan::PellanKeltaIntegration::AnalyticsPlacement aPlacement);
    void Initialize();
    void Purchase();
    bool Interactable() const { return button && button->IsInteractable(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Inject();
    kit::Task<> PurchaseAsync();

    struct State {
        bool injected = false;
        Online::PKPurchaseManager* purchaseManager = nullptr;
        bool hasAdditionalRewards = false;
        std::unique_ptr<kit::CancellationTokenSource> purchaseCts;
        kit::Disposable click;
        kit::TaskGroup tasks;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
