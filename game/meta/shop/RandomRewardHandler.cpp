/*
 * Replaces the random rewards of a list by drawn ones. GetConcreteRewards sets them apart and
 * hands each to GetRewardFor, which filters the table with CanDraw, picks an entry by weight,
 * multiplies the amounts and passes the result to TryReplaceRewards. That last step asks IsUsable
 * and turns shards of no use into gold hammers. CanDraw therefore acts before the draw and
 * IsUsable after it, and both recognise a shard by trying fleet unit names first and vehicle names
 * second.
 */
#include "game/meta/shop/RandomRewardHandler.h"

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "game/battle/player/types/PlayerVehicleType.h"
#include "game/core/util/collections/EnumerableWeightedRandom.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/fleet/FleetConfiguration.h"
#include "game/data/config/sections/lootbox/RandomRewardConfigData.h"
#include "game/data/config/sections/lootbox/RandomRewardConfiguration.h"
#include "game/data/config/sections/progression/FeaturesUnlockConfiguration.h"
#include "game/data/config/sections/vehicles/VehicleUpgradeConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/data/player/VehicleData.h"
#include "game/data/player/VehicleProgressData.h"
#include "game/meta/shop/RewardUtil.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/IRewardableContainer.h"
#include "game/meta/shop/types/IShardRewardable.h"
#include "game/meta/shop/types/RandomReward.h"
#include "game/meta/shop/types/RewardData.h"
#include "game/modes/fleet/types/IFleetDataContainer.h"
#include "game/modes/fleet/types/FleetUnitData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {
namespace {

using Game::Shop::ShardRarity;
using Pellan::PellanKeltaIntegration::Load::FeatureType;
using Pellan::PellanKeltaIntegration::Load::FeaturesUnlockConfiguration;
using Pellan::PellanKeltaIntegration::Load::FleetConfiguration;
using Pellan::PellanKeltaIntegration::Load::FleetUnitUpgradeConfig;
using Pellan::PellanKeltaIntegration::Load::RandomDrawItem;
using Pellan::PellanKeltaIntegration::Load::RandomRewardConfigData;
using Pellan::PellanKeltaIntegration::Load::RandomRewardConfiguration;
using Pellan::PellanKeltaIntegration::Load::VehicleUpgradeConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

// Gold hammers for one useless shard, by rarity from Uncommon up; Common
// and anything unknown take the base rate.
constexpr int32_t BaseRate = 30;
// Both tables start at the rarity numbered 1, so their order must follow the enum. Yamato, an Epic
// unit, reads 80 from the third place.
constexpr std::array<int32_t, 4> FleetRates = {50, 60, 80, 100};
constexpr std::array<int32_t, 4> VehicleRates = {40, 50, 60, 100};

// The rarity's number less one is the index: 1 reads the first rate and 4 the last, while 0 gives
// -1 and falls back to BaseRate, as does anything above 4.
int32_t RateFor(ShardRarity rarity, const std::array<int32_t, 4>& rates) {
    const auto index = static_cast<int32_t>(rarity) - 1;
    return index >= 0 && index < static_cast<int32_t>(rates.size()) ? rates[static_cast<size_t>(index)] : BaseRate;
}

// The comparison is exact, so an id that differs in case is no vehicle and counts as a shard of
// neither kind.
bool IsVehicleName(const std::string& id) {
    for (const auto& entry : kit::EnumOf<Player::PlayerVehicleType>().Entries()) {
        if (entry.name == id) {
            return true;
        }
    }
    return false;
}

// The shard id of a shard identifier; null for any other kind.
const std::string* ShardIdOf(const RewardIdentifier& identifier) {
    if (identifier.RewardType() != RewardType::Shard || !identifier.StringIdentifier()) {
        return nullptr;
    }
    // The pointer leads into the identifier's own string, so the identifier must outlive its use.
    return &*identifier.StringIdentifier();
}

// A product that a 32-bit amount cannot hold is no amount to grant.
int32_t CheckedAmount(int64_t amount, const std::string& what) {
    // Both limits are still allowed. 65536 times 32768 is 2147483648, one above the upper limit,
    // and throws.
    if (amount < std::numeric_limits<int32_t>::min() || amount > std::numeric_limits<int32_t>::max()) {
        throw std::out_of_range(what + " comes to " + std::to_string(amount) + ", beyond a 32-bit amount");
    }
    return static_cast<int32_t>(amount);
}

std::string KindName(RewardType type) {
    return kit::EnumOf<RewardType>().ToText(static_cast<uint64_t>(static_cast<int64_t>(type)));
}

} // namespace

RandomRewardHandler::RandomRewardHandler() {
}

RandomRewardHandler::~RandomRewardHandler() = default;

// Whatever the container cannot resolve stays null, and the methods that read these pointers check
// for that at each use.
void RandomRewardHandler::Inject(kit::DiContainer& container) {
    _dataManager = container.TryResolve<Data::DataManager>();
    _config = container.TryResolve<ConfigManager>();
    _rewardables = container.TryResolve<IRewardableContainer>();
    // A fleet already set through UseFleet is kept; otherwise injecting later would replace it.
    if (!_fleet) {
        _fleet = container.TryResolve<Fleet::IFleetDataContainer>();
    }
}

// The result can still be null when nothing was injected and there is no global instance, so
// callers must check it.
ConfigManager* RandomRewardHandler::Config() const {
    return _config ? _config : ConfigManager::Instance();
}

const RandomRewardConfigData& RandomRewardHandler::ConfigData() const {
    // Tables given by hand win over the configured ones. Only their address is held, so they must
    // live as long as draws use them.
    if (_configData) {
        return *_configData;
    }
    ConfigManager* config = Config();
    if (!config) {
        throw std::out_of_range("there is no configuration to draw random rewards from");
    }
    return config->Get<RandomRewardConfiguration>().GetDeserialized().RandomRewardConfigData;
}

kit::EngineRandom& RandomRewardHandler::Random() const {
    return _random ? *_random : kit::EngineRandom::Shared();
}

template <class T> const T* RandomRewardHandler::Container() const {
    return _dataManager ? _dataManager->Find<T>() : nullptr;
}

RandomRewardHandler::RewardList RandomRewardHandler::GetConcreteRewards(const RewardList& rewards) const {
    RewardList concrete;
    std::vector<const RandomReward*> random;
    for (const std::shared_ptr<RewardData>& reward : rewards) {
        // A null entry fails the cast and lands among the concrete rewards.
        if (const auto* draw = dynamic_cast<const RandomReward*>(reward.get())) {
            random.push_back(draw);
        } else {
            concrete.push_back(reward);
        }
    }
    // Leaving here skips the merge: 50 and 30 hammers stay two rewards when nothing was random.
    if (random.empty()) {
        return rewards;
    }
    // Draws run in list order, which fixes the order in which they use the generator. An exception
    // from any of them leaves the method before a list is returned.
    for (const RandomReward* draw : random) {
        concrete.push_back(GetRewardFor(*draw));
    }
    return RewardUtil::AggregateRewards(concrete);
}

std::shared_ptr<RewardData> RandomRewardHandler::GetRewardFor(const RandomReward& reward) const {
    const std::vector<RandomDrawItem> all = ConfigData().GetDrawItemsFor(reward.RandomDrawId);
    std::vector<RandomDrawItem> drawable;
    for (const RandomDrawItem& item : all) {
        if (CanDraw(item.RewardIdentifier)) {
            drawable.push_back(item);
        }
    }
    // If the filter leaves nothing, the full table is used, so a locked shard can still be drawn
    // here; TryReplaceRewards then exchanges it.
    const std::vector<RandomDrawItem>& pool = drawable.empty() ? all : drawable;
    if (pool.empty()) {
        throw std::out_of_range("the table of \"" + reward.RandomDrawId + "\" has nothing to draw");
    }
    std::vector<float> weights;
    weights.reserve(pool.size());
    for (const RandomDrawItem& item : pool) {
        weights.push_back(item.Weight);
    }
    // The weights are in pool order, so the index returned for them also names the entry in the
    // pool.
    const int index = Core::EnumerableExtensions::GetWeightedRandomIndex(weights, Random());
    const RandomDrawItem& item = pool[static_cast<size_t>(index)];
    // The product is formed in 64 bits before the check; a multiplier of 150 and an amount of 2
    // give 300.
    const int32_t amount =
        CheckedAmount(static_cast<int64_t>(item.Multiplier) * reward.Amount,
                      "the draw of \"" + reward.RandomDrawId + "\": " + std::to_string(reward.Amount) + " times " +
                          std::to_string(item.Multiplier) + " " + item.CombinedId);
    return TryReplaceRewards(RewardUtil::GetInstanceWith(item.CombinedId, amount));
}

bool RandomRewardHandler::IsFleetUnlocked() const {
    ConfigManager* config = Config();
    // Without a configuration the fleet counts as unlocked, whereas CanDraw refuses vehicle shards
    // in that case.
    return !config || config->Get<FeaturesUnlockConfiguration>().IsUnlocked(FeatureType::Meta, "Fleet", true);
}

bool RandomRewardHandler::CanDraw(const RewardIdentifier& identifier) const {
    if (identifier.RewardType() == RewardType::Ammo) {
        const auto* ammo = Container<Data::PlayerAmmoInventoryData>();
        // Without ammunition data no ammunition can be drawn, except through the fallback to the
        // full table.
        return ammo && ammo->IsAvailable(identifier.StringIdentifier().value_or(""), true);
    }
    const std::string* shard = ShardIdOf(identifier);
    if (!shard) {
        return true;
    }
    Fleet::FleetUnitType unit = Fleet::FleetUnitType::None;
    if (Fleet::TryGetFleetUnitByName(*shard, unit)) {
        return IsFleetUnlocked();
    }
    if (IsVehicleName(*shard)) {
        ConfigManager* config = Config();
        return config && config->Get<VehicleUpgradeConfiguration>().IsActive;
    }
    // A shard that names neither a unit nor a vehicle has no feature to be locked behind.
    return true;
}

bool RandomRewardHandler::IsUsable(const RewardIdentifier& identifier) const {
    const std::string* shard = ShardIdOf(identifier);
    if (!shard) {
        return true;
    }
    Fleet::FleetUnitType unit = Fleet::FleetUnitType::None;
    if (Fleet::TryGetFleetUnitByName(*shard, unit)) {
        if (!IsFleetUnlocked()) {
            return false;
        }
        // A unit the player lacks can still use its shards, and without a fleet container every
        // unit counts as lacking.
        if (!_fleet || !_fleet->IsPlayerHasUnit(unit)) {
            return true;
        }
        const Fleet::FleetUnitData* owned = _fleet->GetPlayerUnit(unit);
        const int32_t level = owned ? owned->UpgradeLevel : 0;
        ConfigManager* config = Config();
        if (!config) {
            return true;
        }
        // One upgrade above the owned level is enough. With upgrades up to 10, Yamato at level 9
        // still takes shards and at level 10 does not; an owned unit with no upgrade rows takes
        // none.
        for (const FleetUnitUpgradeConfig& upgrade :
             config->Get<FleetConfiguration>().GetDeserialized().UnitUpgradeConfigs) {
            if (upgrade.UnitID == unit && upgrade.UpgradeLevel > level) {
                return true;
            }
        }
        return false;
    }
    if (IsVehicleName(*shard)) {
        const auto* vehicles = Container<Data::VehicleData>();
        // Quality matters only once the vehicle is unlocked; before that its shards are kept.
        if (!vehicles || !vehicles->IsUnlocked(*shard)) {
            return true;
        }
        const auto* progress = Container<Data::VehicleProgressData>();
        const uint32_t quality = progress ? progress->GetVehicleQualityLevel(*shard) : 0;
        ConfigManager* config = Config();
        const uint32_t top =
            config ? config->Get<VehicleUpgradeConfiguration>().GetDeserialized().GetMaximumQualityLevel(*shard) : 0;
        // A vehicle without quality levels has a top of 0, and 0 < 0 is false, so its shards are
        // exchanged as soon as it is unlocked.
        return quality < top;
    }
    return true;
}

std::shared_ptr<RewardData> RandomRewardHandler::TryReplaceRewards(std::shared_ptr<RewardData> reward) const {
    // This copy must stay in scope, because the shard name below is a reference into it.
    const RewardIdentifier identifier = reward->RewardIdentifier();
    if (IsUsable(identifier)) {
        return reward;
    }
    // The pointer is set here: IsUsable has already returned true for every identifier that
    // ShardIdOf answers with null.
    const std::string& shard = *ShardIdOf(identifier);
    int32_t rate = BaseRate;
    Fleet::FleetUnitType unit = Fleet::FleetUnitType::None;
    if (Fleet::TryGetFleetUnitByName(shard, unit)) {
        // A fleet shard takes its rarity from the configuration, a vehicle shard from its
        // rewardable. Where either source is absent the rate is 30.
        ConfigManager* config = Config();
        const ShardRarity rarity = config ? config->Get<FleetConfiguration>().GetDeserialized().GetRarityForShard(shard)
                                          : ShardRarity::Common;
        rate = RateFor(rarity, FleetRates);
    } else {
        const IRewardable* look = _rewardables ? _rewardables->GetByIdentifier(identifier) : nullptr;
        const auto* shardLook = dynamic_cast<const IShardRewardable*>(look);
        rate = shardLook ? RateFor(shardLook->ShardRarity(), VehicleRates) : BaseRate;
    }
    // Two Epic fleet shards at 80 give 160 hammers. The drawn amount already fitted 32 bits, but
    // the rate can push it past them, hence the second check.
    const int32_t amount = CheckedAmount(static_cast<int64_t>(reward->Amount) * rate,
                                         "the exchange of " + std::to_string(reward->Amount) + " " + shard + " shards");
    auto hammers = std::make_shared<CurrencyReward>(Data::CurrencyType::GoldHammers, amount);
    kit::Log::Warning("[Lootbox] Replacing " + shard + " shards with " + std::to_string(amount) + " " +
                      KindName(hammers->RewardType()) + "!");
    return hammers;
}

} // namespace Game::Meta::Shop
