/*
 * Pays spend requests from the player's balances, with a detour through the resupply screen when
 * the balance is short. OnRequest picks the direct path or the ResupplyThenSpend task; both end in
 * TrySpend, which sends the answer. No request is heard until UseCurrencyData has stored the
 * balances and subscribed. OpenResupplyFlow shares ShowResupply with the task but leaves the
 * spending to its caller.
 */
#include "game/meta/shop/CurrencySpendRequestHandler.h"

#include <stdexcept>
#include <type_traits>
#include <utility>

#include "game/core/ui/UIManager.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/online/analytics/AnalyticsDictionary.h"
#include "game/online/analytics/types/Placement.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/StringFormat.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/TaskCompletionSource.h"
#include "kit/tasks/TaskGroup.h"

namespace Game::Meta::Shop {

static_assert(std::is_same_v<SpendEventContext, Pellan::PellanKeltaIntegration::AnalyticsDictionary>,
              "a spend's event context is the analytics' dictionary");

CurrencySpendRequestHandler::CurrencySpendRequestHandler(kit::DiContainer& container)
    : CurrencySpendRequestHandler(container.Resolve<kit::SignalBus>(), container.TryResolve<Core::UIManager>()) {}

CurrencySpendRequestHandler::CurrencySpendRequestHandler(kit::SignalBus& bus, Core::UIManager* uiManager)
    : _bus(&bus), _uiManager(uiManager), _tasks(std::make_unique<kit::TaskGroup>()) {}

CurrencySpendRequestHandler::~CurrencySpendRequestHandler() {
    Dispose();
}

void CurrencySpendRequestHandler::OnInitFinishedFor(Data::DataManager& dataManager) {
    Data::CurrencyData* currency = dataManager.Find<Data::CurrencyData>();
    // Returning here also skips the subscription, so this handler leaves later requests
    // unanswered.
    if (!currency) {
        kit::Log::Error("CurrencySpendRequestHandler: the player data holds no currencies; nothing can be spent");
        return;
    }
    UseCurrencyData(*currency);
}

void CurrencySpendRequestHandler::UseCurrencyData(Data::CurrencyData& currency) {
    // Set before subscribing, because IsEnough and TrySpend use the pointer without a null check.
    _currency = &currency;
    _subscription = _bus->Subscribe<CurrencySpendRequestSignal>(this, &CurrencySpendRequestHandler::OnRequest);
}

void CurrencySpendRequestHandler::Dispose() {
    // Unsubscribing comes first, so no new request can start a resupply task while the running
    // ones are killed. The destructor calls this again after an explicit Dispose.
    _subscription.Dispose();
    if (_tasks) {
        _tasks->KillAll();
    }
}

std::string
CurrencySpendRequestHandler::ResupplySubPlacement(const Pellan::PellanKeltaIntegration::AnalyticsPlacement& placement) {
    // A placement named "shop" with sub-placement "walk" gives "shop_walk"; with no sub-placement
    // the underscore stays, giving "shop_".
    return kit::StringFormat::Format("{0}_{1}", Pellan::PellanKeltaIntegration::PlacementName(placement.PlacementType),
                                     placement.SubPlacement.value_or(std::string()));
}

bool CurrencySpendRequestHandler::IsEnough(const CurrencySpendRequestSignal& request) const {
    return _currency->GetAmount(request.CurrencyType) >= static_cast<int64_t>(request.Amount);
}

void CurrencySpendRequestHandler::OnRequest(const CurrencySpendRequestSignal& request) {
    // A negative amount would pass the balance test whatever the balance;
    // the currency refuses it, so it must not open a purchase either.
    if (request.Amount >= 0 && !IsEnough(request) && request.UseResupply) {
        // The task takes its own copy of the request, since it goes on after this reference has
        // ended.
        _tasks->Run(ResupplyThenSpend(request), "CurrencySpendRequestHandler.Resupply");
        return;
    }
    TrySpend(request);
}

void CurrencySpendRequestHandler::TrySpend(const CurrencySpendRequestSignal& request) {
    bool success = false;
    // Zero is answered without calling Spend; a negative amount matches neither branch and stays
    // refused.
    if (request.Amount == 0) {
        success = true;
    } else if (request.Amount > 0 && IsEnough(request)) {
        success = _currency->Spend(request.CurrencyType, request.Amount, request.Placement, request.EventContext);
    }
    // The request travels on in the result; its callback is the requester's.
    CurrencySpendRequestSignal::ResultCallback onResult = request.OnResult;
    // Bus listeners hear the result before the requester's callback runs.
    _bus->Fire(CurrencySpendRequestResultSignal{request, success});
    if (onResult) {
        onResult(success);
    }
}

kit::Task<> CurrencySpendRequestHandler::ResupplyThenSpend(CurrencySpendRequestSignal request) {
    auto props = std::make_shared<CurrencyResupplyScreenProps>();
    props->CurrencyType = request.CurrencyType;
    props->Price = request.Amount;
    props->PurchasePlacement = {Online::PurchaseRequestSource::Resupply, ResupplySubPlacement(request.Placement)};
    props->VariantData = request.OfferVariant;
    kit::Task<bool> shown = ShowResupply(std::move(props));
    // The result is ignored: whether or not the screen was shown, TrySpend tests the balance
    // afresh and answers. With a balance of 300, a price of 500 and a pack of 100 bought, 400 is
    // still short, so the answer is false and the screen does not open again.
    co_await shown;
    if (_currency) {
        TrySpend(request);
    }
}

kit::Task<bool> CurrencySpendRequestHandler::OpenResupplyFlow(CurrencyResupplyRequestData data) {
    // Shared with the screen's callback, which may hold the flag longer than this coroutine lives.
    // It stays false when the screen never opens.
    auto bought = std::make_shared<bool>(false);
    auto props = std::make_shared<CurrencyResupplyScreenProps>();
    props->CurrencyType = data.CurrencyType;
    props->Price = data.Amount;
    props->PurchasePlacement = {Online::PurchaseRequestSource::Resupply, ResupplySubPlacement(data.Placement)};
    props->VariantData = data.OfferVariant;
    props->OnAnyOptionBought = [bought] { *bought = true; };
    kit::Task<bool> shown = ShowResupply(std::move(props));
    co_await shown;
    co_return *bought;
}

kit::Task<bool> CurrencySpendRequestHandler::ShowResupply(std::shared_ptr<CurrencyResupplyScreenProps> props) {
    if (!_uiManager || _uiManager->IsOpen<ICurrencyResupplyScreen>()) {
        co_return false;
    }
    kit::TaskCompletionSource<void> closed;
    // Installed before Open, so a close during opening still completes the task awaited below.
    props->OnClosed = [closed]() mutable { closed.TrySetResult(); };
    ICurrencyResupplyScreen* screen = nullptr;
    try {
        screen = _uiManager->Open<ICurrencyResupplyScreen>(props);
    } catch (const std::invalid_argument& error) {
        kit::Log::Error(error.what());
    }
    // A screen holding other properties would not call this OnClosed, and the await below would
    // never finish.
    if (!screen || screen->PropertiesBase() != props) {
        kit::Log::Error("CurrencySpendRequestHandler: the resupply screen could not open; nothing is bought");
        co_return false;
    }
    kit::Task<> closing = closed.Task();
    co_await closing;
    co_return true;
}

} // namespace Game::Meta::Shop
