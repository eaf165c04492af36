#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/meta/shop/types/RewardIdentifier.h"
#include "kit/json/JsonFwd.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One draw table: a weight for each reward of the pool, in pool order.
struct RandomDrawConfig {
    std::string RandomDrawId;
    std::vector<float> Weights;

    static void Describe(kit::TypeBuilder<RandomDrawConfig>& type);
};

// One reward a table can give, with its weight and its amount per unit of
// the random reward's amount.
struct RandomDrawItem {
    std::string CombinedId;
    Game::Meta::Shop::RewardIdentifier RewardIdentifier;
    float Weight = 0.0f;
    int32_t Multiplier = 0;
};

// The random draws' tables: one pool of rewards (combined ids such as
// "Shard-Yamato" or "Currency-GoldHammers", each with a multiplier) and one
// weight row per table.
//
// Data that could never be drawn from is refused as it is read (a JSON read
// error, so a served file that carries it leaves the tables as they were):
// a pool entry that builds no reward, and a weights or multipliers row
// shorter than the pool.
class RandomRewardConfigData {
public:
    std::vector<std::string> RewardIds;
    std::vector<int32_t> Multipliers;
    std::vector<RandomDrawConfig> DrawConfigs;

    // The first table of exactly that id; the first table when none has it;
    // null without tables.
    const RandomDrawConfig* GetDrawConfig(const std::string& id) const;
    // The table's entries of a weight above 0 (never 0, a negative weight or
    // not a number), in pool order. Throws std::out_of_range without tables
    // or for a row shorter than the pool, and std::invalid_argument for a
    // pool entry that builds no reward.
    std::vector<RandomDrawItem> GetDrawItemsFor(const std::string& randomDrawId) const;
    // Why no table could be drawn from; empty when every one can.
    std::string FindFault() const;

    static void Describe(kit::TypeBuilder<RandomRewardConfigData>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load

// Every field of tables reads through this converter, which refuses tables
// FindFault rejects; declared here so that every file that maps one sees it.
template <> struct kit::JsonConverter<Pellan::PellanKeltaIntegration::Load::RandomRewardConfigData> {
    using Value = Pellan::PellanKeltaIntegration::Load::RandomRewardConfigData;
    static void Write(JsonWriter& writer, const Value& value);
    static void Read(const JsonValue& json, Value& value, JsonReadContext& ctx);
};
