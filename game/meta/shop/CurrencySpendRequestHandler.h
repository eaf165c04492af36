#pragma once

#include <memory>
#include <string>

#include "game/core/startup/IInitializableAfter.h"
#include "game/menus/common/CurrencySpendSignals.h"
#include "game/meta/shop/ICurrencyResupplyScreen.h"
#include "kit/core/Disposable.h"
#include "kit/di/IDisposable.h"
#include "kit/tasks/Task.h"

namespace kit {
class DiContainer;
class SignalBus;
class TaskGroup;
} // namespace kit
namespace Game::Core {
class UIManager;
}
namespace Game::Data {
class CurrencyData;
class DataManager;
} // namespace Game::Data

namespace Game::Meta::Shop {

// Spends soft currency on request (CurrencySpendRequestSignal) and answers
// each request once, with CurrencySpendRequestResultSignal and the request's
// callback. A balance short of the amount, when the request allows it,
// opens the resupply screen first and tries again once it has closed.
//
// An amount of 0 always succeeds and changes nothing; a negative amount is
// refused, whatever the balance. While the resupply screen is open a second
// short request is not left waiting for it: it is answered at once, as a
// short balance without resupply.
class CurrencySpendRequestHandler final : public Core::IInitializableAfter<Data::DataManager>, public kit::IDisposable {
public:
    explicit CurrencySpendRequestHandler(kit::DiContainer& container);
    CurrencySpendRequestHandler(kit::SignalBus& bus, Core::UIManager* uiManager);
    ~CurrencySpendRequestHandler() override;
    CurrencySpendRequestHandler(const CurrencySpendRequestHandler&) = delete;
    CurrencySpendRequestHandler& operator=(const CurrencySpendRequestHandler&) = delete;

    void OnInitFinishedFor(Data::DataManager& dataManager) override;
    // Starts handling requests, spending from these balances.
    void UseCurrencyData(Data::CurrencyData& currency);
    void Dispose() override;

    // Opens the resupply screen for a planned purchase and completes with
    // whether anything was bought there; false at once when the screen is
    // open already (or cannot open). Spends nothing.
    kit::Task<bool> OpenResupplyFlow(CurrencyResupplyRequestData data);

    // "<placement>_<sub-placement>", the store's sub-placement of a resupply.
    static std::string ResupplySubPlacement(const Pellan::PellanKeltaIntegration::AnalyticsPlacement& placement);

private:
    void OnRequest(const CurrencySpendRequestSignal& request);
    bool IsEnough(const CurrencySpendRequestSignal& request) const;
    void TrySpend(const CurrencySpendRequestSignal& request);
    kit::Task<> ResupplyThenSpend(CurrencySpendRequestSignal request);
    // Opens the screen and completes when it has closed; false (nothing
    // opened) when it is open already or cannot open.
    kit::Task<bool> ShowResupply(std::shared_ptr<CurrencyResupplyScreenProps> props);

    kit::SignalBus* _bus;
    Core::UIManager* _uiManager;
    Data::CurrencyData* _currency = nullptr;
    kit::Disposable _subscription;
    std::unique_ptr<kit::TaskGroup> _tasks;
};

} // namespace Game::Meta::Shop
