#include "game/data/config/sections/gameplay/EnemyShootBackConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void EnemyShootBackConfiguration::Describe(kit::TypeBuilder<EnemyShootBackConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.EnemyShootBackConfiguration");
    type.Field("IsActive", &EnemyShootBackConfiguration::IsActive).Json("IsActive");
}

} // namespace Pellan::PellanKeltaIntegration::Load
