/*
 * Maps the four text fields of a simulated player's profile to lower-case JSON keys; the flag has
 * a key of its own, separate from the country.
 */
#include "game/data/config/sections/events/BotConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void BotConfig::Describe(kit::TypeBuilder<BotConfig>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.BotConfig");
    type.Field("Id", &BotConfig::Id).Json("id");
    type.Field("Name", &BotConfig::Name).Json("name");
    type.Field("Country", &BotConfig::Country).Json("country");
    type.Field("FlagId", &BotConfig::FlagId).Json("flag_id");
}

} // namespace Pellan::PellanKeltaIntegration::Load
