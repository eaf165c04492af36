/*
 * Runs a button that trades shards for rewards. Initialize stores id, price and rewards, refreshes
 * the reactive can-purchase answer, then binds the click and the balance signal; a balance change
 * for the same id refreshes that answer again. A press checks the balance, spends, hands the
 * rewards to the reward manager and finally calls OnPurchaseComplete, or opens the shop if the
 * purchase is not possible. The services are looked up once, on the first Inject, and shared
 * through the transient state.
 */
#include "game/menus/armory/ShardedPurchaseButton.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/scene/Object.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/core/util/text/StringExtensions.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ShardsData.h"
#include "game/menus/main/MenuServices.h"
#include "game/meta/shop/types/IRewardManager.h"
#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/IRewardableContainer.h"
#include "game/meta/shop/types/IShopScreen.h"
#include "game/meta/shop/types/RewardData.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "game/meta/shop/types/RewardType.h"
#include "game/meta/shop/types/RewardsSprites.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Task.h"

namespace Game::Menus {

namespace {

// An empty text counts as blank too, since all_of holds for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative char values.
bool IsBlankId(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void OpenShardShop(Core::UIManager* ui) {
    if (ui) {
        ui->TryOpen<Meta::Shop::IShopScreen>(std::make_shared<Meta::Shop::ShopScreenProperties>(
            Meta::Shop::ShopSectionType::LootBox, Meta::Shop::ShardsContentType::Vehicles));
    }
}

} // namespace

void ShardedPurchaseButton::Awake() {
    Inject();
}

// Called from several entry points, as a caller may arrive before Awake has run; repeat calls stop
// at the injected flag. The property is created ahead of that test, so it exists after any call.
void ShardedPurchaseButton::Inject() {
    State& state = *_state;
    if (!state.canPurchase) {
        state.canPurchase = std::make_unique<kit::BoolReactiveProperty>();
    }
    if (state.injected) {
        return;
    }
    state.injected = true;
    state.signalBus = FindMenuService<kit::SignalBus>();
    state.uiManager = FindMenuService<Core::UIManager>();
    state.rewardManager = FindMenuService<Meta::Shop::IRewardManager>();
    Data::DataManager* data = FindMenuService<Data::DataManager>();
    if (!data) {
        data = Data::DataManager::Instance();
    }
    state.shardsData = data ? data->Find<Data::ShardsData>() : nullptr;
}

void ShardedPurchaseButton::OnEnable() {
    if (HasValidId()) {
        Initialize();
    }
}

void ShardedPurchaseButton::OnDestroy() {
    _state->eventHandle.Dispose();
    _state->click.Dispose();
    if (_sprite) {
        engine::Object::Destroy(_sprite.Get());
    }
}

bool ShardedPurchaseButton::HasValidId() const {
    return !IsBlankId(shardId);
}

bool ShardedPurchaseButton::CanPurchase() const {
    const Data::ShardsData* shards = _state->shardsData;
    // Missing shard data counts as not purchasable, so a true answer also proves that shardsData
    // is set; OnPurchase relies on that.
    return HasValidId() && shards && shards->CanSpend(shardId, static_cast<int32_t>(cost));
}

const kit::IReadOnlyReactiveProperty<bool>& ShardedPurchaseButton::CanPurchaseReactive() {
    Inject();
    return *_state->canPurchase;
}

bool ShardedPurchaseButton::Interactable() const {
    return button && button->IsInteractable();
}

void ShardedPurchaseButton::SetInteractable(bool interactable) {
    if (button) {
        button->SetInteractable(interactable);
    }
}

void ShardedPurchaseButton::Initialize(const std::string& id, uint32_t price, RewardList granted) {
    // A blank id leaves the earlier id, price, rewards and bindings in place.
    if (IsBlankId(id)) {
        return;
    }
    Inject();
    shardId = id;
    cost = price;
    rewards = std::move(granted);
    Initialize();
}

void ShardedPurchaseButton::SetPlacement(Pellan::PellanKeltaIntegration::AnalyticsPlacement where,
                                         Core::MissionProgressType missionProgressType,
                                         std::optional<Pellan::PellanKeltaIntegration::AnalyticsDictionary> eventContext) {
    placement = std::move(where);
    _progressType = missionProgressType;
    _eventContext = std::move(eventContext);
}

void ShardedPurchaseButton::Initialize() {
    Inject();
    State& state = *_state;
    UpdatePurchaseState();
    if (normalStateObject) {
        normalStateObject->SetActive(cost != 0);
    }
    if (freeStateObject) {
        freeStateObject->SetActive(cost == 0);
    }
    // Dropped before binding anew, as Initialize can run many times and a leftover click handler
    // would make one press buy twice.
    state.eventHandle.Dispose();
    state.click.Dispose();
    if (button) {
        state.click = button->onClick.Subscribe([this] { OnPurchase(); });
    }
    if (cost == 0) {
        return;
    }
    if (shardImage) {
        const std::string sprite = GetUpgradeSprite(shardId);
        if (!sprite.empty()) {
            // The sprite belongs to this button. It is kept while the name stays the same, and a
            // new name destroys the old one first, so repeated calls do not pile up sprites.
            if (!_sprite || _sprite->name() != sprite) {
                if (_sprite) {
                    engine::Object::Destroy(_sprite.Get());
                }
                _sprite = engine::Object::Create<engine::Sprite>(sprite);
            }
            shardImage->SetSprite(_sprite.Get());
        }
    }
    if (costTMP) {
        costTMP->SetText(CostText());
    }
    if (state.signalBus) {
        state.eventHandle =
            state.signalBus->Subscribe<Core::ShardBalanceChangedSignal>([this](const Core::ShardBalanceChangedSignal& s) {
                if (s.ShardId == shardId) {
                    UpdatePurchaseState();
                }
            });
    }
}

std::string ShardedPurchaseButton::CostText() const {
    const std::string price = Core::StringExtensions::ReturnWithUnit(cost, 1);
    if (!showExistingAmount) {
        return price;
    }
    // The balance is written in full while the price goes through the unit formatter; without
    // shard data it reads 0.
    const int32_t balance = _state->shardsData ? _state->shardsData->GetShardBalance(shardId) : 0;
    return std::to_string(balance) + "/" + price;
}

void ShardedPurchaseButton::UpdatePurchaseState() {
    Inject();
    // Subscribers are told even when the answer stays the same, so they must cope with repeats.
    _state->canPurchase->SetValueAndForceNotify(CanPurchase());
    if (showExistingAmount && costTMP) {
        costTMP->SetText(CostText());
    }
}

void ShardedPurchaseButton::OnPurchase() {
    State& state = *_state;
    // Asked afresh rather than read from the reactive property, so the press goes by the balance
    // of this moment.
    if (!CanPurchase()) {
        OpenShardShop(state.uiManager);
        return;
    }
    // Paying comes first: a refused spend ends here, with no rewards and no callback.
    if (!state.shardsData->Spend(shardId, static_cast<int32_t>(cost), placement, _progressType, _eventContext)) {
        return;
    }
    if (!rewards.empty() && state.rewardManager) {
        // Not awaited, so OnPurchaseComplete does not wait for the cards to finish.
        state.rewardManager->SaveRewardsWithCardView(rewards, placement, true, true, true).Forget();
    }
    // Copied: the callback may replace itself.
    if (std::function<void()> done = OnPurchaseComplete) {
        done();
    }
}

std::string ShardedPurchaseButton::GetUpgradeSprite(const std::string& id) {
    auto* rewardables = FindMenuService<Meta::Shop::IRewardableContainer>();
    if (!rewardables) {
        return {};
    }
    const Meta::Shop::IRewardable* rewardable =
        rewardables->GetByIdentifier(Meta::Shop::RewardIdentifier(Meta::Shop::RewardType::Shard, id));
    return rewardable ? rewardable->RewardsSprites().SharedSprite : std::string();
}

} // namespace Game::Menus
