/*
 * Builds the fleet popup's template and ties its vehicle card to the purchase flow.
 * RegisterTemplate hands the prefab registry a builder and returns the screen info that refers to
 * the result. On a live screen OnCreated looks up the player data, Initialize fills the card and
 * routes its click to OnBuyClicked, and OnOpened uses the player data to decide whether the popup
 * may stay.
 */
#include "game/meta/shop/bundleoffers/FleetOfferScreen.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/core/ui/UITransition.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/VehicleData.h"
#include "game/menus/common/ButtonMaskedFlasher.h"
#include "game/meta/shop/bundleoffers/BundleOfferScreenTransition.h"
#include "game/meta/shop/cards/ShopVehicleCard.h"
#include "kit/core/Log.h"

namespace Game::Meta::Shop {

Lumarth::UIFramework::ScreenInfo FleetOfferScreen::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        auto* screen = root.AddComponent<FleetOfferScreen>();
        engine::Button* close = engine::UiFactory::CreateButton("_closeButton", rect, "X");
        close->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({400.0f, 700.0f});
        screen->_closeButton = close;
        // One button plays three parts: it carries the vehicle card, is that card's own _button,
        // and is handed to the transition as the purchase button.
        engine::Button* card = engine::UiFactory::CreateButton("_vehicleCard", rect, "");
        auto* vehicleCard = card->gameObject()->AddComponent<ShopVehicleCard>();
        vehicleCard->_button = card;
        screen->_vehicleCard = vehicleCard;
        BundleOfferScreenTransition::AddTo(*screen, card, card->gameObject()->AddComponent<Menus::ButtonMaskedFlasher>());
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

void FleetOfferScreen::OnCreated() {
    BundleOfferScreen::OnCreated();
    // Without a scene container _dataManager stays null, and OnOpened then skips its ownership
    // check.
    if (kit::DiContainer* scene = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Latest)) {
        _dataManager = scene->TryResolve<Data::DataManager>();
    }
}

void FleetOfferScreen::Initialize(ProductPtr product) {
    ShopVehicleCard* card = _vehicleCard.Get();
    if (!card || !_purchaseManager || !product) {
        return;
    }
    card->Initialize(*_purchaseManager, product);
    // Clicked outlives a single Initialize, so old handlers go first; otherwise a second call
    // would make one click buy twice.
    card->Clicked().Clear();
    card->Clicked() += [this](ShopCard* const&) { OnBuyClicked(); };
    card->UpdateState();
}

void FleetOfferScreen::OnOpened() {
    const Data::VehicleData* vehicles = _dataManager ? _dataManager->Find<Data::VehicleData>() : nullptr;
    if (vehicles && Properties && ShopVehicleCard::AreAllProductVehiclesUnlocked(Properties->Product.get(), *vehicles)) {
        kit::Log::Warning("Flow error: Fleet offer was shown when all fleet vehicles are unlocked");
        CloseSelf();
    }
}

} // namespace Game::Meta::Shop
