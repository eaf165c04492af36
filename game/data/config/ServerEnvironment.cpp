/*
 * Registers the two content-server environments with the reflection layer, under a dotted type
 * name and one name per value.
 */
#include "game/data/config/ServerEnvironment.h"

#include "kit/reflect/EnumBuilder.h"

namespace Pellan::PellanKeltaIntegration::Load {

void Describe(kit::EnumBuilder<ServerEnvironment>& e) {
    e.Name("Pellan.PellanKeltaIntegration.Load.ServerEnvironment");
    e.Value(ServerEnvironment::Dev, "Dev").Value(ServerEnvironment::Prod, "Prod");
}

} // namespace Pellan::PellanKeltaIntegration::Load
