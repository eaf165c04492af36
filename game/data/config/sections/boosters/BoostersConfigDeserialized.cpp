/*
 * Holds the queries on the booster list and binds the list and the re-roll table to their JSON
 * keys. Both queries scan in list order and hand out pointers into Boosters, so a change to that
 * vector can leave earlier results dangling.
 */
#include "game/data/config/sections/boosters/BoostersConfigDeserialized.h"

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

std::vector<const BoosterConfig*> BoostersConfigDeserialized::GetAvailableBoosterTypes() const {
    std::vector<const BoosterConfig*> available;
    for (const BoosterConfig& booster : Boosters) {
        if (booster.IsActive) {
            available.push_back(&booster);
        }
    }
    return available;
}

// Ignores IsActive, so a booster that is not on offer can still be looked up, for its price for
// example.
const BoosterConfig* BoostersConfigDeserialized::GetConfigFor(Game::BoosterType type) const {
    for (const BoosterConfig& booster : Boosters) {
        if (booster.Type == type) {
            return &booster;
        }
    }
    return nullptr;
}

void BoostersConfigDeserialized::Describe(kit::TypeBuilder<BoostersConfigDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.BoostersConfigDeserialized");
    // The shipped text uses the key "Boosters", the content-server file "boosters"; both names
    // must match their data.
    type.Field("Boosters", &BoostersConfigDeserialized::Boosters)
        .Json("Boosters")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"boosters"});
    type.Field("RollConfig", &BoostersConfigDeserialized::RollConfig)
        .Json("RollConfig")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"roll_config"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
