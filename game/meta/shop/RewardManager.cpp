/*
 * Grants rewards: random ones are drawn into concrete ones, written to the player's data
 * containers, presented, and then announced to the rest of the game over the signal bus. The data
 * is written before the presentation is awaited, while unlock signals and flying icons wait until
 * it has closed. Presentations from overlapping calls share two ticket counters and open one after
 * another. A failed draw ends the grant, but a single reward that cannot be saved is logged and
 * the others go on.
 */
#include "game/meta/shop/RewardManager.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "backends/publisher/IPublisherSdk.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/UIManager.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/data/player/PurchaseData.h"
#include "game/data/player/ShardsData.h"
#include "game/data/player/VehicleData.h"
#include "game/core/ui/IOneButtonPopup.h"
#include "game/meta/shop/RandomRewardHandler.h"
#include "game/meta/shop/types/AmmoReward.h"
#include "game/meta/shop/types/CalendarPassReward.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/IRewardableContainer.h"
#include "game/meta/shop/types/LootBoxReward.h"
#include "game/meta/shop/types/OtherReward.h"
#include "game/meta/shop/types/RandomReward.h"
#include "game/meta/shop/types/RewardData.h"
#include "game/meta/shop/types/ShardReward.h"
#include "game/meta/shop/types/VehicleReward.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/TaskCompletionSource.h"
#include "kit/tasks/Waits.h"

namespace Game::Meta::Shop {
namespace {
using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::Placement;

// Kinds whose amount is what they add: a zero or negative one would add
// nothing or take from the balance.
bool CountsAmount(RewardType type) {
    // Other kinds pass whatever their amount: a vehicle with Amount 0 is still unlocked if IsValid
    // accepts it, whereas a currency reward with Amount 0 is refused.
    return type == RewardType::Currency || type == RewardType::Ammo || type == RewardType::Shard ||
           type == RewardType::CalendarPass || type == RewardType::LootBox;
}

} // namespace

// A place in the line of presentations; the next one's turn comes when this
// one ends, also when its task is killed on the way.
struct RewardManager::Turn {
    // The destructor writes through this pointer, so the manager must outlive each turn.
    RewardManager* owner;
    uint64_t ticket;
    ~Turn() {
        if (owner->_servingTicket == ticket) {
            ++owner->_servingTicket;
        }
    }
};

RewardManager::RewardManager() = default;
RewardManager::~RewardManager() = default;

void RewardManager::Inject(kit::DiContainer& container) {
    _bus = &container.Resolve<kit::SignalBus>();
    _dataManager = &container.Resolve<Data::DataManager>();
    _uiManager = &container.Resolve<Core::UIManager>();
    // The rewardables and the SDK are optional and may be null. Without rewardables no icons fly
    // and only vehicles get a card; without the SDK an unknown reward type is just logged.
    _rewardables = container.TryResolve<IRewardableContainer>();
    _randomRewardHandler = &container.Resolve<RandomRewardHandler>();
    _sdk = container.TryResolve<backends::IPublisherSdk>();
}

// The list is taken by value because the coroutine can outlive the caller's statement, and a
// reference might dangle once it suspends.
kit::Task<> RewardManager::SaveRewardsWithCardView(RewardList rawRewards, AnalyticsPlacement placement,
                                                   bool showDimmer, bool sendDoobers, bool showCards) {
    // Drawn first: a draw that fails leaves every container as it was, and
    // the grant fails with it.
    const RewardList rewards = Draw(rawRewards);
    // Announced before the save, so that receivers are already holding their counters when the
    // balances change.
    if (sendDoobers) {
        WillSendDoobers(rewards);
    }
    SaveRewards(rewards, placement);
    RewardCardList cards = GetCardRewards(rewards);
    // Only a purchase placed as iap asks for the popup, which Present uses when there are no cards
    // to show.
    kit::Task<> presented = Present(std::move(cards), showDimmer, showCards, placement.PlacementType == Placement::iap);
    co_await presented;
    // Reached only after the cards or popup have closed, so listeners do not react to the unlock
    // behind them.
    FireUnlockSignals(rewards);
    if (sendDoobers) {
        SendDoobers(rewards);
    }
}

// Presents rewards without granting them: nothing is written and no unlock signal is fired. The
// popup is off, so with no cards to show it goes straight on to the icons.
kit::Task<> RewardManager::ShowRewardsWithCardView(RewardList rawRewards, bool showDimmer, bool sendDoobers,
                                                   bool showCards) {
    const RewardList rewards = Draw(rawRewards);
    if (sendDoobers) {
        WillSendDoobers(rewards);
    }
    RewardCardList cards = GetCardRewards(rewards);
    kit::Task<> presented = Present(std::move(cards), showDimmer, showCards, false);
    co_await presented;
    if (sendDoobers) {
        SendDoobers(rewards);
    }
}

RewardManager::RewardList RewardManager::Draw(const RewardList& rewards) const {
    try {
        return _randomRewardHandler->GetConcreteRewards(rewards);
    } catch (const std::exception& error) {
        kit::Log::Error(std::string("RewardManager: nothing of the grant is written: ") + error.what());
        // Rethrown as it was, so the awaiting caller sees the failure; SaveRewardsSilently turns
        // it into false instead.
        throw;
    }
}

// Grants without cards, popup or icons, though a vehicle unlock is still signalled. False means
// the draw failed and nothing was written; true does not promise that each reward was saved, since
// SaveRewards logs single failures and carries on.
bool RewardManager::SaveRewardsSilently(const RewardList& rewards, const AnalyticsPlacement& placement) {
    RewardList concrete;
    try {
        concrete = Draw(rewards);
    } catch (const std::exception&) {
        return false;
    }
    SaveRewards(concrete, placement);
    FireUnlockSignals(concrete);
    return true;
}

void RewardManager::SaveRewards(const RewardList& rewards, const AnalyticsPlacement& placement) {
    for (const std::shared_ptr<RewardData>& reward : rewards) {
        if (!reward) {
            continue;
        }
        // One reward the containers refuse does not stop the rest.
        try {
            SaveReward(reward, placement);
        } catch (const std::exception& error) {
            kit::Log::Error("RewardManager: the reward " + reward->RewardIdentifier().ToString() + " x" +
                            std::to_string(reward->Amount) + " could not be saved: " + error.what());
        }
    }
}

void RewardManager::SaveReward(const std::shared_ptr<RewardData>& reward, const AnalyticsPlacement& placement) {
    const RewardType type = reward->RewardType();
    // Both kinds must be resolved into concrete rewards before they get here. The check stands
    // ahead of the purchase record, so neither is noted as owned.
    if (dynamic_cast<const RandomReward*>(reward.get()) || dynamic_cast<const LootBoxReward*>(reward.get())) {
        kit::Log::Error(std::string("Trying to save ") +
                        (type == RewardType::Random ? "RandomReward" : "LootBoxReward") +
                        ", this should not be possible");
        return;
    }
    // Refused before anything is recorded: an amount below 1 would take from
    // a balance, or record as owned what was never given.
    if (!reward->IsValid() || (CountsAmount(type) && reward->Amount <= 0)) {
        kit::Log::Error("RewardManager: the reward " + reward->RewardIdentifier().ToString() + " x" +
                        std::to_string(reward->Amount) + " is not valid and is not granted");
        return;
    }
    // This record comes on top of the write by type below: a non-consumable vehicle is both
    // recorded here and unlocked in VehicleData. If this call throws, the write below is skipped
    // and SaveRewards logs the reward.
    if (reward->ProductType() == PurchaseProductType::NonConsumable) {
        _dataManager->Get<Data::PurchaseData>().AddNonConsumable(reward);
    }
    // The branch is chosen by the object's class, not by its RewardType value, so a new reward
    // class needs its own branch here or it ends in the error branch.
    if (const auto* ammo = dynamic_cast<const AmmoReward*>(reward.get())) {
        _dataManager->Get<Data::PlayerAmmoInventoryData>().AddToInventory(ammo->Identifier, ammo->Amount, placement);
    } else if (const auto* currency = dynamic_cast<const CurrencyReward*>(reward.get())) {
        _dataManager->Get<Data::CurrencyData>().Add(currency->CurrencyType, currency->Amount, placement);
    } else if (const auto* vehicle = dynamic_cast<const VehicleReward*>(reward.get())) {
        _dataManager->Get<Data::VehicleData>().SetUnlocked(vehicle->Identifier);
    } else if (const auto* shard = dynamic_cast<const ShardReward*>(reward.get())) {
        _dataManager->Get<Data::ShardsData>().Add(shard->ShardId, shard->Amount, placement);
    } else if (dynamic_cast<const OtherReward*>(reward.get()) || dynamic_cast<const CalendarPassReward*>(reward.get())) {
        // Recorded as owned above; nothing more to write.
    } else {
        if (_sdk) {
            _sdk->ReportException("ArgumentOutOfRangeException: rewardData");
        }
        kit::Log::Error("Reward type : rewardData could not be saved");
    }
}

// Fires at most one signal, for the first vehicle in the list: with two vehicles, the second is
// not signalled. Null entries are passed over, because a dynamic_cast of null gives null.
void RewardManager::FireUnlockSignals(const RewardList& rewards) {
    for (const std::shared_ptr<RewardData>& reward : rewards) {
        if (const auto* vehicle = dynamic_cast<const VehicleReward*>(reward.get())) {
            _bus->Fire(Core::VehicleUnlockedSignal(vehicle->Identifier));
            return;
        }
    }
}

// False when there is no rewardables container, when it has no entry for the identifier, or when
// the entry itself wants no icons.
bool RewardManager::ShowsDoober(const RewardData& reward) const {
    const IRewardable* rewardable = _rewardables ? _rewardables->GetByIdentifier(reward.RewardIdentifier()) : nullptr;
    return rewardable && rewardable->ShowDoober();
}

void RewardManager::WillSendDoobers(const RewardList& rewards) {
    for (const std::shared_ptr<RewardData>& reward : rewards) {
        if (reward && ShowsDoober(*reward)) {
            _bus->Fire(Core::WillSendDoobersSignal(reward));
        }
    }
}

void RewardManager::SendDoobers(const RewardList& rewards) {
    for (const std::shared_ptr<RewardData>& reward : rewards) {
        // Uses the same filter as WillSendDoobers, so that a receiver told to wait also gets its
        // icons. Change both together.
        if (reward && ShowsDoober(*reward)) {
            _bus->Fire(Core::SendRewardDoobersSignal(reward));
        }
    }
}

// Chooses cards by the number of vehicles. Two or more give no cards at all; exactly one gives a
// single card with the other rewards attached, so a vehicle, ammo and currency make one card with
// two attachments; none gives one card per reward that passes the filters below.
RewardCardList RewardManager::GetCardRewards(const RewardList& rewards) const {
    RewardCardList cards;
    std::shared_ptr<RewardData> vehicle;
    int vehicles = 0;
    for (const std::shared_ptr<RewardData>& reward : rewards) {
        if (dynamic_cast<const VehicleReward*>(reward.get())) {
            ++vehicles;
            if (!vehicle) {
                vehicle = reward;
            }
        }
    }
    if (vehicles >= 2) {
        return cards;
    }
    if (vehicles == 1) {
        std::vector<std::shared_ptr<RewardData>> attached;
        // Attached rewards skip the ShowRewardCard and ammo checks used further down, so one that
        // would get no card of its own still appears beside the vehicle.
        for (const std::shared_ptr<RewardData>& reward : rewards) {
            if (reward && reward != vehicle) {
                attached.push_back(reward);
            }
        }
        cards.emplace_back(vehicle, std::move(attached));
        return cards;
    }
    for (const std::shared_ptr<RewardData>& reward : rewards) {
        if (!reward) {
            continue;
        }
        const IRewardable* rewardable =
            _rewardables ? _rewardables->GetByIdentifier(reward->RewardIdentifier()) : nullptr;
        if (!rewardable || !rewardable->ShowRewardCard()) {
            continue;
        }
        if (const auto* ammo = dynamic_cast<const AmmoReward*>(reward.get())) {
            // Affects the card only: ammo that is not enabled is still saved by SaveRewards, it
            // just isn't shown.
            if (!_dataManager->Get<Data::PlayerAmmoInventoryData>().IsEnabled(ammo->Identifier)) {
                continue;
            }
        }
        // No attachment list here, unlike a vehicle card, which carries a list even when it is
        // empty.
        cards.emplace_back(reward, std::nullopt);
    }
    return cards;
}

// Cards win over the popup: an iap grant with cards shows only those, and one without cards shows
// the popup. With neither to show it returns before taking a ticket, so it neither waits nor holds
// up others.
kit::Task<> RewardManager::Present(RewardCardList cards, bool showDimmer, bool showCards, bool popup) {
    const bool withCards = showCards && !cards.empty();
    if (!withCards && !popup) {
        co_return;
    }
    // The turn lives in the coroutine's frame until the presentation has closed. If ticket 4 is on
    // screen, ticket 5 waits; when the turn of 4 is destroyed, the serving number goes from 4 to 5
    // and the wait ends.
    Turn turn{this, _nextTicket++};
    const uint64_t ticket = turn.ticket;
    auto myTurn = [this, ticket] { return _servingTicket == ticket; };
    if (!myTurn()) {
        co_await kit::WaitUntil(myTurn);
    }
    if (withCards) {
        auto properties = std::make_shared<RewardCardsViewProperties>(std::move(cards), showDimmer);
        kit::Task<> closed = OpenAndAwaitClose<IRewardCardsView>(std::move(properties));
        co_await closed;
    } else {
        auto [title, message] = Core::LocaHelper::GetPurchaseSuccessTexts();
        auto properties = std::make_shared<Menus::OneButtonPopupProperties>(std::move(title), std::move(message));
        kit::Task<> closed = OpenAndAwaitClose<Menus::IOneButtonPopup>(std::move(properties));
        co_await closed;
    }
}

// Opens a screen and suspends until its OnClosed handler runs. Failing to open is logged and ends
// the task normally, so the caller still sends its signals and icons and the next turn can come.
template <class TScreen, class TProperties>
kit::Task<> RewardManager::OpenAndAwaitClose(std::shared_ptr<TProperties> properties) {
    kit::TaskCompletionSource<void> closed;
    // Set before Open, so that a close during opening is not missed. The handler holds its own
    // copy of the completion source, which completes the task awaited below.
    properties->OnClosed = [closed]() mutable { closed.TrySetResult(); };
    TScreen* screen = nullptr;
    try {
        screen = _uiManager->Open<TScreen>(properties);
    } catch (const std::invalid_argument& error) {
        kit::Log::Error(error.what());
    }
    // A screen of that kind already open keeps its own properties, whose
    // close is not ours to wait for.
    if (!screen || screen->PropertiesBase() != properties) {
        kit::Log::Error("RewardManager: the reward presentation could not open; the flow goes on without it");
        co_return;
    }
    kit::Task<> closing = closed.Task();
    co_await closing;
}

} // namespace Game::Meta::Shop
