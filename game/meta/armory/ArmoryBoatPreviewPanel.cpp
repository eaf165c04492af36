/*
 * Shows the armory's offer for one vehicle and starts its purchase, either for upgrade points or
 * through the store. Opening the panel, and each preview swap while it is open, runs
 * InitializeFor, which looks up the blueprint and configuration, picks the areas to show and fills
 * in product, rewards and price. The product and the filtered rewards it stores are what the two
 * purchase handlers use later. Closing asks for the player's own vehicle again if a locked one is
 * on display. RegisterTemplate builds the object tree in code and connects the fields that the
 * rest relies on.
 */
#include "game/meta/armory/ArmoryBoatPreviewPanel.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/ui/UITransition.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/player/types/VehicleBlueprintContainer.h"
#include "game/core/flow/MetaSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/services/loca/UnlockTexts.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/progression/FeaturesUnlockConfiguration.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/config/sections/store/PurchaseConfigurationV3.h"
#include "game/data/config/sections/vehicles/VehicleConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/VehicleData.h"
#include "game/menus/armory/UpgradeButton.h"
#include "game/menus/common/PurchaseButtonCurrency.h"
#include "game/menus/common/TextHelper.h"
#include "game/menus/main/MenuServices.h"
#include "game/menus/scene/MenuVehicleManager.h"
#include "game/meta/shop/rewardlists/BundleRewardListView.h"
#include "game/meta/shop/rewardlists/BundleRewardListViewItem.h"
#include "game/meta/shop/types/IRewardManager.h"
#include "game/meta/shop/types/OfferVariantData.h"
#include "game/meta/shop/types/OtherReward.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "game/meta/shop/types/VehicleReward.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "game/online/analytics/types/Placement.h"
#include "game/online/purchase/PKPurchaseManager.h"
#include "game/online/purchase/types/PurchasePlacement.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Task.h"

namespace Game::Meta::Armory {

using Core::MetaSignals;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
namespace Load = Pellan::PellanKeltaIntegration::Load;

namespace {

// An area missing from the template is passed over, as is a missing label in SetText below.
void Show(engine::GameObject* area, bool shown) {
    if (area) {
        area->SetActive(shown);
    }
}

void SetText(engine::Text* label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

// The configuration only once it has finished loading; callers get null both when there is no
// manager and when it is not ready.
ConfigManager* StartedConfig() {
    ConfigManager* config = ConfigManager::Instance();
    return config && config->InitFinished() ? config : nullptr;
}

// Shared by the points button and the granting of rewards, so both report the same placement for a
// vehicle.
Pellan::PellanKeltaIntegration::AnalyticsPlacement ArmoryPlacement(const std::string& id) {
    return Pellan::PellanKeltaIntegration::AnalyticsPlacement(Pellan::PellanKeltaIntegration::Placement::armory,
                                                              std::nullopt, id);
}

} // namespace

// Looks the services up once. Any of them may be absent, so each use checks for null. The button
// subscriptions made here last until OnDestroyed, while the swap subscription lasts only from
// opening to closing.
void ArmoryBoatPreviewPanel::OnCreated() {
    Services& services = *_services;
    services.bus = Menus::FindMenuService<kit::SignalBus>();
    services.menuVehicleManager = Menus::FindMenuService<Menus::MenuVehicleManager>();
    services.data = Menus::FindMenuService<Data::DataManager>();
    services.purchases = Menus::FindMenuService<Online::PKPurchaseManager>();
    services.rewards = Menus::FindMenuService<Shop::IRewardManager>();
    if (engine::Button* iap = _iapButton.Get()) {
        services.iapClick = iap->onClick.Subscribe([this] { IapButtonTapped(); });
    }
    if (Core::UI::PurchaseButtonCurrency* points = _purchaseButton.Get()) {
        services.pointsPurchased = points->PurchaseCompleted().Subscribe([this](kit::Unit) { OnPointsPurchaseCompleted(); });
    }
}

// All three callbacks capture `this`, so none may remain once the panel is gone. The swap
// subscription is included for a panel destroyed without having been closed.
void ArmoryBoatPreviewPanel::OnDestroyed() {
    _services->iapClick.Dispose();
    _services->pointsPurchased.Dispose();
    _services->swapped.Dispose();
}

// Without properties the vehicle id is empty.
void ArmoryBoatPreviewPanel::OnOpening() {
    InitializeFor(Properties ? Properties->VehicleId : std::string());
    if (kit::SignalBus* bus = _services->bus) {
        _services->swapped = bus->Subscribe<MetaSignals::VehicleSwappedSignal>(
            [this](const MetaSignals::VehicleSwappedSignal& signal) {
                // Browsing in the armory arrives as preview swaps; a real swap leaves the panel's
                // contents as they are.
                if (signal.IsPreview) {
                    InitializeFor(signal.VehicleId);
                }
            });
    }
}

void ArmoryBoatPreviewPanel::OnClosing() {
    Services& services = *_services;
    // Comes before the request below, so that the swap it causes no longer redraws a closing
    // panel.
    services.swapped.Dispose();
    const auto* vehicles = services.data ? services.data->Find<Data::VehicleData>() : nullptr;
    if (!services.menuVehicleManager || !vehicles || !services.bus) {
        return;
    }
    // The armory closing on a locked vehicle: the player's own comes back.
    if (!vehicles->IsUnlocked(services.menuVehicleManager->DisplayedVehicleId()) && vehicles->SelectedVehicleId) {
        // With Alpha selected and a locked Bravo on display, this asks for Alpha. An unlocked
        // vehicle on display stays, and so does a locked one when nothing is selected.
        services.bus->Fire(MetaSignals::SwapVehicleRequestSignal(*vehicles->SelectedVehicleId));
    }
}

// True while the menu's manager counts the vehicle as accessible and the player data does not yet
// mark it as accessed. Missing player data counts as not accessed; a missing manager gives false.
bool ArmoryBoatPreviewPanel::IsAccessable(const std::string& id) const {
    const Services& services = *_services;
    const auto* vehicles = services.data ? services.data->Find<Data::VehicleData>() : nullptr;
    return services.menuVehicleManager && services.menuVehicleManager->IsAccessable(id) &&
           !(vehicles && vehicles->IsAccessed(id));
}

// Runs again for each vehicle previewed, so every value it shows has to be set anew. Blueprint and
// configuration are checked before anything on screen changes; the product and the points price
// come last, as only a vehicle on sale needs them.
void ArmoryBoatPreviewPanel::InitializeFor(const std::string& id) {
    _currentId = id;
    const bool accessible = IsAccessable(id);
    std::shared_ptr<Player::PlayerVehicleBlueprint> blueprint;
    const std::shared_ptr<Player::VehicleBlueprintContainer> blueprints = Player::VehicleBlueprintContainer::GetInstance();
    if (!blueprints || !blueprints->TryGetSubmarineBp(id, blueprint) || !blueprint) {
        kit::Log::Error("Could not find blueprint for " + id);
        return;
    }
    ConfigManager* config = StartedConfig();
    const Load::VehicleConfigurationData* configuration = nullptr;
    if (!config || !config->Get<Load::VehicleConfiguration>().GetDeserialized().TryGetConfigData(id, configuration) ||
        !configuration) {
        kit::Log::Error("Could not find config for " + id);
        return;
    }
    SetText(_title.Get(), Core::LocaHelper::GetText(blueprint->RewardCardNameLocKey()));
    SetText(_description.Get(), Core::LocaHelper::GetText(blueprint->DescriptionLocKey()));

    // Whether this vehicle may be bought with points yet; it decides between the points button and
    // the text telling how to unlock it.
    const bool pointsOpen = config->Get<Load::FeaturesUnlockConfiguration>().IsUnlocked(
        Load::FeatureType::PurchaseVehicleWithPoints, id, true);
    if (!pointsOpen) {
        UpdateUnlockableState(id, *configuration);
    }
    // An accessible vehicle shows the unlockable area alone. Any other shows the store area
    // together with one of the two points areas: the purchase area when points are open, the
    // locked one when they are not.
    Show(_purchaseWithCoinsLockedArea.Get(), !accessible && !pointsOpen);
    Show(_purchaseArea.Get(), !accessible && pointsOpen);
    Show(_iapArea.Get(), !accessible);
    Show(_unlockableArea.Get(), accessible);
    // Neither purchase area is on show in this case, so no product or price is looked up.
    if (accessible) {
        return;
    }

    // Kept in the field because the store button's handler buys whatever product is stored here.
    _product = GetProduct(_currentId);
    if (!_product) {
        kit::Log::Error("Could not find product for " + id);
        return;
    }
    if (Online::PKPurchaseManager* purchases = _services->purchases) {
        SetText(_iapPriceText.Get(),
                purchases->GetProductPriceText(_product->BundleId, Core::LocaHelper::GetText("shop_buy")).GetText());
    }
    const std::vector<Shop::AdditionalReward>& additional = blueprint->AdditionalRewards();
    if (Shop::BundleRewardListView* list = _iapRewardList.Get()) {
        list->Initialize(_product->AllRewards(), &additional);
    }
    // Emptied first, or the rewards of vehicles previewed earlier would pile up. The store list
    // above shows all of the product's rewards, but a purchase with points brings only its vehicle
    // and OtherReward entries.
    _pointRewards.clear();
    for (const auto& reward : _product->AllRewards()) {
        if (std::dynamic_pointer_cast<Shop::VehicleReward>(reward) || std::dynamic_pointer_cast<Shop::OtherReward>(reward)) {
            _pointRewards.push_back(reward);
        }
    }
    // A single reward is the vehicle itself, which needs no list. A vehicle plus one OtherReward
    // makes two and shows it, as does any additional reward of the blueprint.
    const bool showList = !additional.empty() || _pointRewards.size() > 1;
    if (Shop::BundleRewardListView* list = _pointRewardList.Get()) {
        list->gameObject()->SetActive(showList);
    }
    if (engine::VerticalLayoutGroup* layout = _pointRewardListLayout.Get()) {
        // Changes a copy of the padding and writes it back, so the other three sides keep their
        // values.
        engine::RectOffset padding = layout->padding();
        padding.top = showList ? ListTopInset : NoListTopInset;
        layout->SetPadding(padding);
    }
    if (showList) {
        for (Shop::BundleRewardListView* list : {_pointRewardList.Get(), _unlockableRewardList.Get()}) {
            if (list) {
                list->Initialize(_pointRewards, &additional);
            }
        }
    }
    const int32_t price = configuration->PointsPrice;
    // A price below 1 means the vehicle is not sold for points, so the area that may have been
    // switched on above is hidden again. A price of 0 hides it, a price of 1 keeps it.
    if (price < 1) {
        Show(_purchaseArea.Get(), false);
        return;
    }
    if (Core::UI::PurchaseButtonCurrency* points = _purchaseButton.Get()) {
        points->SetPrice(price, Data::CurrencyType::UpgradePoints);
        points->SetPlacement(ArmoryPlacement(id));
        // The offer consists of one copy of the vehicle and the filtered rewards, the same ones
        // that are granted once the purchase completes.
        points->SetOfferVariant(std::make_shared<Shop::VehicleVariantData>(
            std::make_shared<Shop::VehicleReward>(_currentId, 1), _pointRewards));
    }
}

// Fills the locked points area with the price, written as the currency's sprite followed by the
// number, and with the condition that opens the purchase. When several unlock conditions are
// configured, only the first is described.
void ArmoryBoatPreviewPanel::UpdateUnlockableState(const std::string& id,
                                                   const Load::VehicleConfigurationData& configuration) {
    SetText(_lockedPrice.Get(), Core::LocaHelper::GetText("purchase_vehicle_with_coins_price",
                                                          Menus::TextHelper::GetCurrencySprite(Data::CurrencyType::UpgradePoints) +
                                                              Menus::UpgradeButton::FormatPrice(configuration.PointsPrice)));
    ConfigManager* config = StartedConfig();
    const std::vector<Load::UnlockConfiguration>* unlocks =
        config ? config->Get<Load::FeaturesUnlockConfiguration>().GetUnlocks(Load::FeatureType::PurchaseVehicleWithPoints, id)
               : nullptr;
    if (unlocks && !unlocks->empty()) {
        SetText(_unlockDescription.Get(), Core::UnlockTexts::GetMainMenuUnlockLocalized(unlocks->front()));
        return;
    }
    kit::Log::Warning("How it is locked?");
    // Clears the label, so that the condition of a vehicle previewed before does not stay on
    // screen.
    SetText(_unlockDescription.Get(), "");
}

// Takes the first product, in the store's order, that contains the vehicle and has exactly one
// vehicle reward. A bundle of two vehicles is passed over even if it comes first. Null when
// nothing fits or the configuration is not ready.
ArmoryBoatPreviewPanel::ProductPtr ArmoryBoatPreviewPanel::GetProduct(const std::string& id) {
    ConfigManager* config = StartedConfig();
    if (!config) {
        return nullptr;
    }
    const auto& store = config->Get<Load::PurchaseConfigurationV3>().GetDeserialized();
    for (const ProductPtr& product : store.GetProductsContaining(Shop::RewardIdentifier(Shop::RewardType::Submarine, id))) {
        if (product && product->GetRewards<Shop::VehicleReward>().size() == 1) {
            return product;
        }
    }
    return nullptr;
}

// Runs when the points button reports a completed purchase, and hands the rewards chosen in
// InitializeFor to the reward manager.
void ArmoryBoatPreviewPanel::OnPointsPurchaseCompleted() {
    if (Shop::IRewardManager* rewards = _services->rewards) {
        // Forget means the grant is not awaited: the panel closes below while the grant may still
        // be running.
        rewards->SaveRewardsWithCardView(_pointRewards, ArmoryPlacement(_currentId), true, true, true).Forget();
    } else {
        kit::Log::Error("ArmoryBoatPreviewPanel: no reward manager to grant " + _currentId);
    }
    UI_Close();
}

// Does nothing until InitializeFor has found a product. It only starts the purchase: unlike the
// points handler, it neither grants rewards nor closes the panel.
void ArmoryBoatPreviewPanel::IapButtonTapped() {
    Online::PKPurchaseManager* purchases = _services->purchases;
    if (!purchases || !_product) {
        return;
    }
    purchases->Purchase(_product, Online::PurchasePlacement(Online::PurchaseRequestSource::Armory, ""));
}

namespace {

// Makes a list holding one item, with the item's image and text already connected, since there is
// no editor-made prefab to supply them.
Shop::BundleRewardListView* MakeRewardList(const char* name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::UiFactory::CreateRect(name, parent);
    rect->SetSizeDelta(engine::Vector2(600.0f, 120.0f));
    auto* list = rect->gameObject()->AddComponent<Shop::BundleRewardListView>();
    engine::RectTransform* itemRect = engine::UiFactory::CreateRect("_item", rect);
    auto* item = itemRect->gameObject()->AddComponent<Shop::BundleRewardListViewItem>();
    item->_image = engine::UiFactory::CreateImage("_image", itemRect);
    item->_text = engine::UiFactory::CreateText("_text", itemRect, "");
    list->_items.emplace_back(item);
    return list;
}

engine::RectTransform* Area(const char* name, engine::Transform* parent, engine::Vector2 at) {
    engine::RectTransform* rect = engine::UiFactory::CreateRect(name, parent);
    rect->SetSizeDelta(engine::Vector2(700.0f, 300.0f));
    rect->SetAnchoredPosition(at);
    return rect;
}

} // namespace

// Registers the builder under the template name first, as the lookup at the end needs that entry.
// The field names given to the objects match the members they are assigned to.
Lumarth::UIFramework::ScreenInfo ArmoryBoatPreviewPanel::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        // Anchors from 0 to 1 with no extra size stretch the panel over its whole parent.
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        auto* panel = root.AddComponent<ArmoryBoatPreviewPanel>();
        panel->_title = engine::UiFactory::CreateText("_title", rect, "");
        panel->_description = engine::UiFactory::CreateText("_description", rect, "");

        engine::RectTransform* iap = Area("_iapArea", rect, engine::Vector2(0.0f, -350.0f));
        engine::Button* store = engine::UiFactory::CreateButton("_iapButton", iap, "");
        store->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(300.0f, 120.0f));
        panel->_iapButton = store;
        panel->_iapPriceText = engine::UiFactory::CreateText("_iapPriceText", store->transform(), "");
        panel->_iapRewardList = MakeRewardList("_iapRewardList", iap);

        engine::RectTransform* points = Area("_purchaseArea", rect, engine::Vector2(0.0f, -700.0f));
        points->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        panel->_pointRewardListLayout = points->GetComponent<engine::VerticalLayoutGroup>();
        panel->_pointRewardList = MakeRewardList("_pointRewardList", points);
        engine::Button* buy = engine::UiFactory::CreateButton("_purchaseButton", points, "");
        buy->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(300.0f, 120.0f));
        auto* currency = buy->gameObject()->AddComponent<Core::UI::PurchaseButtonCurrency>();
        // The currency button component gets its button and price label by hand here, before the
        // panel's OnCreated code can use it through `_purchaseButton`.
        currency->button = buy;
        currency->priceText = engine::UiFactory::CreateText("_price", buy->transform(), "");
        panel->_purchaseButton = currency;

        // Lies at the same position as the purchase area; InitializeFor never shows the two
        // together.
        engine::RectTransform* locked = Area("_purchaseWithCoinsLockedArea", rect, engine::Vector2(0.0f, -700.0f));
        panel->_lockedPrice = engine::UiFactory::CreateText("_lockedPrice", locked, "");
        panel->_unlockDescription = engine::UiFactory::CreateText("_unlockDescription", locked, "");

        engine::RectTransform* unlockable = Area("_unlockableArea", rect, engine::Vector2(0.0f, -500.0f));
        panel->_unlockableRewardList = MakeRewardList("_unlockableRewardList", unlockable);

        // The areas are kept as game objects, since Show switches each one on or off with
        // everything below it.
        panel->_iapArea = iap->gameObject();
        panel->_purchaseArea = points->gameObject();
        panel->_purchaseWithCoinsLockedArea = locked->gameObject();
        panel->_unlockableArea = unlockable->gameObject();
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Meta::Armory
