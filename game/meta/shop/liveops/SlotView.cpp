/*
 * Fills one shop slot view from either a store slot or a running offer. Both Init overloads store
 * the item and its look through CommonSetUp, then put badge, discount, header picture and timer on
 * top, and these later steps rely on what the earlier ones left. Pictures and reward templates
 * arrive through callbacks that hold an engine::Ref, and reward callbacks also carry a run number
 * so that answers to an older build are dropped. Afterwards the view changes through the
 * countdown's end, a purchase signal or a call to Refresh.
 */
#include "game/meta/shop/liveops/SlotView.h"

#include <cmath>

#include "backends/liveops/LiveOpsClient.h"
#include "backends/liveops/LiveOpsOffer.h"
#include "backends/liveops/LiveOpsSlot.h"
#include "backends/liveops/LiveOpsStoreItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/menus/common/CountdownView.h"
#include "game/meta/shop/liveops/BuyButton.h"
#include "game/meta/shop/liveops/ContentHolder.h"
#include "game/meta/shop/liveops/GameUtils.h"
#include "game/meta/shop/liveops/ItemView.h"
#include "game/meta/shop/liveops/LiveOpsModels.h"
#include "game/meta/shop/liveops/LiveOpsSpriteCache.h"
#include "game/meta/shop/liveops/LiveOpsTemplates.h"
#include "game/meta/shop/liveops/LockIndicator.h"
#include "game/meta/shop/liveops/SaleView.h"
#include "game/meta/shop/liveops/types/LiveOpsShopSignals.h"
#include "kit/dotnet/StringFormat.h"
#include "kit/dotnet/TimeSpan.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta::Shop {

namespace {

// Switches the component's whole game object and accepts an unset reference, since a prefab need
// not have every part.
template <class T> void ShowOf(const engine::Ref<T>& component, bool shown) {
    if (component) {
        component->gameObject()->SetActive(shown);
    }
}

} // namespace

void SlotView::ResolveBus() {
    // Cleared first so that no bus from an earlier Init remains if the lookup finds none.
    _state->bus = nullptr;
    Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, _state->bus);
}

void SlotView::Init(Online::PKPurchaseManager* purchaseManager, const backends::LiveOpsSlot& slot,
                    OnBuyButtonClickedDelegate onBuyClicked) {
    ResolveBus();
    _state->slot = &slot;
    // Without a bus the slot still shows, but it does not hear of purchases.
    if (_state->bus) {
        _state->purchased = _state->bus->Subscribe<ShopSlotPurchasedSignal>(
            [this](const ShopSlotPurchasedSignal& signal) { OnSlotPurchased(signal); });
    }
    const auto* custom = dynamic_cast<const MyCustomSlot*>(&slot);
    // A slot of another type has no look, so the steps below that need one are skipped or use
    // defaults.
    const UIStoreItem* look = custom ? custom->UIData.Get() : nullptr;
    CommonSetUp(slot.StoreItem.Get(), look);
    // Must follow CommonSetUp, whose SetMultiplier may hide the sale view; SetBadge shows it
    // again. The look's own badge wins over the one for the slot type, and if neither exists the
    // sale multiplier stays.
    if (const Badge* badge = look ? look->Badge.Get() : nullptr; badge && saleView) {
        saleView->SetBadge(*badge);
    } else {
        ApplyBadge(static_cast<int32_t>(slot.SlotType));
    }
    ApplyDiscount(custom ? custom->Discount : 0);
    SetHeaderImage();
    if (buyButton) {
        buyButton->Init(purchaseManager, slot, std::move(onBuyClicked));
    }
    if (custom && lockIndicator) {
        SetSlotState(lockIndicator->CheckAvailability(&slot));
    } else {
        ShowOf(lockIndicator, false);
        SetSlotState(true);
    }
    // Comes after SetSlotState, which switches the button on for an unlocked slot. With 30 seconds
    // still to wait, SetTimer then hides it until StopTimer brings it back.
    SetTimer(!slot.IsAvailable(), slot.SecondsLeftUntilAvailable(), [this] { StopTimer(); });
    if (tempTimeLimitation) {
        tempTimeLimitation->SetText(Core::LocaHelper::GetText(TimeLimitationKey, int64_t{2}));
    }
}

void SlotView::Init(Online::PKPurchaseManager* purchaseManager,
                    std::shared_ptr<const backends::LiveOpsOfferInstance> offer, const UIStoreItem* uiStoreItem,
                    OnBuyButtonClickedDelegate onBuyClicked) {
    ResolveBus();
    // Set before SetTimer, which reads it to keep the buy button visible during the countdown.
    _state->offer = true;
    const backends::LiveOpsStoreItem* storeItem = offer ? offer->StoreItem() : nullptr;
    CommonSetUp(storeItem, uiStoreItem);
    const auto* myOffer = offer ? dynamic_cast<const MyOffer*>(offer->Offer()) : nullptr;
    // Read here because std::move empties offer below. A null offer counts as having no end and
    // gets no countdown.
    const int64_t secondsLeft = offer ? offer->SecondsLeft() : NoEnd;
    if (buyButton) {
        buyButton->Init(purchaseManager, std::move(offer), uiStoreItem, std::move(onBuyClicked));
    }
    if (const Badge* badge = uiStoreItem ? uiStoreItem->Badge.Get() : nullptr; badge && saleView) {
        saleView->SetBadge(*badge);
    } else if (myOffer) {
        ApplyBadge(static_cast<int32_t>(myOffer->Badge));
    }
    ApplyDiscount(myOffer ? myOffer->Discount : 0);
    SetHeaderImage();
    SetTimer(secondsLeft != NoEnd, secondsLeft, [this] { StopTimer(); });
}

void SlotView::CommonSetUp(const backends::LiveOpsStoreItem* storeItem, const UIStoreItem* look) {
    // Stored first, as SetMainInfo and BuildRewards read both from _state.
    _state->storeItem = storeItem;
    _state->look = look;
    backends::LiveOpsClient* client = GameUtils::Client();
    if (background && look && client) {
        LiveOpsSpriteCache::LoadInto(*client, look->Background, background);
    }
    SetMainInfo();
    BuildRewards();
    if (specialEffect) {
        specialEffect->SetActive(look && look->SpecialEffect);
    }
    if (saleView) {
        // No item counts as multiplier 1, which hides the sale view.
        saleView->SetMultiplier(storeItem ? storeItem->SaleMultiplier : 1.0f);
    }
}

void SlotView::SetMainInfo() {
    const backends::LiveOpsStoreItem* item = _state->storeItem;
    const UIStoreItem* look = _state->look;
    const bool hasFirst = item && !item->Rewards.empty();
    const int64_t firstCount = hasFirst ? item->Rewards.front().Amount : 0;
    if (slotName) {
        const bool shown = look && look->ShowName && item;
        slotName->gameObject()->SetActive(shown);
        if (shown) {
            // The name can be a pattern: "{0} Gems" with a first reward of 500 reads "500 Gems".
            slotName->SetText(kit::StringFormat::Format(item->Name.Get(), firstCount));
        }
    }
    if (slotDescription) {
        const auto* mine = dynamic_cast<const MyStoreItem*>(item);
        slotDescription->SetText(mine ? mine->Description.Get() : std::string());
    }
    backends::LiveOpsClient* client = GameUtils::Client();
    if (icon && item && client) {
        engine::Ref<SlotView> self(this);
        LiveOpsSpriteCache::LoadInto(*client, item->Sprite, icon, [self](engine::Image& image) {
            SlotView* view = self.Get();
            engine::Sprite* sprite = image.sprite();
            engine::RectTransform* rect = engine::RectTransform::Of(image.transform());
            if (!view || !view->autosizeContent || !sprite || !rect || sprite->rect().height <= 0.0f) {
                return;
            }
            const engine::Vector2 size = rect->size();
            // How much wider the picture must be to keep the sprite's proportions at its current
            // height. A 300 by 100 sprite in a 150 by 60 rect gives 300 / 100 * 60 - 150 = 30, so
            // autosizeContent grows by 30; a negative result shrinks it. Differences up to 2 are
            // ignored.
            const float delta = sprite->rect().width / sprite->rect().height * size.y - size.x;
            if (std::fabs(delta) > 2.0f) {
                engine::Vector2 grown = view->autosizeContent->sizeDelta();
                grown.x += delta;
                view->autosizeContent->SetSizeDelta(grown);
            }
        });
    }
    const bool amounts = hasFirst && look && look->ShowAmount;
    ShowOf(count, amounts);
    // Hidden up front, so a view filled again without a sale does not keep the old crossed-out
    // amount.
    ShowOf(countCrossed, false);
    if (!amounts) {
        return;
    }
    const std::string pattern = look->AmountFormat.empty() ? std::string("{0}") : look->AmountFormat;
    if (count) {
        count->SetText(kit::StringFormat::Format(pattern, GameUtils::FormatNumberWithCommas(firstCount)));
    }
    // In the multiplier's own precision: 1.001 as read is no sale.
    const float multiplier = item->SaleMultiplier;
    if (countCrossed && multiplier > 1.001f) {
        countCrossed->gameObject()->SetActive(true);
        // The amount before the sale, rounded by adding a half and cutting off: 1000 at 1.5 gives
        // 666.67, then 667.16, shown as 667. The division is done in double to keep large counts
        // exact.
        countCrossed->SetText(
            GameUtils::FormatNumberWithCommas(static_cast<int64_t>(static_cast<double>(firstCount) / multiplier + 0.5)));
    }
    if (layoutUpdater) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(layoutUpdater.Get());
    }
}

void SlotView::ApplyDiscount(int32_t value) {
    if (!discount) {
        return;
    }
    // 0 or less means no discount, which is also what both Init overloads pass when the slot or
    // offer is not of the type that has one.
    if (value < 1) {
        discount->gameObject()->SetActive(false);
        return;
    }
    const UIStoreItem* look = _state->look;
    const std::string pattern =
        look && !look->DiscountFormat.Empty() ? look->DiscountFormat.Get() : std::string(DiscountPattern);
    discount->SetText(kit::StringFormat::Format(pattern, static_cast<int64_t>(value)));
    discount->gameObject()->SetActive(true);
}

void SlotView::ApplyBadge(int32_t slotType) {
    backends::LiveOpsClient* client = GameUtils::Client();
    if (!client) {
        return;
    }
    const BadgeInfo* badge = GameUtils::FindBadgeInfo(*client, static_cast<backends::LiveOpsSlotType>(slotType));
    // With no badge for this type the sale view is left as it was, so a sale multiplier already
    // shown stays.
    if (badge && saleView) {
        saleView->SetBadge(*badge);
    }
}

void SlotView::SetHeaderImage() {
    backends::LiveOpsClient* client = GameUtils::Client();
    if (headerImage && _state->look && client) {
        LiveOpsSpriteCache::LoadInto(*client, _state->look->HeaderImage, headerImage);
    }
}

void SlotView::BuildRewards() {
    if (!rewardContent) {
        return;
    }
    rewardContent->CleanUp();
    rewardItems.clear();
    // Marks this build as the current one. If build 4 still waits for templates when build 5
    // starts, the answers to 4 no longer match and add nothing.
    const uint64_t run = ++_state->rewardsRun;
    const UIStoreItem* look = _state->look;
    backends::LiveOpsClient* client = GameUtils::Client();
    if (!look || look->Content.empty() || !client) {
        BuildRewardViews(run);
        return;
    }
    // Every entry's template is asked for first, so the views are made
    // together once all have come.
    auto pending = std::make_shared<size_t>(look->Content.size());
    engine::Ref<SlotView> self(this);
    // The counter starts at the full number of entries, so a template that answers at once cannot
    // bring it to zero early. With 3 entries, one of them without an asset, the views are made on
    // the third call.
    auto countDown = [self, pending, run] {
        if (--*pending == 0) {
            if (SlotView* view = self.Get()) {
                view->BuildRewardViews(run);
            }
        }
    };
    for (const UIItem& entry : look->Content) {
        if (entry.Asset.empty()) {
            countDown();
        } else {
            // The result is ignored on purpose of counting alone: a template that fails to load
            // still counts, so it does not hold back the other rewards.
            LiveOpsTemplates::Load(*client, entry.Asset, [countDown](const engine::GameObject*) { countDown(); });
        }
    }
}

void SlotView::BuildRewardViews(uint64_t run) {
    if (run != _state->rewardsRun || !_state->storeItem || !rewardContent) {
        return;
    }
    rewardItems.clear();
    const UIStoreItem* look = _state->look;
    backends::LiveOpsClient* client = GameUtils::Client();
    const auto& rewards = _state->storeItem->Rewards;
    for (size_t i = 0; i < rewards.size(); ++i) {
        const UIItem* entryLook = nullptr;
        if (look && !look->Content.empty()) {
            // Rewards beyond the last look entry reuse it: 2 entries and 5 rewards give looks 0,
            // 1, 1, 1, 1.
            entryLook = &look->Content[std::min(i, look->Content.size() - 1)];
        }
        if (entryLook && entryLook->Hide) {
            continue;
        }
        if (entryLook && !entryLook->Asset.empty() && client) {
            engine::Ref<SlotView> self(this);
            // The callback carries the reward's index and the run, since AddRewardView looks
            // everything else up again when the template comes.
            LiveOpsTemplates::Load(*client, entryLook->Asset, [self, i, run](const engine::GameObject* made) {
                if (SlotView* view = self.Get()) {
                    view->AddRewardView(made, i, run);
                }
            });
        } else {
            AddRewardView(defaultItemView.Get(), i, run);
        }
    }
}

void SlotView::AddRewardView(const engine::GameObject* itemTemplate, size_t entry, uint64_t run) {
    // Checked again because the item or the run can have changed during the load. A null template,
    // loaded or default, simply leaves the reward without a view.
    if (run != _state->rewardsRun || !itemTemplate || !rewardContent || !_state->storeItem ||
        entry >= _state->storeItem->Rewards.size()) {
        return;
    }
    ItemView* view = rewardContent->AddElement<ItemView>(itemTemplate);
    if (!view) {
        return;
    }
    const UIStoreItem* look = _state->look;
    const UIItem* entryLook =
        look && !look->Content.empty() ? &look->Content[std::min(entry, look->Content.size() - 1)] : nullptr;
    view->Init(_state->storeItem->Rewards[entry], entryLook, look ? look->AmountFormat : std::string());
    // SetSlotState reaches just the views that exist when it runs, so one made later takes over
    // the lock state here.
    view->SetSlotAvailable(_slotAvailable);
    rewardItems.emplace_back(view);
}

bool SlotView::HasFreePrice() const { return _slotAvailable && buyButton && buyButton->IsFree(); }

void SlotView::SetAltButtonActive(bool active) {
    if (buyButton) {
        // Lets the timer hide the button, but not show it on a locked slot.
        buyButton->gameObject()->SetActive(active && _slotAvailable);
    }
}

void SlotView::SetSlotState(bool available) {
    _slotAvailable = available;
    ShowOf(buyButton, available);
    // This branch only hides. Name, count and badge are shown by the earlier steps of Init, so
    // unlocking alone does not bring them back.
    if (!available) {
        if (!preserveSlotName) {
            if (nameObject) {
                nameObject->SetActive(false);
            } else {
                ShowOf(slotName, false);
            }
        }
        ShowOf(count, false);
        ShowOf(saleView, false);
    }
    if (icon) {
        icon->SetColor(available ? DefaultColor : LockedColor);
    }
    for (const auto& item : rewardItems) {
        if (ItemView* view = item.Get()) {
            view->SetSlotAvailable(available);
        }
    }
}

void SlotView::SetTimer(bool active, int64_t seconds, std::function<void()> onEnd) {
    if (countdownView) {
        if (active) {
            countdownView->gameObject()->SetActive(true);
            countdownView->StartCountdown(kit::TimeSpan::FromSeconds(static_cast<double>(seconds)), std::move(onEnd));
        } else {
            countdownView->gameObject()->SetActive(false);
        }
    }
    // An offer's countdown is the time it still runs, not a wait before it
    // can be bought: its button stays.
    SetAltButtonActive(!active || _state->offer);
}

void SlotView::StopTimer() {
    // Ends the wait first, so the button is visible and refreshed before listeners hear of the
    // change.
    SetTimer(false, 0, {});
    if (buyButton) {
        buyButton->Refresh();
    }
    FireSlotUpdated();
}

void SlotView::FireSlotUpdated() {
    if (_state->bus) {
        // For an offer the signal carries a null slot.
        _state->bus->Fire(ShopSlotWasUpdated{_state->slot});
    }
}

void SlotView::Refresh() {
    if (buyButton) {
        buyButton->Refresh();
    }
}

void SlotView::OnSlotPurchased(const ShopSlotPurchasedSignal& signal) {
    // The null check matters for offer views: their slot is null too, and a signal without a slot
    // would otherwise match them.
    if (signal.Slot && signal.Slot == _state->slot) {
        Refresh();
    }
}

// The subscription's callback holds a raw this, so it must not outlive the view.
void SlotView::OnDestroy() { _state->purchased.Dispose(); }

} // namespace Game::Meta::Shop
