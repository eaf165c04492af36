/*
 * Builds the popup's cards and continue button into a template and, at each opening, binds them to
 * the packs of the current offer. OnCreated looks up the purchase manager and the configuration,
 * OnOpening works from both, and OnClosing drops the button subscription OnOpening made. Products
 * are collected first and dealt to the cards by index afterwards, so an unknown id leaves no gap
 * in the row.
 */
#include "game/meta/shop/zeradov/ZeradovOfferScreenBase.h"

#include <memory>
#include "game/core/ui/UITransition.h"
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/config/sections/store/PurchaseConfigurationV3.h"
#include "game/meta/shop/cards/ShopSkipitCard.h"
#include "game/online/purchase/PKPurchaseManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Meta::Shop {
namespace {

constexpr int CardCount = 3;

engine::RectTransform* Place(engine::RectTransform* rect, engine::Vector2 position, engine::Vector2 size) {
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

} // namespace

void ZeradovOfferScreenBase::Fill(engine::GameObject& root, ZeradovOfferScreenBase& screen) {
    auto* rect = root.GetComponent<engine::RectTransform>();
    for (int i = 0; i < CardCount; ++i) {
        // With i = 0, 1, 2 the x positions are -320, 0 and 320; cards 300 wide then leave 20
        // between neighbours. Names count from 1, indices from 0.
        engine::RectTransform* cardRect = Place(engine::UiFactory::CreateRect("_skipitCard" + std::to_string(i + 1), rect),
                                                {-320.0f + 320.0f * static_cast<float>(i), 0.0f}, {300.0f, 420.0f});
        auto* card = cardRect->gameObject()->AddComponent<ShopSkipitCard>();
        card->_icon = engine::UiFactory::CreateImage("_icon", cardRect);
        card->_countText = engine::UiFactory::CreateText("_countText", cardRect, "");
        card->_nameText = engine::UiFactory::CreateText("_nameText", cardRect, "");
        engine::Button* buy = engine::UiFactory::CreateButton("_button", cardRect);
        Place(buy->gameObject()->GetComponent<engine::RectTransform>(), {0.0f, -150.0f}, {260.0f, 90.0f});
        card->_button = buy;
        card->_priceText = engine::UiFactory::CreateText("_priceText", buy->transform(), "");
        // The order of insertion matters: OnOpening gives product i to card i.
        screen._skipitCards.emplace_back(card);
    }
    engine::Button* next = engine::UiFactory::CreateButton("_continueButton", rect, "Continue");
    Place(next->gameObject()->GetComponent<engine::RectTransform>(), {0.0f, -420.0f}, {400.0f, 110.0f});
    screen._continueButton = next;
}

// Skips empty references as well as cards that OnOpening switched off.
size_t ZeradovOfferScreenBase::ShownCardCount() const {
    size_t shown = 0;
    for (const engine::Ref<ShopSkipitCard>& card : _skipitCards) {
        if (card && card->gameObject()->activeSelf()) {
            ++shown;
        }
    }
    return shown;
}

void ZeradovOfferScreenBase::OnCreated() {
    // Without a scene container both pointers stay null, and OnOpening then hides all cards.
    if (kit::DiContainer* scene = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Latest)) {
        _purchaseManager = scene->TryResolve<Online::PKPurchaseManager>();
        _config = scene->TryResolve<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>();
    }
}

void ZeradovOfferScreenBase::OnOpening() {
    if (engine::Button* next = _continueButton.Get()) {
        // Held until OnClosing; if it stayed, a second opening would add a second close handler to
        // the same button.
        _disposables->push_back(next->onClick.Subscribe([this] { UI_Close(); }));
    }
    std::vector<ShopCard::ProductPtr> products;
    if (Properties && _config) {
        const auto& store =
            _config->Get<Pellan::PellanKeltaIntegration::Load::PurchaseConfigurationV3>().GetDeserialized();
        for (const std::string& id : Properties->ProductIds) {
            if (ShopCard::ProductPtr product = store.GetByBundleId(id)) {
                products.push_back(std::move(product));
            }
        }
    }
    // Counts resolved products, not ids: four ids of which one is unknown give three products,
    // which fit three cards without a warning.
    if (products.size() > _skipitCards.size()) {
        kit::Log::Warning("ZeradovOfferScreen: the offer names " + std::to_string(products.size()) +
                          " packs, the popup has cards for " + std::to_string(_skipitCards.size()) +
                          "; the rest are left out");
    }
    for (size_t i = 0; i < _skipitCards.size(); ++i) {
        ShopSkipitCard* card = _skipitCards[i].Get();
        if (!card) {
            continue;
        }
        // Two products on three cards show cards 0 and 1 and hide card 2. Hiding is explicit, so a
        // card shown at an earlier opening doesn't linger.
        const bool shown = i < products.size() && _purchaseManager;
        card->gameObject()->SetActive(shown);
        if (!shown) {
            continue;
        }
        card->Initialize(*_purchaseManager, products[i]);
        // OnClosing leaves the click handlers in place, so the previous opening's handler is
        // removed here before a new one is added.
        card->Clicked().Clear();
        // A weak pointer keeps the card's handler from prolonging the life of the properties; a
        // click after they are gone does nothing.
        std::weak_ptr<ZeradovOfferScreenProperties> props = Properties;
        card->Clicked() += [props](ShopCard* const& clicked) {
            if (auto live = props.lock()) {
                live->OnCardClicked.SafeInvoke(dynamic_cast<ShopSkipitCard*>(clicked));
            }
        };
    }
}

void ZeradovOfferScreenBase::OnClosing() {
    _disposables->clear();
}

} // namespace Game::Meta::Shop
