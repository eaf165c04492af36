/*
 * Builds the two kinds of level, sharded and points, and maps them to JSON. A hook before writing
 * clears the price that does not belong to the level's kind.
 */
#include "game/battle/player/types/VehicleLevelData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Player {

VehicleLevelData::VehicleLevelData(std::string requiredShardId, uint32_t requiredShardAmount,
                                   std::vector<uint32_t> incrementCounts)
    : IsSharded(true), RequiredShardId(std::move(requiredShardId)), RequiredShardAmount(requiredShardAmount),
      IncrementCounts(std::move(incrementCounts)) {}

// IsSharded stays false, and the shard amount keeps its initial 5 until OnBeforeSerialize zeroes
// it.
VehicleLevelData::VehicleLevelData(uint32_t upgradePointsCost, std::vector<uint32_t> incrementCounts)
    : UpgradePointsCost(upgradePointsCost), IncrementCounts(std::move(incrementCounts)) {}

// Changes the level it is called on. A sharded level with amount 0 and cost 100000 becomes amount
// 1 and cost 0; a points level ends with no shard id and amount 0, whatever the first step set.
void VehicleLevelData::OnBeforeSerialize() {
    if (RequiredShardAmount == 0) {
        RequiredShardAmount = 1;
    }
    if (IsSharded) {
        UpgradePointsCost = 0;
    } else {
        RequiredShardId.clear();
        RequiredShardAmount = 0;
    }
}

void VehicleLevelData::Describe(kit::TypeBuilder<VehicleLevelData>& type) {
    using C = VehicleLevelData;
    type.Name("Game.Player.VehicleLevelData").OnBeforeWrite([](C& level) { level.OnBeforeSerialize(); });
    type.Field("IsSharded", &C::IsSharded).Json("is_sharded");
    type.Field("RequiredShardId", &C::RequiredShardId).Json("shard_id").OmitDefault();
    type.Field("UpgradePointsCost", &C::UpgradePointsCost).Json("points_cost").OmitDefault();
    type.Field("RequiredShardAmount", &C::RequiredShardAmount).Json("shard_amount").OmitDefault();
    type.Field("IncrementCounts", &C::IncrementCounts).Json("upgrades");
}

} // namespace Game::Player
