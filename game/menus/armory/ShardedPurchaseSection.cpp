/*
 * Shows how far the player's shards of one id reach towards a price and offers either recruiting
 * or getting more. Initialize first releases the last setup, then fills the purchase button,
 * follows its reactive answer to switch the panels, and feeds the balance signal into the progress
 * bar. When the button reports a purchase, the subscriptions are released, so the section stops
 * following the balance until Initialize is called again.
 */
#include "game/menus/armory/ShardedPurchaseSection.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "engine/scene/Object.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ShardsData.h"
#include "game/menus/main/MenuServices.h"
#include "game/meta/shop/types/IShopScreen.h"
#include "kit/signals/SignalBus.h"

namespace Game::Menus {

void ShardedPurchaseSection::SetActive(bool isActive) {
    if (mainParent) {
        mainParent->SetActive(isActive);
    }
}

void ShardedPurchaseSection::Initialize(const std::string& shardId, uint32_t shardPrice,
                                        ShardedPurchaseButton::RewardList itemsToPurchase,
                                        Pellan::PellanKeltaIntegration::AnalyticsPlacement placement,
                                        std::optional<Pellan::PellanKeltaIntegration::AnalyticsDictionary> eventContext) {
    // Runs before the validity test, so a blank id hides the section with the former balance
    // subscriptions released.
    ResetVariables();
    const bool valid =
        !std::all_of(shardId.begin(), shardId.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    SetActive(valid);
    if (!valid) {
        return;
    }
    State& state = *_state;
    state.shardId = shardId;
    if (_recruitButton) {
        // The button must hold the new id and price before the subscription below, since that
        // delivers an answer straight away and would otherwise set the panels by the earlier
        // values.
        _recruitButton->Initialize(shardId, shardPrice, std::move(itemsToPurchase));
        _recruitButton->SetPlacement(std::move(placement), Core::MissionProgressType::Regular, std::move(eventContext));
    }
    if (_getMoreButton) {
        state.getMoreClick = _getMoreButton->onClick.Subscribe([this] { OnGetMoreClicked(); });
    }
    if (_recruitButton) {
        // Delivers the present answer at once.
        state.canPurchaseHandle =
            _recruitButton->CanPurchaseReactive().Subscribe([this](bool canPurchase) { SetRecruitState(canPurchase); });
        _recruitButton->OnPurchaseComplete = [this] { OnPurchaseComplete(); };
    }
    Data::DataManager* data = FindMenuService<Data::DataManager>();
    if (!data) {
        data = Data::DataManager::Instance();
    }
    Data::ShardsData* shards = data ? data->Find<Data::ShardsData>() : nullptr;
    // A balance under zero is raised to 0 before the cast; -1 would turn into 4294967295 as
    // uint32_t. The signal handler below does the same with FinalValue.
    if (progressView) {
        progressView->Initialize(shards ? static_cast<uint32_t>(std::max(0, shards->GetShardBalance(shardId))) : 0, 0,
                                 shardPrice);
    }
    if (auto* bus = FindMenuService<kit::SignalBus>()) {
        state.shardBalanceHandle =
            bus->Subscribe<Core::ShardBalanceChangedSignal>([this](const Core::ShardBalanceChangedSignal& signal) {
                if (signal.ShardId == _state->shardId) {
                    UpdateShardProgress(static_cast<uint32_t>(std::max(0, signal.FinalValue)));
                }
            });
    }
    if (_shardThumbnail) {
        const std::string sprite = ShardedPurchaseButton::GetUpgradeSprite(shardId);
        if (!sprite.empty()) {
            // An empty sprite name keeps the picture already shown. Otherwise the sprite this
            // section made earlier is destroyed before the new one takes its place.
            if (_sprite) {
                engine::Object::Destroy(_sprite.Get());
            }
            _sprite = engine::Object::Create<engine::Sprite>(sprite);
            _shardThumbnail->SetSprite(_sprite.Get());
        }
    }
}

void ShardedPurchaseSection::SetRecruitState(bool canPurchase) {
    // The two panels get opposite states, so with both set exactly one is switched on.
    if (_getMorePanelObject) {
        _getMorePanelObject->SetActive(!canPurchase);
    }
    if (_recruitPanelObject) {
        _recruitPanelObject->SetActive(canPurchase);
    }
}

void ShardedPurchaseSection::UpdateShardProgress(uint32_t value) {
    if (progressView) {
        progressView->UpdateCurrentValue(value);
    }
}

void ShardedPurchaseSection::OnGetMoreClicked() {
    if (auto* ui = FindMenuService<Core::UIManager>()) {
        ui->TryOpen<Meta::Shop::IShopScreen>(std::make_shared<Meta::Shop::ShopScreenProperties>(
            Meta::Shop::ShopSectionType::LootBox, Meta::Shop::ShardsContentType::Vehicles));
    }
}

// Reached from inside the button's OnPurchase. ResetVariables clears that very callback, which
// works because the button calls a copy of it.
void ShardedPurchaseSection::OnPurchaseComplete() {
    ResetVariables();
}

void ShardedPurchaseSection::ResetVariables() {
    State& state = *_state;
    state.canPurchaseHandle.Dispose();
    state.shardBalanceHandle.Dispose();
    if (_recruitButton) {
        _recruitButton->OnPurchaseComplete = nullptr;
        state.getMoreClick.Dispose();
    }
}

void ShardedPurchaseSection::OnDestroy() {
    ResetVariables();
    _state->getMoreClick.Dispose();
    if (_sprite) {
        engine::Object::Destroy(_sprite.Get());
    }
}

} // namespace Game::Menus
