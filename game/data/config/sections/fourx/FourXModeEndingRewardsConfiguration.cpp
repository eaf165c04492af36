/*
 * Maps the map-completion rewards to their JSON names and tidies the reward list once it has been
 * read.
 */
#include "game/data/config/sections/fourx/FourXModeEndingRewardsConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void FourXModeEndingRewardsConfiguration::Describe(kit::TypeBuilder<FourXModeEndingRewardsConfiguration>& type) {
    // Entries that could not be read are null pointers in the list. Erasing them here, after the
    // read, lets users of GetRewards() go through the list without a null check for them.
    type.Name("Pellan.PellanKeltaIntegration.Load.FourXModeEndingRewardsConfiguration")
        .OnAfterRead([](FourXModeEndingRewardsConfiguration& ending) { std::erase(ending.Rewards, nullptr); });
    type.Field("Rewards", &FourXModeEndingRewardsConfiguration::Rewards).Json("reward_data");
    type.Field("UnlockAccessVehicleId", &FourXModeEndingRewardsConfiguration::UnlockAccessVehicleId)
        .Json("unlock_access_vehicle_id");
    type.Field("AvatarId", &FourXModeEndingRewardsConfiguration::AvatarId).Json("avatar_id");
}

} // namespace Pellan::PellanKeltaIntegration::Load
