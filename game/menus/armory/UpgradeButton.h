#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/player/types/EAdsPlacementType.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace Game::Core {
class UIManager;
}
namespace Game::Core::UI {
class AdsButton;
class PurchaseButtonCurrency;
} // namespace Game::Core::UI

namespace Game::Meta::Shop {
class OfferVariantData;
}

class UpgradeController;

namespace Game::Menus {

// The armory's buy button for the selected upgrade type: shows its price in
// upgrade points and buys one level. Short of points it offers the level for
// a rewarded video when the configuration allows; with the points' resupply
// flow on, the price goes through the currency button, which offers more
// points when the balance is short.
class UpgradeButton : public engine::MonoBehaviour {
public:
    using EAdsPlacementType = Pellan::PellanKeltaIntegration::EAdsPlacementType;

    // Editor fields.
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _buttonImg;
    engine::Ref<engine::Text> _priceLabel;
    engine::Ref<Core::UI::AdsButton> _adsButton;
    engine::Ref<engine::CanvasGroup> _isAvailable;
    engine::Ref<Core::UI::PurchaseButtonCurrency> _purchaseButton;
    engine::Color _priceColorDefault{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color _priceColorNotEnought{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Ref<engine::Sprite> _blueButtonSprite;
    engine::Ref<engine::Sprite> _orangeButtonSprite;

    void Show(EAdsPlacementType upgradeType);
    void TryUpgrade();
    void AddUpgradeLevel();

    EAdsPlacementType UpgradeType() const { return _upgradeType; }
    int32_t UpgradePrice() const { return _upgradePrice; }
    // Read from the economy's configuration on every use.
    static bool ResupplyEnabled();
    // "1,250": thousands grouped.
    static std::string FormatPrice(int64_t price);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Inject();
    std::shared_ptr<const Meta::Shop::OfferVariantData> OfferFor(EAdsPlacementType type) const;

    EAdsPlacementType _upgradeType = EAdsPlacementType::None;
    int32_t _upgradePrice = 0;
    struct Services {
        kit::SignalBus* bus = nullptr;
        ::UpgradeController* upgrades = nullptr;
        Core::UIManager* ui = nullptr;
        kit::Disposable click;
        kit::Disposable purchased;
    };
    engine::Transient<Services> _services;
};

} // namespace Game::Menus
