/*
 * Turns the seconds left on a capture into a whole price, and looks up area and mission records by
 * id in the typed tables that the base class supplies through GetDeserialized(). The two plain
 * fields registered in Describe belong to the section itself; the tables come from
 * FourXModeConfigurationDeserialized. A failed lookup is logged and reported through the return
 * value.
 */
#include "game/data/config/sections/fourx/FourXModeConfiguration.h"

#include <cmath>
#include <limits>

#include "kit/core/Log.h"
#include "kit/dotnet/Math.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

int32_t FourXModeConfiguration::GetLiberationCost(double secondsLeft) const {
    // The step price is taken in single precision: 1.6666 × 30 is 49.998,
    // which rounds to 50.
    const float stepPrice = LiberationCostPerSecond * 30.0f;
    const double roundedStepPrice = kit::Math::Round(static_cast<double>(stepPrice));
    // Rounding up bills a started step in full: 31 s gives ceil(1.03) = 2 steps, so 100 with the
    // default price.
    const double steps = std::ceil(secondsLeft / 30.0);
    const double cost = roundedStepPrice * steps;
    // Also NaN, from a broken time or price.
    if (!(cost > 0.0)) {
        return 0;
    }
    // The limit is tested while the cost is still a double, because converting a double beyond the
    // int32_t range is undefined behaviour.
    return cost >= static_cast<double>(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                            : static_cast<int32_t>(cost);
}

bool FourXModeConfiguration::TryGetAreaConfigurationData(const std::string& areaId,
                                                         const FourXModeAreaConfigurationData*& data) {
    // The out pointer is overwritten on failure too, so a caller's earlier record is replaced by
    // null.
    data = GetDeserialized().AreaConfiguration.Find(areaId);
    if (!data) {
        kit::Log::Error("Couldn't find area config data for " + areaId + "!");
    }
    return data != nullptr;
}

bool FourXModeConfiguration::TryGetMissionConfigurationData(const std::string& missionId,
                                                            const FourXModeMissionConfigurationData*& data) {
    data = GetDeserialized().MissionConfiguration.Find(missionId);
    if (!data) {
        kit::Log::Error("Couldn't find mission config data for " + missionId + "!");
    }
    return data != nullptr;
}

void FourXModeConfiguration::Describe(kit::TypeBuilder<FourXModeConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.FourXModeConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<FourXModeConfigurationDeserialized>>();
    type.Field("IsEnabled", &FourXModeConfiguration::IsEnabled).Json("IsEnabled");
    type.Field("LiberationCostPerSecond", &FourXModeConfiguration::LiberationCostPerSecond)
        .Json("LiberationCostPerSecond");
}

} // namespace Pellan::PellanKeltaIntegration::Load
