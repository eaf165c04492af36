/*
 * Registers the text names of the mission progress values and turns a flow value into that text.
 * ProgressTypeText looks its argument up in the table that Describe builds.
 */
#include "game/data/config/sections/progression/MissionProgressTypeName.h"

#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void Describe(kit::EnumBuilder<MissionProgressTypeName>& e) {
    e.Name("Pellan.PellanKeltaIntegration.Load.MissionProgressTypeName")
        .Values({{MissionProgressTypeName::Regular, "Regular"},
                 {MissionProgressTypeName::RaidEvent, "RaidEvent"},
                 {MissionProgressTypeName::FourXMap, "FourXMap"},
                 {MissionProgressTypeName::FleetBattle, "FleetBattle"}});
}

std::string ProgressTypeText(Game::Core::MissionProgressType type) {
    // Widening through int64_t keeps the sign: -1 arrives as 64 set bits, not as 4294967295.
    return kit::EnumOf<MissionProgressTypeName>().ToText(
        static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(type))));
}

} // namespace Pellan::PellanKeltaIntegration::Load
