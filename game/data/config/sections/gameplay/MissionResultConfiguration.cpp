/*
 * Ties the mission point values to their JSON keys through the reflection builder, so the section
 * can be read and written by name.
 */
#include "game/data/config/sections/gameplay/MissionResultConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void MissionResultConfiguration::Describe(kit::TypeBuilder<MissionResultConfiguration>& type) {
    using C = MissionResultConfiguration;
    // The name is a plain string, so renaming the class or its namespace does not change it.
    type.Name("Pellan.PellanKeltaIntegration.Load.MissionResultConfiguration");
    type.Field("RewardForPrecisionHit", &C::RewardForPrecisionHit).Json("RewardForPrecisionHit");
    type.Field("RewardForPlane", &C::RewardForPlane).Json("RewardForPlane");
    type.Field("RewardForBonusPlane", &C::RewardForBonusPlane).Json("RewardForBonusPlane");
    type.Field("RewardForParatrooper", &C::RewardForParatrooper).Json("RewardForParatrooper");
    type.Field("RewardForParatrooperPlane", &C::RewardForParatrooperPlane).Json("RewardForParatrooperPlane");
    type.Field("RewardForCargo", &C::RewardForCargo).Json("RewardForCargo");
    // The one float in the section; the point values above are whole numbers, so a fraction has
    // its place here only.
    type.Field("RewardGoldMultiplier", &C::RewardGoldMultiplier).Json("RewardGoldMultiplier");
}

} // namespace Pellan::PellanKeltaIntegration::Load
