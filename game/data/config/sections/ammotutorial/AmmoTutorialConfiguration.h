#pragma once

#include <string>
#include <vector>

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/ammotutorial/AmmoTutorialConfigDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The special ammunitions' introductions and mission lessons.
class AmmoTutorialConfiguration final : public RemoteConfig::DeserializedConfiguration<AmmoTutorialConfigDeserialized> {
public:
    // Off: no ammunition is introduced or taught.
    bool AmmoTutorialActive = true;

    // Every entry's identifier, in list order.
    std::vector<std::string> GetAmmosWithTutorial();
    // The first entry of exactly that identifier, or none.
    const AmmoTutorialConfig* GetFor(const std::string& ammoId);

    static void Describe(kit::TypeBuilder<AmmoTutorialConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
