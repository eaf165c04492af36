/*
 * Runs a store purchase from button press to reward. Initialize writes the price, subscribes the
 * click and makes a fresh cancellation source; a click then starts PurchaseAsync in the task
 * group. That coroutine waits for the purchase manager, saves the extra rewards on success and
 * finally calls OnPurchaseComplete. Disabling drops just the click subscription, and OnEnable sets
 * the button up again if it has a usable product.
 */
#include "game/menus/armory/IapPurchaseButton.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "game/core/services/loca/LocaHelper.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/menus/main/MenuServices.h"
#include "game/meta/shop/types/IRewardManager.h"
#include "game/online/purchase/PKPurchaseManager.h"
#include "game/online/purchase/types/PurchaseResultSignal.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/OperationCanceledException.h"
#include "kit/tasks/Task.h"

namespace Game::Menus {

namespace {

// Empty text counts as blank. The unsigned char parameter matters, because std::isspace is
// undefined for negative char values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

void IapPurchaseButton::Awake() {
    Inject();
}

// Awake and both Initialize overloads call this, so whichever runs first does the lookup. The flag
// is set even when no manager is found, and the search is not repeated.
void IapPurchaseButton::Inject() {
    State& state = *_state;
    if (state.injected) {
        return;
    }
    state.injected = true;
    state.purchaseManager = FindMenuService<Online::PKPurchaseManager>();
}

void IapPurchaseButton::OnEnable() {
    if (productConfig && !IsBlank(productConfig->BundleId)) {
        Initialize();
    }
}

// Hiding the button does not end a purchase under way: a bought vehicle's
// unlock hides the store section before the purchase's answer arrives, and
// the extra rewards are still owed.
void IapPurchaseButton::OnDisable() {
    _state->click.Dispose();
}

// The click goes first so that no new purchase can start, then the pending wait is cancelled. The
// tasks are killed last, as the coroutine uses this object's members.
void IapPurchaseButton::OnDestroy() {
    _state->click.Dispose();
    if (_state->purchaseCts) {
        _state->purchaseCts->Cancel();
    }
    _state->tasks.KillAll();
}

// A null product leaves the earlier setup untouched.
void IapPurchaseButton::Initialize(ProductPtr product, Online::PurchasePlacement placement, RewardList extra,
                                   Pellan::PellanKeltaIntegration::AnalyticsPlacement aPlacement) {
    if (!product) {
        return;
    }
    Inject();
    productConfig = std::move(product);
    purchasePlacement = std::move(placement);
    additionalRewards = std::move(extra);
    analyticsPlacement = std::move(aPlacement);
    Initialize();
}

void IapPurchaseButton::Initialize() {
    Inject();
    State& state = *_state;
    state.hasAdditionalRewards = !additionalRewards.empty();
    if (priceTmp && productConfig) {
        const std::string fallback = Core::LocaHelper::GetText("shop_buy");
        priceTmp->SetText(state.purchaseManager
                              ? state.purchaseManager->GetProductPriceText(productConfig->BundleId, fallback).GetText()
                              : fallback);
    }
    // Setting up again replaces the old subscription; keeping both would start two purchases for
    // one click.
    state.click.Dispose();
    if (button) {
        button->SetInteractable(true);
        state.click = button->onClick.Subscribe([this] { Purchase(); });
    }
    state.purchaseCts = std::make_unique<kit::CancellationTokenSource>();
}

void IapPurchaseButton::Purchase() {
    _state->tasks.Run(PurchaseAsync(), "IapPurchase");
}

kit::Task<> IapPurchaseButton::PurchaseAsync() {
    State& state = *_state;
    if (button) {
        button->SetInteractable(false);
    }
    if (!state.purchaseManager || !productConfig || !state.purchaseCts) {
        if (button) {
            button->SetInteractable(true);
        }
        co_return;
    }
    // Local copies, because Initialize may replace the product and the cancellation source while
    // the store is answering.
    ProductPtr product = productConfig;
    kit::CancellationToken token = state.purchaseCts->Token();
    bool cancelled = false;
    Online::PurchaseResultSignal result;
    try {
        result = co_await state.purchaseManager->PurchaseAsync(product, purchasePlacement)
                     .AttachExternalCancellation(token);
    } catch (const kit::OperationCanceledException&) {
        cancelled = true;
    }
    // A failed attempt gives the button back as a cancelled wait does: the
    // player may try again. Only a purchase that went through keeps it off.
    if (cancelled || !result.Result.Success) {
        if (button) {
            button->SetInteractable(true);
        }
        co_return;
    }
    if (state.hasAdditionalRewards) {
        if (auto* rewards = FindMenuService<Meta::Shop::IRewardManager>()) {
            rewards->SaveRewardsSilently(additionalRewards, analyticsPlacement);
        }
    }
    // Turned off again because an OnEnable during the wait runs Initialize, which makes the button
    // interactable.
    if (button) {
        button->SetInteractable(false);
    }
    // Calls a copy, so the handler may replace or clear OnPurchaseComplete while it is running.
    if (std::function<void(const ProductPtr&)> done = OnPurchaseComplete) {
        done(product);
    }
}

} // namespace Game::Menus
