/*
 * Turns a press on an offer card into rewards and a step along the chain. Inject and SetConfig
 * have to come before Open, which builds the screen from the saved offer state and gives it a
 * callback into OnPurchaseButtonClicked. An accepted press runs ClaimCard and then Claim, whose
 * free and store paths meet again in ProcessSuccessfulPurchase; MoveToNextCard or EndChain follows
 * from there. The coroutines share _screen and _cards, which a later Open replaces and whose
 * references can become empty, so both are looked at afresh after a wait.
 */
#include "game/meta/shop/infiniteoffer/InfiniteOfferScreenController.h"

#include <optional>
#include <string>
#include <utility>

#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/services/TimedEventScheduler.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/events/EventsConfig.h"
#include "game/data/config/sections/offers/IInfiniteOfferConfig.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/config/sections/store/PurchaseConfigDeserialized.h"
#include "game/data/config/sections/store/PurchaseConfigurationV3.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/InfiniteOffersDataContainer.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferAnalytics.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferScreenFactory.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersDebugUtils.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersScreenBase.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersSignals.h"
#include "game/meta/shop/infiniteoffer/cards/InfiniteOfferCardBase.h"
#include "game/meta/shop/types/IRewardManager.h"
#include "game/meta/shop/types/RewardData.h"
#include "game/meta/shop/types/RewardType.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "game/online/purchase/PKPurchaseManager.h"
#include "game/online/purchase/types/PurchaseResultSignal.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskCompletionSource.h"
#include "kit/tasks/TaskGroup.h"

namespace Game::Shop {

namespace {

using Meta::Shop::CardState;
using Meta::Shop::InfiniteOfferCardBase;
using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::Placement;
using Pellan::PellanKeltaIntegration::Load::InfiniteOfferPriceType;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

void ScreenLog(const std::string& message, bool isError = false) { InfiniteOffersDebugUtils::Log(message, isError); }

// One currency is enough to answer true, even in a mixed list: a currency together with ammo
// counts as currency, so GrantFreeRewards shows no cards for either. Null entries are skipped, and
// an empty list gives false.
bool HoldsCurrency(const InfiniteOfferScreenController::RewardList& rewards) {
    for (const auto& reward : rewards) {
        if (reward && reward->RewardType() == Meta::Shop::RewardType::Currency) {
            return true;
        }
    }
    return false;
}

} // namespace

// Wraps Claim so that _claiming is cleared by a destructor: that covers each early co_return, an
// exception and the destruction of a suspended coroutine. The guard holds a reference into the
// controller, so the controller has to outlive this coroutine's frame.
kit::Task<> ClaimCard(InfiniteOfferScreenController& controller, int32_t place) {
    // Whatever way the claim ends, the next card's press is taken again.
    struct Release {
        bool& claiming;
        ~Release() { claiming = false; }
    } release{controller._claiming};
    co_await controller.Claim(place);
}

InfiniteOfferScreenController::InfiniteOfferScreenController() : _tasks(std::make_unique<kit::TaskGroup>()) {}
InfiniteOfferScreenController::~InfiniteOfferScreenController() = default;

// The bus and the factory are used without a null check, hence Resolve. The services taken with
// TryResolve may be null, and their uses check for that; a new use has to do the same.
void InfiniteOfferScreenController::Inject(kit::DiContainer& container) {
    _dataManager = container.TryResolve<Data::DataManager>();
    _rewards = container.TryResolve<Meta::Shop::IRewardManager>();
    _purchases = container.TryResolve<Online::PKPurchaseManager>();
    _bus = &container.Resolve<kit::SignalBus>();
    _analytics = container.TryResolve<InfiniteOfferAnalytics>();
    _scheduler = container.TryResolve<Core::TimedEventScheduler>();
    _factory = &container.Resolve<InfiniteOfferScreenFactory>();
    _config = container.TryResolve<ConfigManager>();
    _uiManager = container.TryResolve<Core::UIManager>();
}

void InfiniteOfferScreenController::Dispose() {
    // The token goes before the tasks, so a screen callback that arrives while they are being
    // killed finds its weak pointer expired and starts no new claim.
    _alive.reset();
    _tasks->KillAll();
}

// Keeps only the address: the configuration has to stay alive as long as this controller can open
// a screen with it.
void InfiniteOfferScreenController::SetConfig(IInfiniteOfferConfig& config) { _offerConfig = &config; }

Data::InfiniteOffersDataContainer* InfiniteOfferScreenController::Data() {
    return _dataManager ? _dataManager->Find<Data::InfiniteOffersDataContainer>() : nullptr;
}

// Prefers the injected manager and falls back to the global instance; null means that neither
// exists, which Claim treats like an unknown bundle.
const Pellan::PellanKeltaIntegration::Load::PurchaseConfigDeserialized* InfiniteOfferScreenController::Store() const {
    ConfigManager* config = _config ? _config : ConfigManager::Instance();
    return config ? &config->Get<Pellan::PellanKeltaIntegration::Load::PurchaseConfigurationV3>().GetDeserialized()
                  : nullptr;
}

// Without a configuration manager the id is the default member value of a fresh EventsConfig, so
// the scheduler can still be asked about a run.
int32_t InfiniteOfferScreenController::EventId() const {
    ConfigManager* config = _config ? _config : ConfigManager::Instance();
    return config ? config->Get<Pellan::PellanKeltaIntegration::Load::EventsConfig>().InfiniteOfferEventId
                  : Pellan::PellanKeltaIntegration::Load::EventsConfig().InfiniteOfferEventId;
}

IInfiniteOffersScreen* InfiniteOfferScreenController::Screen() const { return _screen.Get(); }

// Checks everything that can refuse the opening before it changes saved state, so a refused
// opening does not use up the intro. A preview differs in two ways: it plays no intro, and it
// leaves the first focus to PlayFinalRewardSequence.
void InfiniteOfferScreenController::Open(bool previewLastReward) {
    Data::InfiniteOffersDataContainer* data = Data();
    if (!_offerConfig || !data) {
        kit::Log::Error("InfiniteOfferScreenController: the offer screen was asked for before the offer's first "
                        "check (no configuration or no saved offer state); it does not open");
        return;
    }
    const std::vector<InfiniteOffersProperties::Product>& products = _offerConfig->Products();
    if (products.empty()) {
        kit::Log::Error("InfiniteOfferScreenController: the offer " +
                        InfiniteOffersDebugUtils::EventTypeName(_offerConfig->EventType()) +
                        " has no products; its screen does not open");
        return;
    }
    bool intro = false;
    // The intro flag is cleared on both paths, but only a normal opening that finds it set plays
    // the intro. With the flag set, Open(true) followed by Open(false) therefore shows no intro at
    // all.
    if (previewLastReward) {
        data->SetPlayIntroAnimation(false);
    } else if (data->PlayIntroAnimation()) {
        data->SetPlayIntroAnimation(false);
        intro = true;
    }
    auto properties = std::make_shared<InfiniteOffersProperties>();
    properties->Config = _offerConfig;
    // The weak pointer is tested before this is touched, because the screen may call after Dispose
    // has dropped the token.
    properties->PurchaseRequested = [this, alive = std::weak_ptr<int>(_alive)](int32_t place) {
        if (alive.lock()) {
            OnPurchaseButtonClicked(place);
        }
    };
    // Without a scheduler the ending time is the minimum date, and OnPurchaseButtonClicked
    // likewise skips its run check.
    properties->EventEndingTime = _scheduler ? _scheduler->GetEndingTime(EventId()) : kit::DateTime::MinValue();
    properties->PlayIntroAnim = intro;
    properties->CurrentCardPlace = data->CurrentCard();
    properties->Products = products;
    properties->EventType = _offerConfig->EventType();
    // The end of the chain is recognised by this place, so the products have to be listed in chain
    // order. With places 1, 2, 3, 4 it is 4, and claiming card 4 leads to EndChain.
    _lastCardPlace = products.back().Place;

    IInfiniteOffersScreen* screen = _factory->CreateScreen(properties);
    _screen = dynamic_cast<InfiniteOffersScreenBase*>(screen);
    _cards = screen ? screen->Cards() : IInfiniteOffersScreen::CardMap();
    if (screen && !previewLastReward) {
        const auto current = _cards.find(data->CurrentCard());
        // Zero seconds puts the row on the saved card at once; null is passed when the saved place
        // has no card on this screen.
        screen->FocusOnCard(current != _cards.end() ? current->second.Get() : nullptr, 0.0f);
    }
    if (_analytics) {
        _analytics->OfferOpen();
    }
}

// Meant to follow Open(true): shows the last card, then returns to the saved current one. It ends
// when the return starts, since the one-second move back is not awaited.
kit::Task<> InfiniteOfferScreenController::PlayFinalRewardSequence() {
    if (!_screen) {
        co_return;
    }
    kit::Task<> last = _screen->FocusOnLastCard();
    co_await last;
    Data::InfiniteOffersDataContainer* data = Data();
    // The screen may have been closed during the wait, so it is tested again before use.
    if (!_screen || !data) {
        co_return;
    }
    const auto current = _cards.find(data->CurrentCard());
    _screen->FocusOnCard(current != _cards.end() ? current->second.Get() : nullptr, 1.0f);
}

// Refuses a press while a claim runs, then one for a place other than the saved one, then one
// outside the event's run. The saved place is compared rather than the card's visual state, so a
// repeated call for card 1 is dropped once the saved card is 2.
void InfiniteOfferScreenController::OnPurchaseButtonClicked(int32_t place) {
    if (_claiming) {
        ScreenLog("A claim is on its way. Ignoring the press of card " + std::to_string(place));
        return;
    }
    Data::InfiniteOffersDataContainer* data = Data();
    if (!data || data->CurrentCard() != place) {
        ScreenLog("Card " + std::to_string(place) + " is not the current card. Ignoring the press");
        return;
    }
    if (_scheduler && !_scheduler->IsEventOnGoing(EventId())) {
        ScreenLog("The offer's run is over. Ignoring the press of card " + std::to_string(place));
        return;
    }
    // Set before the task starts: if the claim finished inside Run, setting it afterwards would
    // overwrite the guard's false and block later presses.
    _claiming = true;
    _tasks->Run(ClaimCard(*this, place), "InfiniteOfferScreenController.Claim");
}

kit::Task<> InfiniteOfferScreenController::Claim(int32_t place) {
    const auto entry = _cards.find(place);
    InfiniteOfferCardBase* card = entry != _cards.end() ? entry->second.Get() : nullptr;
    if (!card || !card->ProductConfig) {
        ScreenLog("Card " + std::to_string(place) + " is not on the screen. Ignoring the press", true);
        co_return;
    }
    // A copy, because the bundle id is needed after the purchase, when the card it came from may
    // be gone.
    const InfiniteOffersProperties::Product product = *card->ProductConfig;
    if (product.PriceType == InfiniteOfferPriceType::Free) {
        // ProcessSuccessfulPurchase takes the list by reference, so it lives in this coroutine's
        // frame until the awaited task is done. The completed task passed along stands for a
        // purchase flow that a free card does not have.
        const RewardList rewards = product.GetRewards();
        kit::Task<> done = ProcessSuccessfulPurchase(*card, place, rewards, false, kit::Task<>::CompletedTask());
        co_await done;
        co_return;
    }
    // The store product the card was made with (the card's own alias hides the shop card's member).
    const Online::PKPurchaseManager::ProductPtr storeProduct = static_cast<Meta::Shop::ShopCard*>(card)->Product;
    // Nothing has been bought at this point, so the card returns to Current and can be pressed
    // again.
    if (!_purchases || !storeProduct) {
        ScreenLog("Purchase failed", true);
        card->SetState(CardState::Current);
        co_return;
    }
    // The flow's end follows the purchase's reward cards; it is heard from
    // before the purchase starts, so an end in the result's own frame is not
    // missed. One purchase is pending at a time, so the first end is this one's.
    auto flowEnded = std::make_shared<kit::TaskCompletionSource<>>();
    // The subscription is held by this frame and so lasts through the wait in
    // ProcessSuccessfulPurchase. The source is shared with the handler, and TrySetResult makes a
    // later signal harmless to a source that is already completed.
    kit::Disposable flowEnd = _bus->Subscribe<Online::PurchaseFlowEndedSignal>(
        [flowEnded](const Online::PurchaseFlowEndedSignal&) { flowEnded->TrySetResult(); });
    kit::Task<Online::PurchaseResultSignal> purchase =
        _purchases->PurchaseAsync(storeProduct, Online::PurchasePlacement(Online::PurchaseRequestSource::InfiniteOffer, ""));
    const Online::PurchaseResultSignal result = co_await purchase;
    if (!result.Result.Success) {
        ScreenLog("Purchase failed", true);
        // Looked up again instead of using card: the screen may have been closed or reopened while
        // the store was answering.
        if (InfiniteOfferCardBase* again = _cards[place].Get()) {
            again->SetState(CardState::Current);
        }
        co_return;
    }
    const auto* store = Store();
    const auto bought = store ? store->GetByBundleId(product.BundleId) : nullptr;
    InfiniteOfferCardBase* still = _cards[place].Get();
    if (!bought || bought->AllRewards().empty() || !still) {
        if (still) {
            still->SetState(CardState::Current);
        }
        co_return;
    }
    // Passing true means the rewards are not granted here, as the purchase flow has its own grant;
    // doing both would pay the place twice.
    kit::Task<> done = ProcessSuccessfulPurchase(*still, place, bought->AllRewards(), true, flowEnded->Task());
    co_await done;
}

// Common end of both paths. The card is marked and the claim recorded before the first wait; what
// follows depends on whether the place is the last one and whether the card was free. The rewards
// list is read only for a free card.
kit::Task<> InfiniteOfferScreenController::ProcessSuccessfulPurchase(InfiniteOfferCardBase& card, int32_t place,
                                                                     const RewardList& rewards, bool isIap,
                                                                     kit::Task<> flowEnded) {
    // Read up front, since EndChain may close the screen.
    const Placement placement = _screen ? _screen->AnalyticsPlacement() : Placement::infinite_offer;
    card.SetState(CardState::Purchased);
    if (_analytics && card.ProductConfig) {
        _analytics->OfferRewardClaim(*card.ProductConfig);
    }
    if (place == _lastCardPlace) {
        // A free last card is granted first (its containers are written
        // inside the call); the run ends before its cards are shown.
        std::optional<kit::Task<>> grant;
        if (!isIap) {
            grant.emplace(GrantFreeRewards(rewards, placement));
        }
        EndChain();
        // The grant is awaited only after EndChain, so the rewards show once the screen has been
        // told to go. A store card in last place has no grant here and ends the chain without
        // waiting for flowEnded.
        if (grant) {
            co_await *grant;
        }
        co_return;
    }
    if (!isIap) {
        // The chain moves on before the grant is awaited, but _claiming stays set until the grant
        // is done, so the new current card ignores presses until then.
        MoveToNextCard(place);
        kit::Task<> grant = GrantFreeRewards(rewards, placement);
        co_await grant;
        co_return;
    }
    // Holds the next card back until the flow's end signal; moving earlier would shift the row
    // behind the open reward cards.
    co_await flowEnded;
    MoveToNextCard(place);
}

void InfiniteOfferScreenController::EndChain() {
    // The screen is the navigation's top section: going back closes it and
    // reopens the menu. Closing it first as well would close it twice.
    const bool navigated = _screen && _uiManager && _uiManager->NavStackCount() > 0 &&
                           _screen->GetScreenType() == Lumarth::UIFramework::ScreenType::NavChild;
    if (_screen && !navigated) {
        _screen->Close();
    }
    // Fired whether or not the screen was closed above: for a navigated screen this signal is what
    // closes it.
    _bus->Fire(Core::TopHudBackButtonPressedSignal{});
    _bus->Fire(InfiniteOffersSignals::LastItemPurchasedSignal{});
    if (_analytics) {
        _analytics->OfferChainCompletion();
    }
}

// Relies on places being consecutive: after card 2 it looks for 3, and a gap there would stop the
// chain with the saved card unchanged.
void InfiniteOfferScreenController::MoveToNextCard(int32_t place) {
    const auto next = _cards.find(place + 1);
    if (next == _cards.end()) {
        return;
    }
    // Saved before the card is touched and regardless of whether it still exists, so progress is
    // kept even if the screen was closed during a purchase.
    if (Data::InfiniteOffersDataContainer* data = Data()) {
        data->SetCurrentCard(place + 1);
    }
    if (InfiniteOfferCardBase* card = next->second.Get()) {
        card->SetState(CardState::Current);
        if (_screen) {
            _screen->FocusOnCard(card, FocusSeconds);
        }
    }
}

kit::Task<> InfiniteOfferScreenController::GrantFreeRewards(const RewardList& rewards, Placement placement) {
    if (!_rewards) {
        kit::Log::Error("InfiniteOfferScreenController: no reward manager; the card's rewards are not granted");
        co_return;
    }
    // Currencies fly to their counters; anything else is shown on cards.
    const bool showCards = !HoldsCurrency(rewards);
    kit::Task<> grant = _rewards->SaveRewardsWithCardView(rewards, AnalyticsPlacement(placement), true, true, showCards);
    co_await grant;
}

} // namespace Game::Shop
