/*
 * Turns a losing streak and a loss reason into one continue offer. The choice runs in two steps,
 * first the entry for the streak here, then the offer within it through EgpOptionsByLoseCount, and
 * the result is copied with the heal rule applied. Both empty cases log an error and return a
 * record with price 0 and no ammunition.
 */
#include "game/data/config/sections/economy/EgpEconomyDeserialized.h"

#include <algorithm>
#include <string>

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

EgpOptionConfig EgpEconomyDeserialized::GetOption(EgpOptionType optionType, int32_t loseCount,
                                                  Game::LoseType loseType) const {
    const bool heals = loseType == Game::LoseType::NoHealthPoints;
    if (Options.empty()) {
        kit::Log::Error("EgpEconomyDeserialized: no continue options are configured; the offer is empty");
        return EgpOptionConfig(0, 0, false, heals ? EgpOptionConfig().HealPercent : 0);
    }
    auto entry = std::find_if(Options.begin(), Options.end(),
                              [&](const EgpOptionsByLoseCount& options) { return options.LoseCount == loseCount; });
    if (entry == Options.end()) {
        // The list is not empty here, so std::prev is valid. Last means last in the list, not the
        // highest streak: with entries 1, 2, 3 both 7 and 0 get entry 3.
        entry = std::prev(Options.end());
    }
    // The pointer refers into Options, so its values are copied into a new record below.
    const EgpOptionConfig* option = entry->GetOption(optionType, loseType);
    if (!option) {
        kit::Log::Error("EgpEconomyDeserialized: the continue options for lose count " +
                        std::to_string(entry->LoseCount) + " are empty; the offer is empty");
        return EgpOptionConfig(0, 0, false, heals ? EgpOptionConfig().HealPercent : 0);
    }
    // The configured heal share counts only when the vehicle was sunk; the
    // other reasons leave its health as it is.
    return EgpOptionConfig(option->Price, option->TorpedoReward, option->RvEnabled, heals ? option->HealPercent : 0);
}

void EgpEconomyDeserialized::Describe(kit::TypeBuilder<EgpEconomyDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.EgpEconomyDeserialized");
    type.Field("Options", &EgpEconomyDeserialized::Options)
        .Json("Options")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"egp_options"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
