/*
 * Sells one offer of ammunition and reports the outcome through the properties' OnCompleted.
 * OnCreated injects the services, looks the widgets up by name and subscribes to the two buttons;
 * OnOpening then fills them from the current properties. Paying is left to the purchase button:
 * this screen acts once that button says the purchase has completed, adds the rounds, and answers
 * true, while closing answers false. The _answered flag, reset by each opening, lets only the
 * first of these two outcomes through.
 */
#include "game/battle/hud/ammo/CoreAmmoPurchaseScreen.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/menus/common/PurchaseButtonCurrency.h"
#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/RewardsSprites.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/StringFormat.h"

namespace Game::Core::UI {

using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::Placement;

// The child names are a contract with OnCreated, which finds the widgets by the same strings.
// _priceText is nested inside the purchase button and is looked up from there, so renaming or
// moving a child means changing both places.
Lumarth::UIFramework::ScreenInfo CoreAmmoPurchaseScreen::RegisterTemplate(engine::Engine& engine) {
    engine.Prefabs().Register(TemplateName, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        root.AddComponent<CoreAmmoPurchaseScreen>();
        engine::UiFactory::CreateText("_nameText", rect, "");
        engine::UiFactory::CreateText("_countText", rect, "");
        engine::UiFactory::CreateImage("_torpedoImage", rect);
        engine::Button* close = engine::UiFactory::CreateButton("_closeButton", rect, "X");
        HudViews::Place(close->gameObject()->GetComponent<engine::RectTransform>(), {380.0f, 500.0f}, {120.0f, 120.0f});
        engine::Button* purchase = engine::UiFactory::CreateButton("_purchaseButton", rect);
        HudViews::Place(purchase->gameObject()->GetComponent<engine::RectTransform>(), {0.0f, -300.0f},
                        {500.0f, 160.0f});
        purchase->gameObject()->AddComponent<PurchaseButtonCurrency>();
        engine::UiFactory::CreateText("_priceText", purchase->transform(), "");
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(TemplateName);
    info.LoadOnDemand = true;
    return info;
}

// Both services are optional: the code using them checks for null, so without a mission manager
// the placement simply carries no level.
void CoreAmmoPurchaseScreen::Inject(kit::DiContainer& container) {
    _missionManager = container.TryResolve<::Game::MissionManager>();
    _dataManager = container.TryResolve<Data::DataManager>();
}

void CoreAmmoPurchaseScreen::OnCreated() {
    // Injection comes first because the inventory lookup at the end of this method needs
    // _dataManager.
    HudViews::InjectFromMission(*this, TemplateName);
    auto find = [this](const char* name) -> engine::GameObject* {
        engine::Transform* child = transform()->Find(name);
        return child ? child->gameObject() : nullptr;
    };
    if (engine::GameObject* o = find("_nameText")) {
        _nameText = o->GetComponent<engine::Text>();
    }
    if (engine::GameObject* o = find("_countText")) {
        _countText = o->GetComponent<engine::Text>();
    }
    if (engine::GameObject* o = find("_torpedoImage")) {
        _torpedoImage = o->GetComponent<engine::Image>();
    }
    if (engine::GameObject* o = find("_closeButton")) {
        _closeButton = o->GetComponent<engine::Button>();
    }
    if (engine::GameObject* o = find("_purchaseButton")) {
        _purchaseButton = o->GetComponent<PurchaseButtonCurrency>();
        // The template adds the currency component without linking it to its parts, so its button
        // and price text are connected here, before any opening sets a price.
        _purchaseButton->button = o->GetComponent<engine::Button>();
        if (engine::Transform* price = o->transform()->Find("_priceText")) {
            _purchaseButton->priceText = price->gameObject()->GetComponent<engine::Text>();
        }
    }
    if (_closeButton) {
        _subscriptions->Add(_closeButton->onClick.Subscribe([this] { OnCloseClicked(); }));
    }
    if (_purchaseButton) {
        _subscriptions->Add(
            _purchaseButton->PurchaseCompleted().Subscribe([this](kit::Unit) { OnPurchaseCompleted(); }));
    }
    if (_dataManager) {
        _ammoData = _dataManager->Find<Data::PlayerAmmoInventoryData>();
    }
}

void CoreAmmoPurchaseScreen::OnOpening() {
    // Reset before the early return, since the same screen can be opened again after an earlier
    // answer. Without properties or ammunition, the widgets keep what they showed.
    _answered = false;
    if (!Properties || Properties->Ammo == nullptr) {
        return;
    }
    Weapons::AmmoBlueprint& ammo = *Properties->Ammo;
    if (_nameText) {
        _nameText->SetText(LocaHelper::GetText(ammo.LocalizationKeys().ShortNameKey));
    }
    if (_countText) {
        _countText->SetText(kit::StringFormat::Format("x{0}", Properties->Amount));
    }
    // The picture comes with the ammunition's reward presentation; an
    // ammunition without one shows none.
    if (_torpedoImage) {
        if (const auto* rewardable = dynamic_cast<const Meta::Shop::IRewardable*>(&ammo)) {
            const std::string& name = rewardable->RewardsSprites().ShopSprite;
            // The screen owns this sprite and keeps it between openings. It is replaced only when
            // the name differs, and the old one is destroyed first so that sprites do not pile up.
            if (!_shopSprite || _shopSprite->name() != name) {
                if (_shopSprite) {
                    engine::Object::Destroy(_shopSprite.Get());
                }
                _shopSprite = engine::Object::Create<engine::Sprite>(name);
            }
            _torpedoImage->SetSprite(_shopSprite.Get());
        }
    }
    // Stays empty when there is no mission manager, no current config or no current chunk; the
    // placement is then built without a level.
    std::optional<Game::LevelIdentifier> level;
    if (_missionManager && _missionManager->CurrentMissionConfig) {
        if (auto chunk = _missionManager->CurrentMissionConfig->GetCurrentChunk()) {
            level = chunk->RuntimeConfig->LevelIdentifier;
        }
    }
    // Kept in a member because it is used twice: the purchase button gets it now, and the
    // inventory gets the same one when the rounds are added.
    _placement = AnalyticsPlacement(Placement::core_ammo_purchase, level);
    if (_purchaseButton) {
        // A completed purchase switches both buttons off, so each opening has to switch them on
        // again.
        _purchaseButton->SetInteractable(true);
        _purchaseButton->SetPrice(Properties->Price, Data::CurrencyType::UpgradePoints);
        _purchaseButton->SetPlacement(_placement);
    }
    if (_closeButton) {
        _closeButton->SetInteractable(true);
    }
}

void CoreAmmoPurchaseScreen::OnCloseClicked() {
    if (_answered) {
        return;
    }
    // Raised before anyone is told, so that a subscriber who triggers another click or close from
    // inside OnNext cannot cause a second answer.
    _answered = true;
    if (Properties) {
        Properties->OnCompleted.OnNext(false);
    }
    UI_Close();
}

// Runs after the button has reported the purchase, so no balance is checked here. A late report,
// after closing or after an earlier purchase, is dropped.
void CoreAmmoPurchaseScreen::OnPurchaseCompleted() {
    if (_answered || !Properties) {
        return;
    }
    // Both buttons off at once: the popup reports once.
    _answered = true;
    if (_purchaseButton) {
        _purchaseButton->SetInteractable(false);
    }
    if (_closeButton) {
        _closeButton->SetInteractable(false);
    }
    // The rounds are added before OnCompleted fires, so a subscriber reading the inventory on true
    // already sees them. An offer of 5 raises the stock by 5.
    if (_ammoData && Properties->Ammo) {
        _ammoData->AddToInventory(Properties->Ammo->Identifier(), Properties->Amount, _placement);
    }
    Properties->OnCompleted.OnNext(true);
    UI_Close();
}

} // namespace Game::Core::UI
