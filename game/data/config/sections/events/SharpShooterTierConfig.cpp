/*
 * Binds one tier record to its snake_case JSON keys. The member names differ from the keys, so a
 * tier in a file has to spell promotion_value, not PromotionValue, to be read.
 */
#include "game/data/config/sections/events/SharpShooterTierConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void SharpShooterTierConfig::Describe(kit::TypeBuilder<SharpShooterTierConfig>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.SharpShooterTierConfig");
    type.Field("Id", &SharpShooterTierConfig::Id).Json("id");
    type.Field("PromotionValue", &SharpShooterTierConfig::PromotionValue).Json("promotion_value");
    type.Field("RewardPerTierFinish", &SharpShooterTierConfig::RewardPerTierFinish).Json("reward_per_tier_finish");
}

} // namespace Pellan::PellanKeltaIntegration::Load
