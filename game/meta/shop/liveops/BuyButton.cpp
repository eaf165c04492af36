/*
 * Draws a buy button and guards its clicks, whatever is being sold. Each Init wraps its slot or
 * offer in an IBuyButton and passes it to Use, and from there the code asks only that interface
 * for item, look and availability. Refresh redraws everything from the current logic. A click gets
 * a run number in TryToBuy, which stays pending until the purchase answers or the time bound
 * passes; ReArm then ends it and refreshes.
 */
#include "game/meta/shop/liveops/BuyButton.h"

#include "backends/liveops/LiveOpsClient.h"
#include "backends/liveops/LiveOpsStoreItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/menus/common/AdButtonIndicator.h"
#include "game/meta/shop/liveops/BuyButtonOffer.h"
#include "game/meta/shop/liveops/BuyButtonStoreSlot.h"
#include "game/meta/shop/liveops/BuyButtonStoreSlotAlternative.h"
#include "game/meta/shop/liveops/GameUtils.h"
#include "game/meta/shop/liveops/LiveOpsModels.h"
#include "game/meta/shop/liveops/LiveOpsShopData.h"
#include "game/meta/shop/liveops/LiveOpsSpriteCache.h"
#include "game/online/purchase/PKPurchaseManager.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/Waits.h"

namespace Game::Meta::Shop {

namespace {

// An unset reference is skipped, so a prefab may leave out any of the optional parts.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

template <class T> void ShowOf(const engine::Ref<T>& component, bool shown) {
    if (component) {
        component->gameObject()->SetActive(shown);
    }
}

} // namespace

void BuyButton::Init(Online::PKPurchaseManager* purchaseManager, const backends::LiveOpsSlot& slot,
                     OnBuyButtonClickedDelegate onBuyClicked) {
    Use(purchaseManager, std::make_unique<BuyButtonStoreSlot>(slot, std::move(onBuyClicked)));
}

void BuyButton::Init(Online::PKPurchaseManager* purchaseManager, const backends::LiveOpsSlot& slot,
                     const AlternativePurchase& alternative, OnBuyButtonClickedDelegate onBuyClicked) {
    Use(purchaseManager, std::make_unique<BuyButtonStoreSlotAlternative>(slot, alternative, std::move(onBuyClicked)));
}

void BuyButton::Init(Online::PKPurchaseManager* purchaseManager,
                     std::shared_ptr<const backends::LiveOpsOfferInstance> offer, const UIStoreItem* uiStoreItem,
                     OnBuyButtonClickedDelegate onBuyClicked) {
    Use(purchaseManager, std::make_unique<BuyButtonOffer>(std::move(offer), uiStoreItem, std::move(onBuyClicked)));
}

// Replaces the logic but leaves a pending click alone, so a button given new content in the middle
// of a purchase stays disabled until that run ends.
void BuyButton::Use(Online::PKPurchaseManager* purchaseManager, std::unique_ptr<IBuyButton> logic) {
    _purchaseManager = purchaseManager;
    _state->logic = std::move(logic);
    Refresh();
}

void BuyButton::Start() {
    if (buyButton) {
        // The handler captures a plain this, which is why OnDestroy has to dispose the
        // subscription.
        _state->click = buyButton->onClick.Subscribe([this] { TryToBuy(); });
    }
}

void BuyButton::OnDestroy() {
    // The re-arm task holds a plain pointer to this button, so it must be killed before the button
    // goes away.
    _state->tasks.KillAll();
    _state->click.Dispose();
    _state->currencies.Dispose();
    _state->currenciesSubscribed = false;
}

bool BuyButton::IsFree() const {
    const IBuyButton* logic = _state->logic.get();
    const backends::LiveOpsStoreItem* item = logic ? logic->GetStoreItem() : nullptr;
    return item && item->IsFree() && logic->IsAvailable();
}

bool BuyButton::IsAdWatchPrice() const {
    const IBuyButton* logic = _state->logic.get();
    const backends::LiveOpsStoreItem* item = logic ? logic->GetStoreItem() : nullptr;
    return item && item->IsAdPrice();
}

// Can be called at any time and repeatedly; the currency subscription it asks for is made only
// once.
void BuyButton::Refresh() {
    const bool ad = IsAdWatchPrice();
    ShowOf(adButtonIndicator, ad);
    if (ad) {
        SubscribeCurrencies();
    }
    RefreshPrice();
    RefreshState();
    RefreshBackground();
}

void BuyButton::RefreshPrice() {
    // Hidden first because only a soft price shows an icon. It comes back in the loader's
    // callback, so an old icon is not shown next to a free or store price.
    ShowOf(buyIcon, false);
    Show(freeBadge, IsFree());
    const IBuyButton* logic = _state->logic.get();
    const backends::LiveOpsStoreItem* item = logic ? logic->GetStoreItem() : nullptr;
    std::string text;
    if (!item) {
        text = NoPriceText;
    } else if (item->IsFree() || item->IsAdPrice()) {
        // Tests the item alone, unlike the badge above, which also needs availability. A free item
        // still on its wait therefore reads as free but has no badge.
        text = Core::LocaHelper::GetText(FreeKey);
    } else if (item->IsSoftPrice()) {
        if (item->Price.Items.empty()) {
            text = NoPriceText;
        } else {
            // Only the first item of a price is shown, even if the price lists several.
            const backends::LiveOpsItemAmount& price = item->Price.Items.front();
            const UIButton* look = logic->GetButton();
            backends::LiveOpsClient* client = GameUtils::Client();
            const backends::LiveOpsInventoryItem* priceItem = price.Item.Get();
            if (look && look->ShowItemsCount) {
                const int32_t held = client && priceItem ? client->InventoryAmount(*priceItem) : 0;
                // Holding 3 of a price of 5 reads "3/5"; without a client or a resolved item the
                // count is 0, giving "0/5". Looks that don't show the count read just "5".
                text = std::to_string(held) + "/" + std::to_string(price.Amount);
            } else {
                text = std::to_string(price.Amount);
            }
            const auto* myItem = dynamic_cast<const MyItem*>(priceItem);
            if (buyIcon && myItem && client) {
                LiveOpsSpriteCache::LoadInto(*client, myItem->Icon, buyIcon,
                                             [](engine::Image& icon) { icon.gameObject()->SetActive(true); });
            }
        }
    } else if (_purchaseManager) {
        // Reached for prices that are not free, ad or soft. Without a purchase manager this is
        // skipped and the label is set to empty text.
        text = _purchaseManager->GetProductPriceText(item->Price.ProductId, Core::LocaHelper::GetText("shop_buy"))
                   .GetText();
    }
    if (buyText) {
        buyText->SetText(std::move(text));
    }
}

void BuyButton::RefreshState() {
    const IBuyButton* logic = _state->logic.get();
    if (!buyButton || !logic) {
        return;
    }
    if (logic->IsAvailable()) {
        // A click still waiting for its route keeps the button down.
        buyButton->SetInteractable(!ClickPending());
        const std::string hint = logic->GetHintText();
        ShowOf(buyHintText, !hint.empty());
        if (buyHintText && !hint.empty()) {
            buyHintText->SetText(hint);
        }
    } else {
        buyButton->SetInteractable(false);
        if (buyHintText) {
            ShowOf(buyHintText, true);
            // The hint label shows the wait instead of the hint. The time is taken once per
            // Refresh, so it does not count down by itself.
            buyHintText->SetText(GameUtils::FormatTime(logic->GetSecondsLeftUntilAvailable()));
        }
    }
}

void BuyButton::RefreshBackground() {
    const IBuyButton* logic = _state->logic.get();
    const UIButton* look = logic ? logic->GetButton() : nullptr;
    backends::LiveOpsClient* client = GameUtils::Client();
    // If any of these is missing, the background keeps the sprite it already has.
    if (buyButtonBack && look && !look->Sprite.Empty() && client) {
        LiveOpsSpriteCache::LoadInto(*client, look->Sprite, buyButtonBack);
    }
}

void BuyButton::SubscribeCurrencies() {
    backends::LiveOpsClient* client = GameUtils::Client();
    if (!client || _state->currenciesSubscribed || _state->subscribing) {
        return;
    }
    // Set before the load, since the profile may arrive later and a Refresh in between would
    // otherwise subscribe a second time.
    _state->subscribing = true;
    engine::Ref<BuyButton> self(this);
    client->LoadProfile<LiveOpsShopData>([self](LiveOpsShopData& profile) {
        BuyButton* button = self.Get();
        if (!button || button->_state->currenciesSubscribed) {
            return;
        }
        button->_state->subscribing = false;
        button->_state->currenciesSubscribed = true;
        button->_state->currencies = profile.Currencies.SubscribeChanged([self] {
            if (BuyButton* alive = self.Get()) {
                alive->OnCurrenciesChanged();
            }
        });
        // The subscription reports only changes, so the current balance is drawn once by hand.
        button->OnCurrenciesChanged();
    });
}

void BuyButton::OnCurrenciesChanged() {
    backends::LiveOpsClient* client = GameUtils::Client();
    if (!client) {
        return;
    }
    engine::Ref<BuyButton> self(this);
    client->LoadProfile<LiveOpsShopData>([self](LiveOpsShopData& profile) {
        BuyButton* button = self.Get();
        if (!button || !button->adButtonIndicator) {
            return;
        }
        const int32_t zeradov = profile.Currencies.Zeradov;
        // A balance of 0 turns the skipit part off; a balance of 2 turns it on with a count of 2.
        button->adButtonIndicator->SetZeradovActive(zeradov > 0);
        button->adButtonIndicator->UpdateSkipitCount(zeradov);
    });
}

void BuyButton::TryToBuy() {
    IBuyButton* logic = _state->logic.get();
    if (!logic || ClickPending()) {
        return;
    }
    // Counting starts at 1 because a clickRun of 0 means that no click is pending. It is set
    // before StartPurchase so that an answer given during that call already matches.
    const uint64_t run = ++_state->runs;
    _state->clickRun = run;
    if (buyButton) {
        buyButton->SetInteractable(false);
    }
    if (IsAdWatchPrice() && adButtonIndicator) {
        _state->tasks.Run(adButtonIndicator->PlaySkipitAnimation(), "BuyButton.Skipit");
    }
    // The lambda captures nothing and takes its values as parameters: those are copied into the
    // coroutine, while captures would be gone once TryToBuy returns and the delay is still
    // running.
    auto bound = [](BuyButton* button, uint64_t clickRun) -> kit::Task<> {
        co_await kit::Delay(ReArmBoundSeconds);
        button->ReArm(clickRun);
    };
    _state->tasks.Run(bound(this, run), "BuyButton.ReArm");
    engine::Ref<BuyButton> self(this);
    // The answer may come after the button is destroyed, so it goes through the reference and is
    // dropped if the button is gone.
    logic->StartPurchase([self, run] {
        if (BuyButton* button = self.Get()) {
            button->ReArm(run);
        }
    });
}

void BuyButton::ReArm(uint64_t run) {
    // Both the answer and the timer end up here, and only the first one for the current run
    // counts. If click 1 is answered after 2 s and click 2 starts at 5 s, the first timer fires at
    // 10 s with run 1, finds 2 and leaves click 2 pending.
    if (_state->clickRun != run) {
        return;
    }
    // Cleared before Refresh, because RefreshState keeps the button disabled while a click is
    // pending.
    _state->clickRun = 0;
    Refresh();
}

} // namespace Game::Meta::Shop
