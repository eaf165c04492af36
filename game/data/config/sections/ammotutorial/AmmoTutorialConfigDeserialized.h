#pragma once

#include <string>
#include <vector>

#include "game/data/config/sections/ammotutorial/AmmoTutorialConfig.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of AmmoTutorialConfiguration: which ammunitions have
// lessons. Shipped in
// "Configs/Pellan.PellanKeltaIntegration.Load.AmmoTutorialConfigDeserialized";
// the content-server file replaces "tutorials".
class AmmoTutorialConfigDeserialized {
public:
    std::vector<AmmoTutorialConfig> Tutorials;

    static void Describe(kit::TypeBuilder<AmmoTutorialConfigDeserialized>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
