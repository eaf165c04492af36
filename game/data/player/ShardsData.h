#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/core/flow/types/MissionProgressType.h"
#include "game/data/player/DataContainer.h"
#include "game/meta/shop/types/ShardRarity.h"
#include "game/online/analytics/AnalyticsDictionary.h"
#include "game/online/analytics/Item.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/dotnet/Dictionary.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Data {

// The player's shards by shard id (the name of a fleet unit type or of a
// player vehicle type). Saved as "ShardsData"; every change marks it dirty,
// fires ShardBalanceChangedSignal and is reported to analytics as a "shard"
// transaction, and it turns clean only after a save whose cloud write
// succeeded.
//
// Balances never go below 0 or wrap: a negative Add, a negative Spend and a
// Spend above the balance (an id never added has 0) are refused and logged,
// with nothing changed, signalled or reported; an Add that would pass the
// largest 32-bit count stops there.
class ShardsData final : public DataContainer {
public:
    // 0 for an id never added.
    int32_t GetShardBalance(const std::string& shardId) const;
    bool CanSpend(const std::string& shardId, int32_t amount) const;
    // Nothing happens for 0. Reported with the fleet battle's progression.
    void Add(const std::string& shardId, int32_t amount,
             const Pellan::PellanKeltaIntegration::AnalyticsPlacement& placement);
    // True when the shards were taken (or there was nothing to take).
    bool Spend(const std::string& shardId, int32_t amount,
               const Pellan::PellanKeltaIntegration::AnalyticsPlacement& placement,
               Core::MissionProgressType missionProgressType,
               const std::optional<Pellan::PellanKeltaIntegration::AnalyticsDictionary>& eventContext = std::nullopt);

    // The rarity a change of these shards is reported with, the one their
    // reward card shows: a fleet unit's configured rarity, else the rarity
    // of the shard's rewardable, else Common.
    Game::Shop::ShardRarity GetShardRarity(const std::string& shardId) const;

    const kit::Dictionary<std::string, int32_t>& Shards() const { return _shards; }

    void Inject(kit::DiContainer& container) override;
    // A stored count below 0 (a damaged save) is repaired to 0.
    void OnLoaded() override;
    void OnAfterSave(bool cloudWriteSuccess) override;

    static void Describe(kit::TypeBuilder<ShardsData>& type);

private:
    void Track(const std::string& shardId, int32_t amount, int32_t balance,
               Pellan::PellanKeltaIntegration::TransactionType direction,
               const Pellan::PellanKeltaIntegration::AnalyticsPlacement& placement,
               Core::MissionProgressType missionProgressType,
               const std::optional<Pellan::PellanKeltaIntegration::AnalyticsDictionary>& eventContext) const;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* Config() const;

    kit::Dictionary<std::string, int32_t> _shards;
    kit::DiContainer* _container = nullptr;
};

} // namespace Game::Data
