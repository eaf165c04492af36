#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Two economy switches. A plain A/B section: these initial values are the
// defaults.
class EconomyConfiguration {
public:
    // Spend requests of the shop and upgrade buttons carry UseResupply set to
    // this, so a shortage of upgrade points leads to the resupply offer.
    bool PointResupplyFlowEnabled = true;
    // Skip tickets given once, free, to a new player.
    int32_t InitialFreeZeradov = 1;

    static void Describe(kit::TypeBuilder<EconomyConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
