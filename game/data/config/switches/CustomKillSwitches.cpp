/*
 * Registers the switches for reflection, each under a field name and a JSON key that equal the
 * member's name. The strings are separate from the C++ identifiers, so renaming a member does not
 * rename its key.
 */
#include "game/data/config/switches/CustomKillSwitches.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void CustomKillSwitches::Describe(kit::TypeBuilder<CustomKillSwitches>& type) {
    // The registered name is spelled with dots, not with the C++ scope marks.
    type.Name("Pellan.PellanKeltaIntegration.Load.CustomKillSwitches");
    type.Field("ExceptionLoggingEnabled", &CustomKillSwitches::ExceptionLoggingEnabled).Json("ExceptionLoggingEnabled");
    type.Field("SrDebugEnabled", &CustomKillSwitches::SrDebugEnabled).Json("SrDebugEnabled");
    type.Field("SrDebugPass", &CustomKillSwitches::SrDebugPass).Json("SrDebugPass");
    type.Field("ForcedUpdateCheck", &CustomKillSwitches::ForcedUpdateCheck).Json("ForcedUpdateCheck");
    type.Field("LoginActive", &CustomKillSwitches::LoginActive).Json("LoginActive");
}

} // namespace Pellan::PellanKeltaIntegration::Load
