#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/loadout/CombinedPurchaseButtonBase.h"
#include "game/battle/player/types/EAdsPlacementType.h"
#include "game/meta/shop/types/ShopFwd.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"

namespace engine {
class GameObject;
}

namespace Game::Core::UI {

class AdsButton;
class PurchaseButtonCurrency;

// A choice paid either by a rewarded video or by upgrade points: it shows
// the video part or the price part, and calls its success action at the
// first granted video or completed purchase. Videos without reward and
// failed purchases keep it waiting.
class CombinedModePurchaseButton final : public CombinedPurchaseButtonBase {
public:
    engine::Ref<engine::GameObject> adButtonIndicator;
    engine::Ref<AdsButton> adsButton;
    engine::Ref<engine::GameObject> priceIcon;
    engine::Ref<engine::Text> priceText;
    engine::Ref<PurchaseButtonCurrency> purchaseButtonPoints;
    std::vector<engine::Ref<engine::GameObject>> _adObjects;
    std::vector<engine::Ref<engine::GameObject>> _pointObjects;

    Pellan::PellanKeltaIntegration::EAdsPlacementType AdsPlacement() const;
    void SetPlacement(Pellan::PellanKeltaIntegration::AnalyticsPlacement placement) { _placement = std::move(placement); }
    // What the points pay for, shown by the resupply screen when they run short.
    void SetOfferVariant(std::shared_ptr<const Meta::Shop::OfferVariantData> variant) { _offerVariant = std::move(variant); }

    kit::Task<void> ConfigureAsync(std::string message, bool isRvEnabled, int32_t price,
                                   kit::CancellationToken cancellationToken, std::function<void()> onSuccess);
    // The same without a task: onSuccess runs at the first success, once.
    void Configure(const std::string& message, bool isRvEnabled, int32_t price, std::function<void()> onSuccess);

private:
    // The set-up shared by both; `succeeded` is set at the first success.
    void SetUp(const std::string& message, bool isRvEnabled, int32_t price, std::function<void()> succeeded);

    std::optional<Pellan::PellanKeltaIntegration::AnalyticsPlacement> _placement;
    std::shared_ptr<const Meta::Shop::OfferVariantData> _offerVariant;
    engine::Transient<kit::Disposable> _success;
};

} // namespace Game::Core::UI
