/*
 * Gives the enum builder a qualified type name and a text for each promotion failure, spelled
 * exactly like its enumerator.
 */
#include "backends/publisher/ICrossPromotion.h"

#include "kit/reflect/EnumBuilder.h"

namespace backends {

void Describe(kit::EnumBuilder<CrossPromoFailure>& e) {
    e.Name("Backends.Publisher.CrossPromoFailure")
        .Values({{CrossPromoFailure::NotInitialized, "NotInitialized"},
                 {CrossPromoFailure::NoCampaign, "NoCampaign"},
                 {CrossPromoFailure::LoadFailed, "LoadFailed"}});
}

} // namespace backends
