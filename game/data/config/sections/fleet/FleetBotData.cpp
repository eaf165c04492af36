/*
 * Binds a bot fleet to its JSON keys and puts its offset range in order once the object has been
 * read.
 */
#include "game/data/config/sections/fleet/FleetBotData.h"

#include <utility>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void FleetBotData::OnAfterDeserialize() {
    // This has to wait until both ends are final, since a file may give only one: a minimum of 700
    // meets the default maximum of 500 and becomes 500 to 700.
    if (MaxLeaderboardOffset < MinLeaderboardOffset) {
        std::swap(MinLeaderboardOffset, MaxLeaderboardOffset);
    }
}

void FleetBotData::Describe(kit::TypeBuilder<FleetBotData>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.FleetBotData").OnAfterRead([](FleetBotData& bot) {
        bot.OnAfterDeserialize();
    });
    type.Field("BotFormation", &FleetBotData::BotFormation).Json("formation_name");
    type.Field("MinLeaderboardOffset", &FleetBotData::MinLeaderboardOffset).Json("min_leaderboard_offset");
    type.Field("MaxLeaderboardOffset", &FleetBotData::MaxLeaderboardOffset).Json("max_leaderboard_offset");
}

} // namespace Pellan::PellanKeltaIntegration::Load
