/*
 * Shows the time left of one offer, or a fixed availability text when it has no expiry, and passes
 * its button's clicks on with the offer type. Awake hooks the button once, so _button must be set
 * before the component wakes.
 */
#include "game/meta/shop/bundleoffers/BundleOfferBadge.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/menus/common/CountdownView.h"

namespace Game::Meta::Shop {

// Created on first use, so listeners may subscribe before Awake has run and a click without
// listeners still has an event to invoke.
Core::ObservableEvent<BundleOfferType>& BundleOfferBadge::OnClicked() {
    if (!_state->clicked) {
        _state->clicked = std::make_unique<Core::ObservableEvent<BundleOfferType>>();
    }
    return *_state->clicked;
}

void BundleOfferBadge::Awake() {
    if (engine::Button* button = _button.Get()) {
        // OfferType is read at the click, so a type set after Awake still counts.
        _state->click = button->onClick.Subscribe([this] { OnClicked().SafeInvoke(OfferType); });
    }
}

void BundleOfferBadge::OnDestroy() {
    _state->click.Dispose();
}

void BundleOfferBadge::Initialize(const std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig>&,
                                  std::optional<kit::DateTime> expiresAt) {
    SetTimer(expiresAt);
}

void BundleOfferBadge::SetTimer(std::optional<kit::DateTime> expiresAt) {
    Menus::CountdownView* countdown = _countdownView.Get();
    if (countdown) {
        countdown->gameObject()->SetActive(expiresAt.has_value());
    }
    if (expiresAt) {
        if (countdown) {
            countdown->UseTimeProvider(_deviceClock);
            countdown->StartCountdown(*expiresAt);
        }
        return;
    }
    if (engine::Text* text = _timerText.Get()) {
        text->gameObject()->SetActive(true);
        text->SetText(Core::LocaHelper::GetText(AvailableKey, 2));
    }
}

} // namespace Game::Meta::Shop
