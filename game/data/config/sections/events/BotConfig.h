#pragma once

#include <string>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One simulated player whose profile fills the leaderboards.
class BotConfig {
public:
    std::string Id;
    std::string Name;
    std::string Country;
    std::string FlagId;

    static void Describe(kit::TypeBuilder<BotConfig>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
