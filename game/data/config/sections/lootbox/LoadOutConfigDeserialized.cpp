/*
 * Looks up the load-out supply for a button and registers the supply and override lists, each with
 * the name of the JSON text that can provide it.
 */
#include "game/data/config/sections/lootbox/LoadOutConfigDeserialized.h"

#include <algorithm>

#include "game/data/config/ConfigJsonProviderAttribute.h"
#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Returns a copy of the first entry matching both type and hardness, so a later duplicate is never
// reached. Empty only when nothing is configured.
std::optional<LoadOutSupplyConfig> LoadOutConfigDeserialized::GetConfig(LoadOutSupplyType supplyType,
                                                                        bool hardLevel) const {
    if (SupplyConfigs.empty()) {
        // Asked for every button of every level: said once.
        if (!_reportedNoSupplies) {
            _reportedNoSupplies = true;
            kit::Log::Error("LoadOutConfigDeserialized: no load-out supplies are configured; none is offered");
        }
        return std::nullopt;
    }
    const auto found = std::find_if(SupplyConfigs.begin(), SupplyConfigs.end(), [&](const LoadOutSupplyConfig& c) {
        return c.SupplyType == supplyType && c.HardLevel == hardLevel;
    });
    // Without a match the first entry stands in, even if its type or hardness differs from the one
    // asked for, so the order of SupplyConfigs matters and a caller can't take the result as proof
    // of a match.
    return found == SupplyConfigs.end() ? SupplyConfigs.front() : *found;
}

void LoadOutConfigDeserialized::Describe(kit::TypeBuilder<LoadOutConfigDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.LoadOutConfigDeserialized");
    type.Field("SupplyConfigs", &LoadOutConfigDeserialized::SupplyConfigs)
        .Json("SupplyConfigs")
        .Attribute(RemoteConfig::ConfigJsonProviderAttribute{"SupplyConfigsJson"});
    type.Field("LevelOverrides", &LoadOutConfigDeserialized::LevelOverrides)
        .Json("LevelOverrides")
        .Attribute(RemoteConfig::ConfigJsonProviderAttribute{"LevelOverridesJson"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
