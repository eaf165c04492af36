/*
 * Sells one configured loot box for points and offers at most one further way at a time: keys, a
 * free opening, a video or a countdown to the next chance. Inject, or Start without it, fills the
 * shared state and runs Create once, which finds the box and connects the buttons. UpdateButtons
 * picks the way from prices, key amount and stored dates. A purchase, free press or video ends in
 * OpenLootbox; free and video openings then store their date, which starts their cooldown. A gate
 * refreshed every frame keeps buttons from being pressed while an opening or a purchase is under
 * way.
 */
#include "game/meta/shop/lootboxcards/ShopLootBoxCard.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/UIManager.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/lootbox/LootBoxConfigData.h"
#include "game/data/config/sections/lootbox/LootBoxConfiguration.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LocalData.h"
#include "game/menus/common/AdsButton.h"
#include "game/menus/common/CountdownView.h"
#include "game/menus/common/PurchaseButtonCurrency.h"
#include "game/meta/shop/lootbox/ILootBoxView.h"
#include "game/meta/shop/lootbox/LootBoxUtil.h"
#include "game/meta/shop/lootbox/LootboxNotificationHandler.h"
#include "game/meta/shop/rewardables/LootBoxRewardable.h"
#include "game/meta/shop/types/LootBoxReward.h"
#include "game/meta/shop/types/OfferVariantData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/reflect/TypeOf.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta::Shop {
namespace {

using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::Placement;
using Pellan::PellanKeltaIntegration::Load::LootBoxConfigData;

// Accepts null, so callers can pass references left unset on the card; it switches the whole game
// object, not just the component.
void Show(engine::Component* component, bool shown) {
    if (component) {
        component->gameObject()->SetActive(shown);
    }
}

} // namespace

// Services that are absent stay null here; Create decides which of them the card cannot do
// without.
void ShopLootBoxCard::Inject(kit::DiContainer& container) {
    State& state = *_state;
    state.container = &container;
    state.uiManager = container.TryResolve<Core::UIManager>();
    state.dataManager = container.TryResolve<Data::DataManager>();
    state.timeProvider = container.TryResolve<Online::ITimeProvider>();
    state.notifHandler = container.TryResolve<LootboxNotificationHandler>();
    state.signalBus = container.TryResolve<kit::SignalBus>();
    Create();
}

// A card nobody has injected by now takes its services from the project container. The stored
// container pointer marks an injected card, so Create is not reached twice this way.
void ShopLootBoxCard::Start() {
    if (_state->container) {
        return;
    }
    if (kit::DiContainer* project = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Project)) {
        Inject(*project);
    }
}

// The stored subscriptions capture this and must not fire after the card is gone.
void ShopLootBoxCard::OnDestroy() {
    _state->subscriptions.Dispose();
}

void ShopLootBoxCard::Create() {
    State& state = *_state;
    if (state.created) {
        return;
    }
    // Set before the checks, so a card hidden for want of its box or services is not tried again,
    // and handlers are never connected twice.
    state.created = true;
    auto* config = state.container ? state.container->TryResolve<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>()
                                   : nullptr;
    // The exact box: the section's fallback to its first box would sell
    // another box under this card's name.
    state.config = config && _lootBoxRewardable
                       ? config->Get<Pellan::PellanKeltaIntegration::Load::LootBoxConfiguration>()
                             .GetDeserialized()
                             .FindConfigFor(_lootBoxRewardable->Identifier)
                       : nullptr;
    // The configuration, player data and clock are needed by every later step. An error is logged
    // just for a named box that is not configured.
    if (!state.config || !state.dataManager || !state.timeProvider) {
        if (_lootBoxRewardable && !state.config) {
            kit::Log::Error("ShopLootBoxCard: no loot box \"" + _lootBoxRewardable->Identifier +
                            "\" is configured; its card is hidden");
        }
        gameObject()->SetActive(false);
        return;
    }
    if (engine::Text* title = _titleText.Get()) {
        title->SetText(Core::LocaHelper::GetText(_lootBoxRewardable->RewardCardNameLocKey()));
    }
    // Either may be null: without currency data the keys count as 0, and without local data the
    // free, video and countdown ways are left out.
    state.currencyData = state.dataManager->Find<Data::CurrencyData>();
    state.localData = state.dataManager->Find<Data::LocalData>();
    // Points and keys share one handler: the button handles the payment, and the box opens once
    // the purchase is reported complete.
    for (Core::UI::PurchaseButtonCurrency* price : {_purchaseButtonPoints.Get(), _purchaseButtonKey.Get()}) {
        if (price) {
            state.subscriptions.Add(price->PurchaseCompleted().Subscribe([this](kit::Unit) {
                OpenLootbox(purchasePlacementType, "Shop");
            }));
        }
    }
    if (Core::UI::AdsButton* ads = _adsButton.Get()) {
        ads->AddRvRewarded([this](bool success) { OnRvRewarded(success); });
    }
    if (engine::Button* free = _freeButton.Get()) {
        state.subscriptions.Add(free->onClick.Subscribe([this] { OnFree(); }));
    }
    // Keys gained or spent elsewhere can change the way on offer, since keys come before the other
    // ways.
    if (state.currencyData) {
        state.subscriptions.Add(
            state.currencyData->GetReactiveAmount(Data::CurrencyType::Key).Subscribe([this](int64_t) { UpdateState(); }));
    }
    // Comes last so that a derived card finds the state filled and the buttons connected.
    OnCardCreated();
}

void ShopLootBoxCard::OnCardCreated() {
    UpdateState();
}

// An inactive card is skipped, so its buttons keep their last state until a later call finds it
// active.
void ShopLootBoxCard::UpdateState() {
    if (!gameObject()->activeInHierarchy() || !_state->config) {
        return;
    }
    UpdateButtons(*_state->config);
}

bool ShopLootBoxCard::CanGetForFree(const LootBoxConfigData& config, Data::LocalData& localData,
                                    const Online::ITimeProvider& timeProvider) {
    // Zero already counts as ready, so the box is available at the very moment the cooldown ends.
    return config.CanGetFree() && LootBoxUtil::GetRemainingTimeFree(localData, config, timeProvider) <= kit::TimeSpan::Zero();
}

bool ShopLootBoxCard::CanGetForRv(const LootBoxConfigData& config, Data::LocalData& localData,
                                  const Online::ITimeProvider& timeProvider) {
    return config.CanGetWithRv() && LootBoxUtil::GetRemainingTimeRv(localData, config, timeProvider) <= kit::TimeSpan::Zero();
}

// The points button depends on its price alone. The others are all hidden first and one is brought
// back, in the order key, free, video, countdown, so a change of way leaves no old button visible.
void ShopLootBoxCard::UpdateButtons(const LootBoxConfigData& config) {
    State& state = *_state;
    const auto variant = std::make_shared<LootboxVariantData>(_lootBoxRewardable->RewardIdentifier());
    if (Core::UI::PurchaseButtonCurrency* points = _purchaseButtonPoints.Get()) {
        Show(points, config.PointPrice > 0);
        if (config.PointPrice > 0) {
            points->SetPrice(config.PointPrice, Data::CurrencyType::UpgradePoints);
            points->SetPlacement(AnalyticsPlacement(purchasePlacementType, std::nullopt, std::string("Shop")));
            points->SetOfferVariant(variant);
        }
    }
    Show(_freeButton.Get(), false);
    Show(_purchaseButtonKey.Get(), false);
    if (Core::UI::AdsButton* ads = _adsButton.Get()) {
        ads->SetActive(false);
    }
    Show(_countdownView.Get(), false);
    state.way = Way::None;
    const int64_t keys = state.currencyData ? state.currencyData->GetAmount(Data::CurrencyType::Key) : 0;
    // With a key price of 2, a player with 2 keys gets the key button even if a free opening is
    // ready; with 1 key the free opening is checked next. A price of 0 means the box is not sold
    // for keys.
    if (config.KeyPrice > 0 && keys >= config.KeyPrice) {
        state.way = Way::Key;
        if (Core::UI::PurchaseButtonCurrency* key = _purchaseButtonKey.Get()) {
            Show(key, true);
            key->SetPrice(config.KeyPrice, Data::CurrencyType::Key);
            key->SetPlacement(AnalyticsPlacement(purchasePlacementType, std::nullopt, std::string("shop")));
            key->SetOfferVariant(variant);
        }
    } else if (state.localData && CanGetForFree(config, *state.localData, *state.timeProvider)) {
        state.way = Way::Free;
        Show(_freeButton.Get(), true);
    } else if (state.localData && CanGetForRv(config, *state.localData, *state.timeProvider)) {
        state.way = Way::Video;
        if (Core::UI::AdsButton* ads = _adsButton.Get()) {
            ads->SetActive(true);
        }
    } else if (state.localData && (config.CanGetFree() || config.CanGetWithRv())) {
        state.way = Way::Countdown;
        // Counts down to whichever chance comes first: with 3 hours left for free and 20 minutes
        // for a video, it shows 20 minutes. When the box has no free opening the video's time is
        // taken whatever the free time says.
        kit::TimeSpan remaining = LootBoxUtil::GetRemainingTimeFree(*state.localData, config, *state.timeProvider);
        if (config.CanGetWithRv()) {
            const kit::TimeSpan rv = LootBoxUtil::GetRemainingTimeRv(*state.localData, config, *state.timeProvider);
            if (rv < remaining || !config.CanGetFree()) {
                remaining = rv;
            }
        }
        if (Menus::CountdownView* countdown = _countdownView.Get()) {
            Show(countdown, true);
            countdown->UseTimeProvider(*state.timeProvider);
            // At zero the card chooses again, which turns the countdown into the button that has
            // become available.
            countdown->StartCountdown(remaining, [this] { UpdateState(); });
        }
    }
    // Runs after the choice, so a button just shown gets the right pressable state in the same
    // call.
    ApplyPressGate();
}

bool ShopLootBoxCard::AcceptsPresses() const {
    const State& state = *_state;
    // The flag covers this card's own opening until its screen closes; the screen check covers a
    // box opened from elsewhere.
    if (state.opening || (state.uiManager && state.uiManager->IsOpen<ILootBoxView>())) {
        return false;
    }
    // A purchase awaiting its answer blocks the other ways too, so two boxes cannot be started at
    // once from this card.
    for (const Core::UI::PurchaseButtonCurrency* price : {_purchaseButtonPoints.Get(), _purchaseButtonKey.Get()}) {
        if (price && price->IsRequestPending()) {
            return false;
        }
    }
    return true;
}

void ShopLootBoxCard::ApplyPressGate() {
    const bool accepts = AcceptsPresses();
    for (Core::UI::PurchaseButtonCurrency* price : {_purchaseButtonPoints.Get(), _purchaseButtonKey.Get()}) {
        // A pending button keeps its own state: its answer must still arrive.
        if (price && !price->IsRequestPending()) {
            price->SetInteractable(accepts);
        }
    }
    if (engine::Button* free = _freeButton.Get()) {
        free->SetInteractable(accepts);
    }
    if (Core::UI::AdsButton* ads = _adsButton.Get()) {
        ads->SetEnabled(accepts);
    }
}

// A pending request or a screen opened elsewhere is not announced to the card, so the gate is
// checked again each frame.
void ShopLootBoxCard::Update() {
    if (_state->config) {
        ApplyPressGate();
    }
}

// Returns true just when the screen has taken this box. Callers start their cooldown on that
// answer.
bool ShopLootBoxCard::OpenLootbox(Placement placementType, std::string subPlacement) {
    State& state = *_state;
    if (!state.uiManager || !_lootBoxRewardable) {
        return false;
    }
    // An empty sub-placement is replaced by the name of the video button's reward type, or stays
    // empty when that value has no name.
    if (subPlacement.empty() && _adsButton) {
        const std::string* name = kit::EnumOf<Pellan::PellanKeltaIntegration::EAdsPlacementType>().NameOf(
            static_cast<uint64_t>(_adsButton->RewardType()));
        subPlacement = name ? *name : std::string();
    }
    auto props = std::make_shared<LootBoxViewProperties>(
        LootBoxReward(_lootBoxRewardable->Identifier, 1), AnalyticsPlacement(placementType, std::nullopt, subPlacement),
        nullptr, nullptr, nullptr, true);
    engine::Ref<ShopLootBoxCard> self(this);
    // The screen may close after the card is destroyed, so the callback holds a Ref and tests it
    // instead of capturing this.
    props->OnClosed = [self]() {
        if (ShopLootBoxCard* card = self.Get()) {
            card->_state->opening = false;
            card->UpdateState();
        }
    };
    // Set before Open: if the screen closed during that call, setting the flag afterwards would
    // leave the card blocked.
    state.opening = true;
    ApplyPressGate();
    ILootBoxView* view = nullptr;
    try {
        view = state.uiManager->Open<ILootBoxView>(props);
    } catch (const std::invalid_argument& error) {
        kit::Log::Error(std::string("ShopLootBoxCard: ") + error.what());
    }
    // A screen that came back with other properties is showing something else, so this box does
    // not count as opened. The flag is cleared here because OnClosed cannot be relied on to do it.
    if (!view || view->PropertiesBase() != props) {
        state.opening = false;
        kit::Log::Error("ShopLootBoxCard: the loot box screen did not take \"" + _lootBoxRewardable->Identifier + "\"");
        ApplyPressGate();
        return false;
    }
    // Fired after the check, so listeners hear of boxes that really opened.
    if (state.signalBus) {
        state.signalBus->Fire(Core::OpenLootboxSignal{});
    }
    return true;
}

void ShopLootBoxCard::OnFree() {
    State& state = *_state;
    // The gate is asked again at the press itself, since the button's state dates from the last
    // refresh.
    if (!state.config || !state.localData || !AcceptsPresses()) {
        return;
    }
    // The cooldown starts only with a box that opened.
    if (!OpenLootbox(purchasePlacementType, "Shop-free")) {
        return;
    }
    // The date goes in before UpdateState, which reads it to work out the remaining time; in the
    // other order the free button would be offered again. The notification for the next opening
    // follows last and counts from the same date.
    state.localData->SetDateDirect(LootBoxUtil::LastFreeKey(state.config->Identifier), state.timeProvider->Now());
    UpdateState();
    if (state.notifHandler) {
        state.notifHandler->FreeLootBoxClaimed(*state.config);
    }
}

// A failed video changes nothing. Its date has a key of its own, so the video and free cooldowns
// run independently of each other.
void ShopLootBoxCard::OnRvRewarded(bool success) {
    State& state = *_state;
    if (!success || !state.config || !state.localData) {
        return;
    }
    if (!OpenLootbox(purchasePlacementType, "Shop-rv")) {
        return;
    }
    state.localData->SetDateDirect(LootBoxUtil::LastRvKey(state.config->Identifier), state.timeProvider->Now());
    UpdateState();
}

} // namespace Game::Meta::Shop
