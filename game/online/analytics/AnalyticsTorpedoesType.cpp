/*
 * Writes the torpedo counts as one line of text in a fixed order.
 */
#include "game/online/analytics/AnalyticsTorpedoesType.h"

namespace Pellan::PellanKeltaIntegration {

// Zero counts are kept: three Basic and one Homing give
// "Basic:3,Homing:1,Triple:0,Double:0,Heavy:0,Guided:0,Scattered:0".
std::string AnalyticsTorpedoesType::ToString() const {
    return "Basic:" + std::to_string(Basic) + ",Homing:" + std::to_string(Homing) +
           ",Triple:" + std::to_string(Triple) + ",Double:" + std::to_string(Double) +
           ",Heavy:" + std::to_string(Heavy) + ",Guided:" + std::to_string(Guided) +
           ",Scattered:" + std::to_string(Scattered);
}

} // namespace Pellan::PellanKeltaIntegration
