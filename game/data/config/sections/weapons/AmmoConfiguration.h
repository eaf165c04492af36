#pragma once

#include <string>

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/weapons/AmmoConfigDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Which ammunition types exist for the player, which are premium, and the
// blueprint data the configuration gives them.
class AmmoConfiguration final : public RemoteConfig::DeserializedConfiguration<AmmoConfigDeserialized> {
public:
    // Premium torpedoes are offered (the inventory view, the rank-up
    // unlocks and the progression panel hide them when false).
    bool PremiumTorpedoesActive = true;
    // JSON text of the ammunition list; empty keeps the shipped list.
    std::string AmmoConfigDatasJson;
    // The inventory view lists every enabled type, not only usable ones.
    bool IgnoreAmmoAvailabilityToShow = true;

    bool IsEnabled(const std::string& type) { return GetDeserialized().IsEnabled(type); }

    // The typed form, as the base builds it, with two checks of bad input
    // first: an A/B text that does not read as a list of ammunition records
    // each naming its "type" is refused as a whole (one logged error, the
    // shipped list stays), and a shipped record without a type is left out.
    // Hides the base's form so that every caller of the section gets them.
    AmmoConfigDeserialized& GetDeserialized();

    static void Describe(kit::TypeBuilder<AmmoConfiguration>& type);

private:
    void RefuseBrokenAbText();
};

} // namespace Pellan::PellanKeltaIntegration::Load
