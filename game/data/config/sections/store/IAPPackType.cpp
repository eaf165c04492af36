/*
 * Names the pack kinds for JSON; the test reads both the name "Submarine" and the number 0, and
 * writes "Welcome".
 */
#include "game/data/config/sections/store/IAPPackType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Pellan::PellanKeltaIntegration::Load {

void Describe(kit::EnumBuilder<IAPPackType>& e) {
    e.Name("Pellan.PellanKeltaIntegration.Load.IAPPackType")
        .Values({{IAPPackType::Welcome, "Welcome"}, {IAPPackType::Submarine, "Submarine"}});
}

} // namespace Pellan::PellanKeltaIntegration::Load
