#pragma once

#include <string>
#include <vector>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of LocalizationConfiguration: the language codes the game
// may switch to, shipped in "Configs/Pellan.PellanKeltaIntegration.Load.LocaConfigDeserialized"
// and replaced by the A/B text AllowedLocalesJson.
class LocaConfigDeserialized {
public:
    std::vector<std::string> AllowedLocales;

    static void Describe(kit::TypeBuilder<LocaConfigDeserialized>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
