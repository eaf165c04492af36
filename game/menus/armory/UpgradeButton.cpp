/*
 * Drives the buy button for one upgrade type along one of two routes, chosen by the resupply
 * setting. With it off, a click asks the upgrade controller for the upgrade directly, and the
 * button may turn into a video offer when points are short. With it on, the currency button
 * handles the payment and its completion adds the level. Show must run for a type before either
 * route buys, since it stores the type and price they use. Services are looked up on first need,
 * by Start or Show.
 */
#include "game/menus/armory/UpgradeButton.h"

#include "engine/device/Haptics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/battle/player/UpgradeController.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/economy/EconomyConfiguration.h"
#include "game/data/config/sections/upgrades/UpgradesConfigurationV2.h"
#include "game/menus/common/AdsButton.h"
#include "game/menus/common/PurchaseButtonCurrency.h"
#include "game/menus/armory/UpgradeStats.h"
#include "game/menus/main/MenuServices.h"
#include "game/menus/types/IArmoryUpgradePanel.h"
#include "game/meta/shop/types/OfferVariantData.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "game/online/analytics/types/Placement.h"
#include "kit/reflect/TypeOf.h"
#include "kit/signals/SignalBus.h"

namespace Game::Menus {

using Pellan::PellanKeltaIntegration::EAdsPlacementType;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
namespace Load = Pellan::PellanKeltaIntegration::Load;

bool UpgradeButton::ResupplyEnabled() {
    ConfigManager* config = ConfigManager::Instance();
    // Until the configuration has finished loading, the section's built-in default decides, so the
    // answer can change once loading ends.
    if (!config || !config->InitFinished()) {
        return Load::EconomyConfiguration{}.PointResupplyFlowEnabled;
    }
    return config->Get<Load::EconomyConfiguration>().PointResupplyFlowEnabled;
}

namespace {

bool UpgradeForRvEnabled() {
    ConfigManager* config = ConfigManager::Instance();
    if (!config || !config->InitFinished()) {
        return Load::UpgradesConfigurationV2{}.UpgradeForRvEnabled;
    }
    return config->Get<Load::UpgradesConfigurationV2>().UpgradeForRvEnabled;
}

} // namespace

std::string UpgradeButton::FormatPrice(int64_t price) {
    // The sign is set aside so that only digits are grouped. Left in, -123456 would count as seven
    // characters and come out as "-,123,456".
    const bool negative = price < 0;
    std::string digits = std::to_string(negative ? -price : price);
    // Commas go in from the right, so earlier insertions don't shift the positions still to come:
    // 1234567 has 7 digits, giving "1234,567" at 4 and "1,234,567" at 1. With three digits or
    // fewer the loop doesn't run.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<size_t>(at), ",");
    }
    return negative ? "-" + digits : digits;
}

void UpgradeButton::Inject() {
    _services->bus = FindMenuService<kit::SignalBus>();
    _services->upgrades = FindMenuService<::UpgradeController>();
    _services->ui = FindMenuService<Core::UIManager>();
}

void UpgradeButton::Start() {
    // The bus doubles as the mark that the services were looked up; Show tests it too, because it
    // may be called before Start.
    if (!_services->bus) {
        Inject();
    }
    if (!ResupplyEnabled()) {
        if (engine::Button* button = _button.Get()) {
            _services->click = button->onClick.Subscribe([this] { TryUpgrade(); });
        }
        if (Core::UI::PurchaseButtonCurrency* currency = _purchaseButton.Get()) {
            // The plain click route replaces the currency component, and the cleared reference
            // makes later checks skip it.
            engine::Object::Destroy(currency);
            _purchaseButton = nullptr;
        }
        return;
    }
    if (Core::UI::PurchaseButtonCurrency* currency = _purchaseButton.Get()) {
        // The level is added only when the currency button reports a completed purchase, not on
        // the click itself.
        _services->purchased = currency->PurchaseCompleted().Subscribe([this](kit::Unit) { AddUpgradeLevel(); });
    }
}

void UpgradeButton::OnDestroy() {
    _services->click.Dispose();
    _services->purchased.Dispose();
}

void UpgradeButton::TryUpgrade() {
    engine::Haptics::PlayPreset(engine::HapticPreset::LightImpact);
    if (_services->upgrades) {
        _services->upgrades->UpgradeAbility(_upgradeType, true);
    }
}

void UpgradeButton::AddUpgradeLevel() {
    engine::Haptics::PlayPreset(engine::HapticPreset::LightImpact);
    if (_services->upgrades) {
        // Hands over the price stored by the last Show, the same one that was put on the currency
        // button, instead of asking for it again.
        _services->upgrades->UpgradeAddLevel(_upgradeType, _upgradePrice, 1, {}, true);
    }
}

std::shared_ptr<const Meta::Shop::OfferVariantData> UpgradeButton::OfferFor(EAdsPlacementType type) const {
    // The resupply screen shows the level as its stat row does: title and icon.
    std::string name;
    std::string sprite;
    IArmoryUpgradePanel* panel = nullptr;
    // Title and icon come from the open armory panel. If the panel, its stats or the row for this
    // type is not there, both strings stay empty and the offer is still made.
    if (Core::UIManager* ui = _services->ui; ui && ui->TryGetScreen<IArmoryUpgradePanel>(panel)) {
        UpgradeStats* stats = panel ? panel->CurrentStatsContainer() : nullptr;
        if (const UpgradeStat* row = stats ? stats->GetStat(type) : nullptr) {
            name = row->Title();
            if (const engine::Sprite* icon = row->Icon()) {
                sprite = icon->name();
            }
        }
    }
    return std::make_shared<Meta::Shop::UpgradeVariantData>(type, std::move(name), std::move(sprite));
}

void UpgradeButton::Show(EAdsPlacementType type) {
    if (!_services->bus) {
        Inject();
    }
    if (!_services->upgrades) {
        return;
    }
    const int32_t price = _services->upgrades->GetUpgradePrice(type);
    _upgradePrice = price;
    // Kept before the type is overwritten, so that the video offer below can tell a new selection
    // from a refresh of the same one.
    const EAdsPlacementType previous = _upgradeType;
    _upgradeType = type;
    const bool max = _services->upgrades->IsUpgradeMaxLevel(type);
    Core::UI::AdsButton* ads = _adsButton.Get();
    engine::CanvasGroup* available = _isAvailable.Get();

    if (ResupplyEnabled()) {
        if (ads) {
            ads->gameObject()->SetActive(false);
        }
        if (Core::UI::PurchaseButtonCurrency* currency = _purchaseButton.Get()) {
            // Only the maximum level disables the button here. A short balance leaves it active,
            // since the currency button deals with that case.
            currency->SetInteractable(!max);
            currency->SetPrice(price, Data::CurrencyType::UpgradePoints);
            currency->SetPlacement(Pellan::PellanKeltaIntegration::AnalyticsPlacement(
                Pellan::PellanKeltaIntegration::Placement::upgrade, std::nullopt,
                kit::EnumOf<EAdsPlacementType>().ToText(static_cast<uint64_t>(type))));
            currency->SetOfferVariant(OfferFor(type));
        }
        if (available) {
            available->SetAlpha(max ? 0.5f : 1.0f);
        }
        return;
    }

    if (ads) {
        ads->SetRewardType(type);
    }
    engine::Text* priceLabel = _priceLabel.Get();
    if (priceLabel) {
        priceLabel->SetText(FormatPrice(price));
    }
    const int64_t points = _services->upgrades->PointsCountAll();
    // A video is offered only when points fall short, the type can still grow and the
    // configuration allows it. With 300 points and a price of 500 that gives the orange button and
    // the short-of-points colour; with exactly 500 points it is an ordinary purchase.
    const bool offerVideo = points < price && !max && UpgradeForRvEnabled();
    if (ads) {
        // Read before SetActive changes it. OnDisplay is then called when the offer appears or
        // moves to another type, but not when the same visible offer is refreshed.
        const bool shownBefore = ads->isActiveAndEnabled();
        if (offerVideo && (previous != type || !shownBefore)) {
            ads->OnDisplay();
        }
        ads->gameObject()->SetActive(offerVideo);
    }
    if (priceLabel) {
        priceLabel->SetColor(offerVideo ? _priceColorNotEnought : _priceColorDefault);
    }
    // Covers both ways to get the level. With 300 points, a price of 500 and no video, the button
    // is disabled and faded to half, while the price keeps its default colour.
    const bool interactable = offerVideo || (points >= price && !max);
    if (engine::Button* button = _button.Get()) {
        button->SetInteractable(interactable);
    }
    if (engine::Image* background = _buttonImg.Get()) {
        background->SetSprite(offerVideo ? _orangeButtonSprite.Get() : _blueButtonSprite.Get());
    }
    if (available) {
        available->SetAlpha(interactable ? 1.0f : 0.5f);
    }
}

} // namespace Game::Menus
