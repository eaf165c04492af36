#pragma once

#include <memory>
#include <vector>

#include "game/meta/shop/types/RewardIdentifier.h"
#include "game/meta/shop/types/ShopFwd.h"
#include "game/modes/fleet/types/FleetFwd.h"
#include "kit/di/DiFwd.h"

namespace kit {
class EngineRandom;
}
namespace Pellan::PellanKeltaIntegration::Load {
class RandomRewardConfigData;
}
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}
namespace Game::Data {
class DataManager;
}

namespace Game::Meta::Shop {

// Turns the random rewards of a list into concrete ones, each drawn by
// weight from the table its draw id names (RandomRewardConfiguration). The
// draw prefers what the player can use: ammunition the player cannot use
// and shards of a locked feature are left out while anything else of the
// table can be drawn, and a drawn shard of no use (its unit or vehicle at
// the top, its feature locked) is exchanged for gold hammers by rarity.
//
// A draw that cannot be made throws, so the grant that asked writes
// nothing: std::out_of_range for a table with nothing to draw, a row
// shorter than the pool, or an amount (multiplier times amount, or shards
// times their rate) beyond 32 bits; std::invalid_argument for a pool entry
// that builds no reward.
//
// The containers and sections are read at each draw, once the player data
// and the configuration are up; the generator is the engine's shared one
// unless UseRandom names another.
class RandomRewardHandler {
public:
    using RewardList = std::vector<std::shared_ptr<RewardData>>;

    RandomRewardHandler();
    ~RandomRewardHandler();

    void Inject(kit::DiContainer& container);
    // For a handler built by hand, or tables other than the configured ones.
    void UseConfigData(const Pellan::PellanKeltaIntegration::Load::RandomRewardConfigData& data) { _configData = &data; }
    void UseRandom(kit::EngineRandom& random) { _random = &random; }
    // The fleet whose units decide about fleet shards, instead of the one the
    // container binds; with none, the player owns no warship.
    void UseFleet(const Fleet::IFleetDataContainer& fleet) { _fleet = &fleet; }

    // Without random rewards: a new list of the same rewards. Otherwise the
    // other rewards in their order, then a draw for each random one, equal
    // rewards merged.
    RewardList GetConcreteRewards(const RewardList& rewards) const;
    std::shared_ptr<RewardData> GetRewardFor(const RandomReward& reward) const;

    // Whether an entry may take part in a draw while something else can.
    bool CanDraw(const RewardIdentifier& identifier) const;
    // Whether a drawn reward is of use; only shards can be of none.
    bool IsUsable(const RewardIdentifier& identifier) const;
    // The generator of every draw; loot box contents come from it too.
    kit::EngineRandom& Random() const;

private:
    std::shared_ptr<RewardData> TryReplaceRewards(std::shared_ptr<RewardData> reward) const;
    bool IsFleetUnlocked() const;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* Config() const;
    const Pellan::PellanKeltaIntegration::Load::RandomRewardConfigData& ConfigData() const;
    template <class T> const T* Container() const;

    Data::DataManager* _dataManager = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
    const IRewardableContainer* _rewardables = nullptr;
    const Pellan::PellanKeltaIntegration::Load::RandomRewardConfigData* _configData = nullptr;
    kit::EngineRandom* _random = nullptr;
    const Fleet::IFleetDataContainer* _fleet = nullptr;
};

} // namespace Game::Meta::Shop
