/*
 * Ties each passive-income setting to a JSON key spelled like its member. A value configured under
 * such a key replaces the header's initializer, for example 60 instead of 120 for
 * IncomeTickRateSeconds; settings that are not configured keep their initializers.
 */
#include "game/data/config/sections/progression/PassiveIncomeConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void PassiveIncomeConfiguration::Describe(kit::TypeBuilder<PassiveIncomeConfiguration>& type) {
    using C = PassiveIncomeConfiguration;
    type.Name("Pellan.PellanKeltaIntegration.Load.PassiveIncomeConfiguration");
    type.Field("IsEnabled", &C::IsEnabled).Json("IsEnabled");
    type.Field("CollectMultiplier", &C::CollectMultiplier).Json("CollectMultiplier");
    type.Field("IncomeTickRateSeconds", &C::IncomeTickRateSeconds).Json("IncomeTickRateSeconds");
    type.Field("HideIfNoStorage", &C::HideIfNoStorage).Json("HideIfNoStorage");
    type.Field("UseLocalTimeInsteadOfTrusted", &C::UseLocalTimeInsteadOfTrusted).Json("UseLocalTimeInsteadOfTrusted");
}

} // namespace Pellan::PellanKeltaIntegration::Load
