/*
 * Binds the two economy settings to JSON keys spelled like the members; the keys are separate
 * literals, so renaming a member leaves its key as it was.
 */
#include "game/data/config/sections/economy/EconomyConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void EconomyConfiguration::Describe(kit::TypeBuilder<EconomyConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.EconomyConfiguration");
    type.Field("PointResupplyFlowEnabled", &EconomyConfiguration::PointResupplyFlowEnabled)
        .Json("PointResupplyFlowEnabled");
    type.Field("InitialFreeZeradov", &EconomyConfiguration::InitialFreeZeradov).Json("InitialFreeZeradov");
}

} // namespace Pellan::PellanKeltaIntegration::Load
