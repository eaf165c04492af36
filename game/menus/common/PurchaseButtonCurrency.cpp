/*
 * Shows a price against the player's live balance and turns a press into a spend request on the
 * signal bus. Initialize looks up the project's services once, UseCurrency follows the balance of
 * one currency, and Refresh redraws the text from the stored price and balance. A press marks the
 * request as pending until OnSpendAnswered clears it and, on success, tells the listeners. The
 * callbacks hold the shared state weakly and check it before they touch the button.
 */
#include "game/menus/common/PurchaseButtonCurrency.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/economy/EconomyConfiguration.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/menus/common/TextHelper.h"
#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/IRewardableContainer.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "game/meta/shop/types/RewardsSprites.h"
#include "kit/core/Log.h"
#include "kit/dotnet/StringFormat.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core::UI {

using Meta::Shop::CurrencySpendRequestSignal;

// Creates the state on first use, so the setters and PurchaseCompleted work on a button that has
// not woken yet.
PurchaseButtonCurrency::State& PurchaseButtonCurrency::Live() {
    if (!*_state) {
        *_state = std::make_shared<State>();
    }
    return **_state;
}

void PurchaseButtonCurrency::Awake() {
    Initialize();
}

void PurchaseButtonCurrency::Initialize() {
    State& state = Live();
    if (state.initialized) {
        return;
    }
    // Set before the lookups, which therefore run once even if they find nothing. Only the bus and
    // the currency data get another try, in OnClick and UseCurrency; the rewardables and the
    // resupply setting don't.
    state.initialized = true;
    PKSceneContext::TryResolveUsingDi(SceneContextType::Project, state.bus);
    Meta::Shop::IRewardableContainer* rewardables = nullptr;
    PKSceneContext::TryResolveUsingDi(SceneContextType::Project, rewardables);
    state.rewardables = rewardables;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* config = nullptr;
    if (PKSceneContext::TryResolveUsingDi(SceneContextType::Project, config) && config) {
        try {
            state.resupplyEnabled =
                config->Get<Pellan::PellanKeltaIntegration::Load::EconomyConfiguration>().PointResupplyFlowEnabled;
        } catch (const std::exception&) {
            // Before the configuration has started: the section's default.
            state.resupplyEnabled = true;
        }
    }
    if (button) {
        state.click = button->onClick.Subscribe([this] { OnClick(); });
    }
    UseCurrency(Data::CurrencyType::UpgradePoints);
}

void PurchaseButtonCurrency::UseCurrency(Data::CurrencyType currency) {
    State& state = Live();
    _currency = currency;
    // The old currency's subscription must go first, or its changes would keep writing into the
    // balance now shown for the new one.
    state.balanceSubscription.Dispose();
    if (!state.currencyData) {
        Data::DataManager* data = nullptr;
        if (PKSceneContext::TryResolveUsingDi(SceneContextType::Project, data) && data) {
            state.currencyData = data->Find<Data::CurrencyData>();
        }
    }
    if (state.currencyData) {
        // The callback captures the button itself, which may be destroyed before the
        // subscription's last call. The weak state is checked first, so the button is used only
        // while it is alive.
        std::weak_ptr<State> weak = *_state;
        state.balanceSubscription =
            state.currencyData->GetReactiveAmount(currency).Subscribe([this, weak](int64_t balance) {
                if (auto live = weak.lock(); live && live->alive) {
                    live->balance = balance;
                    Refresh();
                }
            });
    } else {
        // With no currency data the balance counts as zero, so a price above zero gets the colour
        // for too little money.
        state.balance = 0;
        Refresh();
    }
    if (currencyImage && state.rewardables) {
        if (const Meta::Shop::IRewardable* rewardable =
                state.rewardables->GetByIdentifier(Meta::Shop::RewardIdentifier(currency))) {
            const std::string& name = rewardable->RewardsSprites().SharedSprite;
            // The button owns this sprite, so it makes a new one only when the name differs and
            // destroys the one it replaces.
            if (!_sprite || _sprite->name() != name) {
                if (_sprite) {
                    engine::Object::Destroy(_sprite.Get());
                }
                _sprite = engine::Object::Create<engine::Sprite>(name);
            }
            currencyImage->SetSprite(_sprite.Get());
        }
    }
}

void PurchaseButtonCurrency::SetPrice(int32_t price, Data::CurrencyType currency) {
    Initialize();
    // Stored before the currency changes, because a balance arriving from the new subscription
    // redraws at once and must be compared with the new price. If the currency stays the same, the
    // Refresh at the end is what shows the price.
    _price = price;
    if (currency != _currency) {
        UseCurrency(currency);
    }
    Refresh();
}

void PurchaseButtonCurrency::SetPlacement(Pellan::PellanKeltaIntegration::AnalyticsPlacement placement,
                                          std::optional<Meta::Shop::SpendEventContext> eventContext) {
    _placement = std::move(placement);
    _eventContext = std::move(eventContext);
}

void PurchaseButtonCurrency::SetOfferVariant(std::shared_ptr<const Meta::Shop::OfferVariantData> variant) {
    _offerVariant = std::move(variant);
}

void PurchaseButtonCurrency::Refresh() {
    if (!priceText) {
        return;
    }
    const int64_t balance = Live().balance;
    // A balance equal to the price is enough: at a price of 500, a balance of 499 gets
    // deactiveColor and 500 gets activeColor.
    priceText->SetColor(balance < _price ? deactiveColor : activeColor);
    // The order of the cases matters: a price of zero reads as free even in a currency that shows
    // its balance. Otherwise 3 keys against a price of 5 read "3 / 5", and useCurrencySymbol has
    // no effect on keys.
    if (_price == 0) {
        priceText->SetText(LocaHelper::GetText("game_FREE"));
    } else if (ShouldShowBalance(_currency)) {
        priceText->SetText(kit::StringFormat::Format("{0} / {1:N0}", balance, _price));
    } else if (useCurrencySymbol) {
        priceText->SetText(
            kit::StringFormat::Format("{0}{1:N0}", Menus::TextHelper::GetCurrencySprite(_currency), _price));
    } else {
        priceText->SetText(kit::StringFormat::Format("{0:N0}", _price));
    }
}

bool PurchaseButtonCurrency::Interactable() const {
    // The engine button's state wins when there is one; the stored flag answers only for a view
    // without a button.
    return button ? button->IsInteractable() : _interactable;
}

void PurchaseButtonCurrency::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (button) {
        button->SetInteractable(interactable);
    }
}

bool PurchaseButtonCurrency::IsRequestPending() const {
    // Checks the pointer instead of calling Live, which is not const and would create the state
    // just to say no.
    return *_state && (*_state)->pending;
}

kit::Subject<kit::Unit>& PurchaseButtonCurrency::PurchaseCompleted() {
    State& state = Live();
    if (!state.completed) {
        state.completed = std::make_unique<kit::Subject<kit::Unit>>();
    }
    return *state.completed;
}

void PurchaseButtonCurrency::OnClick() {
    Initialize();
    State& state = Live();
    if (!Interactable() || state.pending) {
        return;
    }
    if (!state.bus) {
        // Made before the project's services were there.
        PKSceneContext::TryResolveUsingDi(SceneContextType::Project, state.bus);
    }
    // Returns before the request is marked as pending, so a later press can try again.
    if (!state.bus || !state.bus->IsSignalDeclared<CurrencySpendRequestSignal>()) {
        kit::Log::Error("PurchaseButtonCurrency: no currency can be spent here; the press buys nothing");
        return;
    }
    std::weak_ptr<State> weak = *_state;
    CurrencySpendRequestSignal request(
        _currency, _price, _placement,
        [this, weak](bool success) {
            if (auto live = weak.lock(); live && live->alive) {
                OnSpendAnswered(success);
            }
        },
        _eventContext);
    request.UseResupply = state.resupplyEnabled;
    request.OfferVariant = _offerVariant;
    // Must be set before Fire: if the answer comes during that call, it clears the flag, and
    // setting it afterwards would leave the button ignoring every later press.
    state.pending = true;
    state.bus->Fire(request);
}

void PurchaseButtonCurrency::OnSpendAnswered(bool success) {
    // Cleared before the listeners run and on failure too, so the button can be pressed again
    // after a refused spend or from inside a completion handler.
    Live().pending = false;
    if (!success) {
        return;
    }
    PurchaseCompleted().OnNext(kit::Unit{});
    // Copied: a caller may set the next callback from inside this one.
    if (std::function<void()> done = OnPurchaseCompleted) {
        done();
    }
}

void PurchaseButtonCurrency::OnDestroy() {
    // The state may never have been created. Marking it dead covers callbacks that are still held
    // elsewhere, such as the answer to an open request, which disposing the two subscriptions
    // doesn't reach.
    if (*_state) {
        (*_state)->alive = false;
        (*_state)->click.Dispose();
        (*_state)->balanceSubscription.Dispose();
    }
    if (_sprite) {
        engine::Object::Destroy(_sprite.Get());
    }
}

} // namespace Game::Core::UI
