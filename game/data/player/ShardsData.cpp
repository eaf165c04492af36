/*
 * Keeps a balance of shards for each shard id and changes it through Add and Spend. Both follow
 * the same path: check the amount, store the new balance, report the transaction to analytics,
 * fire ShardBalanceChangedSignal if there is a signal bus, then mark the container dirty. The
 * analytics event also carries the shard's rarity, looked up in the fleet configuration or among
 * the rewardables. Balances stay between 0 and the int32_t maximum, and OnLoaded restores the
 * lower bound for stored data.
 */
#include "game/data/player/ShardsData.h"

#include <limits>
#include <string>

#include "game/core/flow/types/GameFlowSignals.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/fleet/FleetConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/IRewardableContainer.h"
#include "game/meta/shop/types/IShardRewardable.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "game/modes/fleet/types/FleetUnitType.h"
#include "game/online/analytics/PKAnalytics.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"
#include "kit/signals/SignalBus.h"

namespace Game::Data {
namespace {

using Game::Shop::ShardRarity;
using Pellan::PellanKeltaIntegration::AnalyticsDictionaries;
using Pellan::PellanKeltaIntegration::AnalyticsDictionary;
using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::Item;
using Pellan::PellanKeltaIntegration::ItemType;
using Pellan::PellanKeltaIntegration::PKAnalytics;
using Pellan::PellanKeltaIntegration::TransactionType;
using Pellan::PellanKeltaIntegration::Load::FleetConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

constexpr int32_t MaxBalance = std::numeric_limits<int32_t>::max();

// Only the success of the lookup matters here; the unit it finds is dropped.
bool IsFleetUnitName(const std::string& shardId) {
    Fleet::FleetUnitType unit = Fleet::FleetUnitType::None;
    return Fleet::TryGetFleetUnitByName(shardId, unit);
}

std::string Counted(const std::string& shardId, int32_t amount) {
    return std::to_string(amount) + " " + shardId + " shards";
}

} // namespace

// An id never stored reads as 0, and asking for it creates no entry.
int32_t ShardsData::GetShardBalance(const std::string& shardId) const {
    const int32_t* found = _shards.Find(shardId);
    return found ? *found : 0;
}

// This only asks and reserves nothing; Spend checks the balance again itself.
bool ShardsData::CanSpend(const std::string& shardId, int32_t amount) const {
    return GetShardBalance(shardId) >= amount;
}

void ShardsData::Add(const std::string& shardId, int32_t amount, const AnalyticsPlacement& placement) {
    if (amount == 0) {
        return;
    }
    // Taking shards is a spend, which checks the balance; an Add that takes
    // would drive it below 0.
    if (amount < 0) {
        kit::Log::Error("ShardsData: adding " + Counted(shardId, amount) + " is refused; shards are taken by a spend");
        return;
    }
    const int32_t before = GetShardBalance(shardId);
    // The comparison subtracts from the maximum because before + amount could overflow. With a
    // balance of 2147483640 and 10 to add, the limit is 2147483637, so the balance becomes
    // 2147483647 and diff is 7.
    const int32_t after = before > MaxBalance - amount ? MaxBalance : before + amount;
    const int32_t diff = after - before;
    // A balance already at the maximum gains nothing, so no event, signal or save follows.
    if (diff == 0) {
        return;
    }
    _shards.Set(shardId, after);
    // Analytics and listeners get diff, what was really added, which is less than amount when the
    // maximum cut it.
    Track(shardId, diff, after, TransactionType::In, placement, Core::MissionProgressType::FleetBattle, std::nullopt);
    if (kit::SignalBus* bus = Bus()) {
        bus->Fire(Core::ShardBalanceChangedSignal(shardId, after, diff));
    }
    SetDirty();
}

bool ShardsData::Spend(const std::string& shardId, int32_t amount, const AnalyticsPlacement& placement,
                       Core::MissionProgressType missionProgressType,
                       const std::optional<AnalyticsDictionary>& eventContext) {
    // A price of 0 succeeds even for an id without an entry, and leaves no trace in analytics or
    // signals.
    if (amount == 0) {
        return true;
    }
    const int32_t* found = _shards.Find(shardId);
    const int32_t before = found ? *found : 0;
    // A negative spend would raise the balance past every price check.
    if (amount < 0 || !found || before < amount) {
        kit::Log::Error("ShardsData: spending " + Counted(shardId, amount) + " is refused; the balance is " +
                        std::to_string(before));
        return false;
    }
    const int32_t after = before - amount;
    // The new balance is stored before the signal fires, so a listener that asks for it reads the
    // value the signal carries.
    _shards.Set(shardId, after);
    Track(shardId, amount, after, TransactionType::Out, placement, missionProgressType, eventContext);
    if (kit::SignalBus* bus = Bus()) {
        // The signal carries the change with its sign, so spending 5 sends -5, while Track gets a
        // positive 5 and the direction Out.
        bus->Fire(Core::ShardBalanceChangedSignal(shardId, after, -amount));
    }
    SetDirty();
    return true;
}

// Ids that name a fleet unit take their rarity from the fleet configuration, others from the shard
// rewardable with that id. Each missing link, be it the container, the config or the rewardable,
// ends in Common, so the caller gets a rarity in any case.
ShardRarity ShardsData::GetShardRarity(const std::string& shardId) const {
    if (IsFleetUnitName(shardId)) {
        ConfigManager* config = Config();
        return config ? config->Get<FleetConfiguration>().GetDeserialized().GetRarityForShard(shardId)
                      : ShardRarity::Common;
    }
    const auto* rewardables = _container ? _container->TryResolve<Meta::Shop::IRewardableContainer>() : nullptr;
    const Meta::Shop::IRewardable* rewardable =
        rewardables ? rewardables->GetByIdentifier(Meta::Shop::RewardIdentifier(Meta::Shop::RewardType::Shard, shardId))
                    : nullptr;
    // The cast of a null rewardable is null too, so one test covers both an unknown id and a
    // rewardable that is not a shard.
    const auto* shard = dynamic_cast<const Meta::Shop::IShardRewardable*>(rewardable);
    return shard ? shard->ShardRarity() : ShardRarity::Common;
}

void ShardsData::Track(const std::string& shardId, int32_t amount, int32_t balance, TransactionType direction,
                       const AnalyticsPlacement& placement, Core::MissionProgressType missionProgressType,
                       const std::optional<AnalyticsDictionary>& eventContext) const {
    if (amount == 0) {
        return;
    }
    // Works on a copy, so the rarity added next does not show up in the caller's dictionary.
    AnalyticsDictionary context = eventContext.value_or(AnalyticsDictionary{});
    AnalyticsDictionaries::Set(context, "shard_rarity",
                               kit::EnumOf<ShardRarity>().ToText(static_cast<uint64_t>(static_cast<int64_t>(GetShardRarity(shardId)))));
    // Without a data manager the event is still sent, with level 0.
    const int32_t level = Manager() ? Manager()->CurrentLevel() : 0;
    PKAnalytics::TrackItemTransactionEvent(level, Item::shard, direction, placement, amount, balance,
                                           missionProgressType, ItemType::consumable, context);
}

// Resolved anew at each call, so a config registered after Inject is found as well.
ConfigManager* ShardsData::Config() const {
    ConfigManager* config = _container ? _container->TryResolve<ConfigManager>() : nullptr;
    return config ? config : ConfigManager::Instance();
}

void ShardsData::Inject(kit::DiContainer& container) {
    DataContainer::Inject(container);
    // Only the address is kept, so the container must outlive this object or be replaced by
    // another Inject.
    _container = &container;
}

void ShardsData::OnLoaded() {
    DataContainer::OnLoaded();
    // The loop binds by reference, so setting count corrects the stored entry itself. No signal or
    // analytics event goes out for it; the dirty mark makes sure the corrected balance is saved.
    for (auto& [shardId, count] : _shards) {
        if (count < 0) {
            kit::Log::Error("ShardsData: the stored balance of " + shardId + " was " + std::to_string(count) +
                            "; a balance is never below 0, it is now 0");
            count = 0;
            SetDirty();
        }
    }
}

void ShardsData::OnAfterSave(bool cloudWriteSuccess) {
    // After a failed cloud write the mark stays, so the changes remain due for the next save.
    if (cloudWriteSuccess) {
        SetIsDirty(false);
    }
}

void ShardsData::Describe(kit::TypeBuilder<ShardsData>& type) {
    type.Name("Game.Data.ShardsData").Base<DataContainer>();
    // The whole map is saved under one key, so a new shard id needs no change here.
    type.Field("_shards", &ShardsData::_shards, kit::MemberAccess::Private).Json("shards");
}

} // namespace Game::Data

KIT_REGISTER_TYPE(Game::Data::ShardsData)
