/*
 * Builds the supply popup's template and fills it from a product. RegisterTemplate creates the
 * widgets and stores them in the screen's references, which the other methods read back. OnCreated
 * connects the buy button, while Initialize writes what depends on the product: rewards, price,
 * countdown and flash. Every widget is checked before use, so one that is missing costs its own
 * part and the rest still fills in.
 */
#include "game/meta/shop/bundleoffers/SupplyOfferScreen.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/core/ui/UITransition.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/menus/common/ButtonMaskedFlasher.h"
#include "game/menus/common/CountdownView.h"
#include "game/meta/shop/bundleoffers/BundleOfferScreenTransition.h"
#include "game/meta/shop/rewardlists/HorizontalRewardListView.h"

namespace Game::Meta::Shop {

Lumarth::UIFramework::ScreenInfo SupplyOfferScreen::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        auto* screen = root.AddComponent<SupplyOfferScreen>();
        engine::Button* close = engine::UiFactory::CreateButton("_closeButton", rect, "X");
        close->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({400.0f, 700.0f});
        screen->_closeButton = close;
        engine::Button* buy = engine::UiFactory::CreateButton("_buyButton", rect, "");
        buy->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, -300.0f});
        screen->_buyButton = buy;
        screen->_priceText = engine::UiFactory::CreateText("_priceText", rect, "");
        engine::Text* timer = engine::UiFactory::CreateText("_countdownView", rect, "");
        screen->_countdownView = timer->gameObject()->AddComponent<Menus::CountdownView>();
        screen->_list = root.AddComponent<HorizontalRewardListView>();
        // The flasher is added before the transition, since the screen and the transition share
        // the same one.
        screen->_flasher = buy->gameObject()->AddComponent<Menus::ButtonMaskedFlasher>();
        BundleOfferScreenTransition::AddTo(*screen, buy, screen->_flasher.Get());
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

void SupplyOfferScreen::OnCreated() {
    BundleOfferScreen::OnCreated();
    // Subscribing here keeps Initialize free of click wiring, so filling the popup again adds no
    // second purchase handler.
    if (engine::Button* buy = _buyButton.Get()) {
        *_buy = buy->onClick.Subscribe([this] { OnBuyClicked(); });
    }
}

void SupplyOfferScreen::Initialize(ProductPtr product) {
    if (!product) {
        return;
    }
    if (HorizontalRewardListView* list = _list.Get()) {
        list->Initialize(product->AllRewards());
    }
    // The price needs the purchase manager; without it the text keeps what it had, which is empty
    // in a new popup.
    if (engine::Text* price = _priceText.Get(); price && _purchaseManager) {
        price->SetText(
            _purchaseManager->GetProductPriceText(product->BundleId, Core::LocaHelper::GetText("shop_buy")).GetText());
    }
    // The clock is set before the countdown starts, so that the count runs on device time from its
    // beginning. An offer with no ExpireTime starts no countdown.
    if (Menus::CountdownView* countdown = _countdownView.Get(); countdown && Properties && Properties->ExpireTime) {
        countdown->UseTimeProvider(_deviceClock);
        countdown->StartCountdown(*Properties->ExpireTime);
    }
    if (Menus::ButtonMaskedFlasher* flasher = _flasher.Get()) {
        flasher->PlayFlash();
    }
}

} // namespace Game::Meta::Shop
