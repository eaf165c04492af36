/*
 * Binds one reward bracket to its snake_case JSON keys; GetRewardPercentage in
 * SharpShooterConfigDeserialized then compares Position and returns RewardPercentage, while Id
 * plays no part in that lookup.
 */
#include "game/data/config/sections/events/SharpShooterReward.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void SharpShooterReward::Describe(kit::TypeBuilder<SharpShooterReward>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.SharpShooterReward");
    type.Field("Id", &SharpShooterReward::Id).Json("id");
    type.Field("Position", &SharpShooterReward::Position).Json("position");
    type.Field("RewardPercentage", &SharpShooterReward::RewardPercentage).Json("reward_percentage");
}

} // namespace Pellan::PellanKeltaIntegration::Load
