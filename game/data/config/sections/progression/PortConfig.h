#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One configured port.
struct PortConfig {
    // Which port diorama to show.
    int32_t PrefabId = 0;
    // Text key of the port's name.
    std::string NameKey;
    // Price of each building, in build order.
    std::vector<int32_t> Prices;
    // Passive-income storage cap.
    int32_t IncomeCap = 0;
    int32_t IncomePerHour = 0;

    static void Describe(kit::TypeBuilder<PortConfig>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
