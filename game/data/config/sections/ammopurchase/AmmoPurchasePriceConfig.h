#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One ammunition that can be bought during a mission: how many rounds a
// purchase brings and what the first, second, ... purchase of the mission
// costs; the last price holds for every later one.
class AmmoPurchasePriceConfig {
public:
    // The ammunition's blueprint identifier, compared exactly.
    std::string AmmoType;
    int32_t Amount = 0;
    std::vector<int32_t> _prices;

    static void Describe(kit::TypeBuilder<AmmoPurchasePriceConfig>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
