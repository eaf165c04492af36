/*
 * Maps the charm wave's settings to their JSON keys and hooks OnBeforeSerialize in ahead of
 * writing, so contradictory values are settled before they go out.
 */
#include "game/data/config/sections/abilities/CharmAbilityConfigData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void CharmAbilityConfigData::OnBeforeSerialize() {
    if (LimitCharmCount && CharmLimit == 0) {
        CharmLimit = 1;
    } else if (!LimitCharmCount && CharmLimit != 0) {
        // With the limit off, a leftover count of 5 goes out as 0.
        CharmLimit = 0;
    }
    // Checked apart from the limit, so both can be corrected in one pass.
    if (MovementSpeed == 0) {
        MovementSpeed = DefaultMovementSpeed;
    }
}

void CharmAbilityConfigData::Describe(kit::TypeBuilder<CharmAbilityConfigData>& type) {
    using C = CharmAbilityConfigData;
    type.Name("Pellan.PellanKeltaIntegration.Load.CharmAbilityConfigData")
        .Base<AbilityConfigDataBase>()
        .OnBeforeWrite(&C::OnBeforeSerialize);
    type.Field("LimitCharmCount", &C::LimitCharmCount).Json("limit_charm");
    type.Field("CharmLimit", &C::CharmLimit).Json("charm_count");
    type.Field("MovementSpeed", &C::MovementSpeed).Json("movement_speed");
}

} // namespace Pellan::PellanKeltaIntegration::Load
