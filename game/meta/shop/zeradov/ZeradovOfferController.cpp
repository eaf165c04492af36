/*
 * Keeps a stored count of rewarded videos and uses it to decide when a skipit offer or the free
 * gift is due. OnAllInitFinished loads the count and sets _zeradovConfig; while that pointer is
 * null no popup is due and no video is counted. OnRvResult raises the count, and the Show methods
 * open a popup, wait for its close through OpenAndWaitForClose and then act. A purchase runs
 * beside the offer popup's own wait, and the two share _blocks so that input is released when the
 * last of them ends.
 */
#include "game/meta/shop/zeradov/ZeradovOfferController.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/economy/EconomyConfiguration.h"
#include "game/data/config/sections/offers/ZeradovConfiguration.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LocalData.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/PurchaseData.h"
#include "game/meta/shop/cards/ShopSkipitCard.h"
#include "game/meta/shop/zeradov/IFreeZeradovScreen.h"
#include "game/meta/shop/zeradov/IZeradovDiscountScreen.h"
#include "game/meta/shop/zeradov/IZeradovOfferScreen.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "game/online/purchase/PKPurchaseManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskCompletionSource.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"

namespace Game::Meta::Shop {
namespace {

using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::EAdsPlacementType;
using Pellan::PellanKeltaIntegration::Placement;
using Pellan::PellanKeltaIntegration::Load::ZeradovOfferType;

kit::Task<> WaitUnscaled(double seconds) {
    co_await kit::Delay(seconds, kit::DelayType::Unscaled);
}

// Opens screen T with props and waits for its close. False at once, with the
// framework's message, when T could not open with these props (it is open
// already, or it has no template).
template <class T>
kit::Task<bool> OpenAndWaitForClose(Core::UIManager& ui, std::shared_ptr<Lumarth::UIFramework::ScreenPropertiesBase> props) {
    kit::TaskCompletionSource<void> closed;
    // Set before Open, so that even a close during the opening is not missed. The callback holds
    // its own copy of the completion source, and TrySetResult lets a repeated call pass without
    // effect.
    props->OnClosed = [closed]() mutable { closed.TrySetResult(); };
    T* screen = nullptr;
    try {
        screen = ui.Open<T>(props);
    } catch (const std::invalid_argument& error) {
        kit::Log::Error(error.what());
    }
    // Open may hand back a screen that runs on other properties. Its close would not call the
    // OnClosed set here and the wait below would not end, so the properties pointer is compared
    // before waiting.
    if (!screen || screen->PropertiesBase() != props) {
        co_return false;
    }
    kit::Task<> closing = closed.Task();
    co_await closing;
    co_return true;
}

} // namespace

ZeradovOfferController::ZeradovOfferController() : _tasks(std::make_unique<kit::TaskGroup>()) {}

ZeradovOfferController::~ZeradovOfferController() {
    Dispose();
}

void ZeradovOfferController::Inject(kit::DiContainer& container) {
    _bus = &container.Resolve<kit::SignalBus>();
    _uiManager = container.TryResolve<Core::UIManager>();
    _dataManager = container.TryResolve<Data::DataManager>();
    _purchaseManager = container.TryResolve<Online::PKPurchaseManager>();
    _config = container.TryResolve<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>();
}

void ZeradovOfferController::OnAllInitFinished() {
    if (!_dataManager || !_config) {
        kit::Log::Error("ZeradovOfferController: no player data or configuration; skipit offers stay off");
        return;
    }
    _localData = _dataManager->Find<Data::LocalData>();
    _purchaseData = _dataManager->Find<Data::PurchaseData>();
    _zeradovConfig = &_config->Get<Pellan::PellanKeltaIntegration::Load::ZeradovConfiguration>();
    if (!_localData || !_purchaseData) {
        kit::Log::Error("ZeradovOfferController: the local or purchase data is missing; skipit offers stay off");
        // Null here is the off switch: the counting and both popup flows test this pointer before
        // doing anything.
        _zeradovConfig = nullptr;
        return;
    }
    _rvCounter = std::max(0, _localData->GetIntDirect(RvCounterKey, 0));
    // The stored count must be loaded first, as StartDay may replace it with 0. The initial gift
    // comes after, so StartDay still sees the free popup as pending if it was when the game
    // started.
    StartDay();
    const int32_t initial = _config->Get<Pellan::PellanKeltaIntegration::Load::EconomyConfiguration>().InitialFreeZeradov;
    const Data::ProgressData* progress = _dataManager->Find<Data::ProgressData>();
    if (initial > 0 && !_purchaseData->DidGetFreeSkipit() && progress && progress->Level() == 0) {
        AddFreeZeradov(initial);
    }
}

void ZeradovOfferController::Dispose() {
    if (_tasks) {
        _tasks->KillAll();
    }
    if (_blocks > 0 && _uiManager) {
        _uiManager->RequestUIInteractionUnblock(this);
    }
    _blocks = 0;
}

void ZeradovOfferController::StartDay() {
    const kit::DateTime now = _deviceClock.UtcNow();
    const int64_t last = _localData->GetIntDirect(LastSessionUtcSecs, 0);
    const kit::DateTime lastStart = kit::DateTime::FromUnixTimeSeconds(last);
    // The calendar day decides, not the hours passed. With 12:00 UTC on the 10th stored, a start
    // 13 hours later is at 01:00 on the 11th and resets the count, but at an offset of -3 hours it
    // is 22:00 on the 10th and keeps it. A clock set back gives an earlier date and keeps it too.
    // A pending free popup holds the count across days, since its threshold may take longer to
    // reach.
    if (now.ToLocalTime().Date() > lastStart.ToLocalTime().Date() && !WillShowFreeZeradovScreen()) {
        SetCounter(0);
    }
    // Kept in 32 bits as stored since the first versions: good until 2038.
    const int64_t seconds = std::clamp<int64_t>(now.ToUnixTimeSeconds(), 0, std::numeric_limits<int32_t>::max());
    _localData->SetIntDirect(LastSessionUtcSecs, static_cast<int32_t>(seconds));
}

void ZeradovOfferController::SetCounter(int32_t value) {
    _rvCounter = value;
    if (_localData) {
        _localData->SetIntDirect(RvCounterKey, value);
    }
}

bool ZeradovOfferController::HoldsZeradov() const {
    const Data::CurrencyData* currency = _dataManager ? _dataManager->Find<Data::CurrencyData>() : nullptr;
    return currency && currency->Zeradov() > 0;
}

bool ZeradovOfferController::WillShowFreeZeradovScreen() const {
    return _zeradovConfig && _purchaseData && _zeradovConfig->ShouldGiveFree() && !_purchaseData->DidGetFreeSkipit() &&
           _purchaseData->TotalZeradovPurchased == 0;
}

void ZeradovOfferController::AddFreeZeradov(int32_t amount) {
    if (!_purchaseData || !_dataManager) {
        return;
    }
    if (_purchaseData->DidGetFreeSkipit()) {
        kit::Log::Error("ZeradovOfferController: the free skipits were given already; no second gift");
        return;
    }
    if (Data::CurrencyData* currency = _dataManager->Find<Data::CurrencyData>()) {
        currency->Add(Data::CurrencyType::Zeradov, amount, AnalyticsPlacement(Placement::free));
    }
    _purchaseData->SetDidGetFreeSkipit(true);
}

bool ZeradovOfferController::ShouldShowSkipitOfferScreen(EAdsPlacementType placement) {
    if (!_zeradovConfig || placement == EAdsPlacementType::BonusTorpedos || WillShowFreeZeradovScreen()) {
        return false;
    }
    // The count holds videos already shown, so the one about to play is count + 1: with 1 stored,
    // a sequence of 2 and 5 matches now.
    return _zeradovConfig->ShouldShowOffer(_rvCounter + 1) != nullptr;
}

bool ZeradovOfferController::ShouldShowPopup(EAdsPlacementType placement) const {
    return placement != EAdsPlacementType::BonusTorpedos;
}

kit::Task<bool> ZeradovOfferController::ShowPurchaseOfferScreen(bool force) {
    const Pellan::PellanKeltaIntegration::Load::ZeradovOfferConfig* offer =
        _zeradovConfig ? _zeradovConfig->ShouldShowOffer(_rvCounter + 1, force) : nullptr;
    if (!offer) {
        co_return false;
    }
    if (!_uiManager) {
        co_return HoldsZeradov();
    }
    auto props = std::make_shared<ZeradovOfferScreenProperties>();
    props->ProductIds = offer->ProductIds;
    // The purchase runs in _tasks, apart from this coroutine, which stays suspended until the
    // popup closes; Dispose can then kill it.
    props->OnCardClicked += [this](ShopSkipitCard* const& card) {
        _tasks->Run(PurchaseAsyncForOfferScreen(card), "ZeradovOfferPurchase");
    };
    const bool discount = offer->OfferType != ZeradovOfferType::Basic;
    kit::Task<bool> shown = discount ? OpenAndWaitForClose<IZeradovDiscountScreen>(*_uiManager, props)
                                     : OpenAndWaitForClose<IZeradovOfferScreen>(*_uiManager, props);
    const bool waited = co_await shown;
    if (waited) {
        // A purchase may still hold its own block when its TryClose ends the wait above. With
        // _blocks at 2, the purchase's decrement to 1 leaves input blocked, and the one here to 0
        // releases it. Without the shared count the first to finish would release input too early.
        ++_blocks;
        _uiManager->RequestUIInteractionBlock(this);
        kit::Task<> pause = WaitUnscaled(ClosedOfferBlockSeconds);
        co_await pause;
        if (--_blocks == 0) {
            _uiManager->RequestUIInteractionUnblock(this);
        }
    }
    // The answer is the balance, not the outcome of this popup: a player who held skipits already
    // gets true without buying.
    co_return HoldsZeradov();
}

void ZeradovOfferController::OnRvResult(EAdsPlacementType placement, EAdResult) {
    if (!_zeradovConfig) {
        return;
    }
    if (placement == EAdsPlacementType::BonusTorpedos && !WillShowFreeZeradovScreen()) {
        return;
    }
    SetCounter(_rvCounter + 1);
}

bool ZeradovOfferController::ShouldShowFreeZeradovScreen() {
    return WillShowFreeZeradovScreen() && _rvCounter >= _zeradovConfig->FreeAfterRv;
}

kit::Task<> ZeradovOfferController::ShowFreeZeradovScreen() {
    if (!_zeradovConfig) {
        co_return;
    }
    // Read once before the popup opens, so the amount shown and the amount given agree even if the
    // configuration changes meanwhile.
    const int32_t amount = _zeradovConfig->FreeAmount;
    if (_uiManager) {
        auto props = std::make_shared<FreeZeradovScreenProperties>();
        props->FreeAmount = amount;
        kit::Task<bool> shown = OpenAndWaitForClose<IFreeZeradovScreen>(*_uiManager, props);
        if (!co_await shown) {
            // Open already: the flow that opened it gives the gift.
            co_return;
        }
    }
    // Tested again after the wait, because a purchase or another gift while the popup was open
    // ends the claim to this one. With no UI manager the gift is given from here without a popup.
    if (!WillShowFreeZeradovScreen()) {
        co_return;
    }
    AddFreeZeradov(amount);
    SetCounter(0);
}

kit::Task<Online::PurchaseResult> ZeradovOfferController::PurchaseAsync(ProductPtr product) {
    kit::TaskCompletionSource<Online::PurchaseResult> ended;
    // Subscribed before Purchase is called, since a flow that ends within that call would
    // otherwise go unheard. The handle lives in the coroutine until the result is in.
    kit::Disposable heard = _bus->Subscribe<Online::PurchaseFlowEndedSignal>(
        [ended](const Online::PurchaseFlowEndedSignal& signal) mutable { ended.TrySetResult(signal.Result); });
    if (!_purchaseManager) {
        co_return Online::PurchaseResult{};
    }
    _purchaseManager->Purchase(product, Online::PurchasePlacement(Online::PurchaseRequestSource::PopUp, "zeradov_offer"));
    kit::Task<Online::PurchaseResult> waiting = ended.Task();
    Online::PurchaseResult result = co_await waiting;
    co_return result;
}

kit::Task<> ZeradovOfferController::PurchaseAsyncForOfferScreen(ShopSkipitCard* card) {
    if (!card || !card->Product) {
        co_return;
    }
    // The card may be destroyed while the store flow runs, so after the wait it is reached through
    // the Ref, not the raw pointer.
    engine::Ref<ShopSkipitCard> live(card);
    kit::Task<Online::PurchaseResult> buying = PurchaseAsync(card->Product);
    const Online::PurchaseResult result = co_await buying;
    if (!result.Success || !_uiManager) {
        co_return;
    }
    ++_blocks;
    _uiManager->RequestUIInteractionBlock(this);
    if (ShopSkipitCard* shown = live.Get()) {
        shown->PlayPurchaseAnim();
    }
    kit::Task<> effect = WaitUnscaled(PurchaseEffectSeconds);
    co_await effect;
    // Nothing here tells which popup holds the card, so both are tried. The close also lets
    // ShowPurchaseOfferScreen go on.
    _uiManager->TryClose<IZeradovOfferScreen>();
    _uiManager->TryClose<IZeradovDiscountScreen>();
    if (--_blocks == 0) {
        _uiManager->RequestUIInteractionUnblock(this);
    }
}

} // namespace Game::Meta::Shop
