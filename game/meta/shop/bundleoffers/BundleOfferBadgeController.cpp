/*
 * Builds a row of offer badges and decides which of them, if one, is visible. Inject connects
 * clicks to the offer controller's popup and its state changes to InitializeBadges, which works
 * out the visibility anew on each run. Start calls Inject only when nobody did so before. _badges
 * must be filled before Inject, because badges added later get no click handler.
 */
#include "game/meta/shop/bundleoffers/BundleOfferBadgeController.h"

#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/store/PurchaseConfigDeserialized.h"
#include "game/data/config/sections/store/PurchaseConfigurationV3.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/VehicleData.h"
#include "game/menus/common/CountdownView.h"
#include "game/meta/shop/bundleoffers/BundleOfferBadge.h"
#include "game/meta/shop/bundleoffers/BundleOfferController.h"
#include "game/meta/shop/cards/ShopVehicleCard.h"
#include "game/meta/shop/types/VehicleReward.h"
#include "kit/di/DiContainer.h"
#include "kit/tasks/TaskGroup.h"

namespace Game::Meta::Shop {

BundleOfferBadgeController* BundleOfferBadgeController::Build(engine::RectTransform& parent) {
    engine::RectTransform* rect = engine::UiFactory::CreateRect(ObjectName, &parent);
    rect->SetSizeDelta(engine::Vector2(200.0f, 120.0f));
    auto* controller = rect->gameObject()->AddComponent<BundleOfferBadgeController>();
    static constexpr struct {
        BundleOfferType type;
        const char* name;
    } Badges[] = {{BundleOfferType::ThreeInOne, "_fleetOfferBadge"},
                  {BundleOfferType::Balao, "_balaoOfferBadge"},
                  {BundleOfferType::Supply, "_supplyOfferBadge"}};
    for (const auto& entry : Badges) {
        engine::Button* button = engine::UiFactory::CreateButton(entry.name, rect);
        button->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(200.0f, 120.0f));
        // The badge finds its button when it wakes, so it gets it first.
        engine::GameObject* object = button->gameObject();
        // An inactive object does not wake its components, so the fields below can be filled
        // before Awake reads _button.
        const bool wasActive = object->activeSelf();
        object->SetActive(false);
        auto* badge = object->AddComponent<BundleOfferBadge>();
        badge->OfferType = entry.type;
        badge->_button = button;
        engine::Text* timer = engine::UiFactory::CreateText("_timerText", button->transform(), "");
        timer->gameObject()->SetActive(false);
        badge->_timerText = timer;
        engine::Text* countdownText = engine::UiFactory::CreateText("_countdownView", button->transform(), "");
        auto* countdown = countdownText->gameObject()->AddComponent<Menus::CountdownView>();
        countdown->_text = countdownText;
        badge->_countdownView = countdown;
        // If the button was active, this wakes the badge, now with its type, button, text and
        // countdown set.
        object->SetActive(wasActive);
        controller->_badges.emplace_back(badge);
    }
    return controller;
}

void BundleOfferBadgeController::Inject(kit::DiContainer& container) {
    State& state = *_state;
    // A repeated Inject drops the former state subscription first; otherwise one offer change
    // would refresh the badges twice.
    state.subscriptions.clear();
    state.injected = true;
    state.offerController = container.TryResolve<BundleOfferController>();
    state.dataManager = container.TryResolve<Data::DataManager>();
    if (auto* config = container.TryResolve<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>()) {
        state.purchaseConfig = &config->Get<Pellan::PellanKeltaIntegration::Load::PurchaseConfigurationV3>();
    }
    for (const engine::Ref<BundleOfferBadge>& ref : _badges) {
        if (BundleOfferBadge* badge = ref.Get()) {
            // The offer controller is looked up at the click, so without one the click does
            // nothing.
            badge->OnClicked() += [this](const BundleOfferType& type) {
                if (BundleOfferController* offers = _state->offerController) {
                    offers->RunPopup(type);
                }
            };
        }
    }
    if (state.offerController) {
        state.subscriptions.push_back(state.offerController->OfferStateChanged.Subscribe([this] { InitializeBadges(); }));
    }
    // The offer may have become active before this subscription existed, so the first refresh
    // cannot wait for a signal.
    InitializeBadges();
}

void BundleOfferBadgeController::Start() {
    if (_state->injected) {
        return;
    }
    if (kit::DiContainer* meta = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Meta)) {
        Inject(*meta);
    }
}

// The subscribed callback captures this and must not outlive the component.
void BundleOfferBadgeController::OnDestroy() {
    _state->subscriptions.clear();
}

// Hides everything first, so that each early return below leaves no badge showing. An offer is
// shown only after it passed the checks for an active offer, a matching badge, a known product and
// a vehicle still to unlock.
void BundleOfferBadgeController::InitializeBadges() {
    for (const engine::Ref<BundleOfferBadge>& ref : _badges) {
        if (BundleOfferBadge* badge = ref.Get()) {
            badge->gameObject()->SetActive(false);
        }
    }
    gameObject()->SetActive(false);
    const State& state = *_state;
    const BundleOfferController::Offer* offer = nullptr;
    std::optional<kit::DateTime> expiresAt;
    // Asking can itself activate or replace an offer, which raises OfferStateChanged and runs this
    // method again inside the call. The outer run then continues with the refreshed offer and
    // shows the same badge.
    if (!state.offerController || !state.offerController->TryGetActiveOffer(offer, expiresAt)) {
        return;
    }
    BundleOfferBadge* badge = nullptr;
    for (const engine::Ref<BundleOfferBadge>& ref : _badges) {
        if (ref && ref->OfferType == offer->OfferType) {
            badge = ref.Get();
            break;
        }
    }
    const BundleOfferController::ProductPtr product = state.offerController->FindProduct(*offer);
    if (!badge || !product) {
        return;
    }
    const Data::VehicleData* vehicles = state.dataManager ? state.dataManager->Find<Data::VehicleData>() : nullptr;
    // The unlock check counts only for products with vehicle rewards and when vehicle data exists.
    // A bundle with the single vehicle "Gato" disappears once that is unlocked, while a pack
    // without vehicles stays visible.
    if (vehicles && !product->GetRewards<VehicleReward>().empty() &&
        ShopVehicleCard::AreAllProductVehiclesUnlocked(product.get(), *vehicles)) {
        return;
    }
    gameObject()->SetActive(true);
    badge->gameObject()->SetActive(true);
    badge->Initialize(product, expiresAt);
}

} // namespace Game::Meta::Shop
