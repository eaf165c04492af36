#include "game/core/ui/PurchaseButtonCurrency.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/util/StandInLog.h"

namespace Game::Core::UI {

void PurchaseButtonCurrency::Start() {
    if (button) {
        *_click = button->onClick.Subscribe([this] { OnClick(); });
    }
}

void PurchaseButtonCurrency::SetPrice(int32_t price, Data::CurrencyType currency) {
    _price = price;
    _currency = currency;
    if (priceText) {
        priceText->SetText(price == 0 ? "game_FREE" : std::to_string(price));
    }
}

kit::Subject<kit::Unit>& PurchaseButtonCurrency::PurchaseCompleted() {
    if (!*_completed) {
        *_completed = std::make_unique<kit::Subject<kit::Unit>>();
    }
    return **_completed;
}

void PurchaseButtonCurrency::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (button) {
        button->SetInteractable(enabled);
    }
}

void PurchaseButtonCurrency::OnClick() {
    if (!_enabled) {
        return;
    }
    if (!*_spender) {
        StandInLog::Once("PurchaseButtonCurrency",
                         "PurchaseButtonCurrency has no balance to spend from: nothing is bought");
        return;
    }
    StandInLog::Once("PurchaseButtonCurrency.Resupply",
                     "PurchaseButtonCurrency is a stand-in: a short balance buys nothing, no resupply is offered");
    if ((*_spender)(_currency, _price, _placement)) {
        PurchaseCompleted().OnNext(kit::Unit{});
    }
}

} // namespace Game::Core::UI
