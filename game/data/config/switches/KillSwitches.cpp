/*
 * Registers the reflected name of the switch section and ties its one flag to a JSON key.
 */
#include "game/data/config/switches/KillSwitches.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan {

void KillSwitches::Describe(kit::TypeBuilder<KillSwitches>& type) {
    type.Name("Pellan.KillSwitches");
    type.Field("DebugInfoEnabled", &KillSwitches::DebugInfoEnabled).Json("DebugInfoEnabled");
}

} // namespace Pellan
