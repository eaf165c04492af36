/*
 * Registers the skip offer's reward list for JSON and links it to the text field RewardsJson by
 * name, so renaming that field means changing the string here too.
 */
#include "game/data/config/sections/leagues/LeagueSkipConfigDeserialized.h"

#include "game/data/config/ConfigJsonProviderAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void LeagueSkipConfigDeserialized::Describe(kit::TypeBuilder<LeagueSkipConfigDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.LeagueSkipConfigDeserialized");
    type.Field("Rewards", &LeagueSkipConfigDeserialized::Rewards)
        .Json("Rewards")
        .Attribute(RemoteConfig::ConfigJsonProviderAttribute{"RewardsJson"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
