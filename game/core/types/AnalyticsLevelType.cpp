/*
 * Joins the counts without spaces, zeros included: 3, 0, 1 and 1 give
 * "Regular:3,Friendly:0,Bonus:1,Boss:1".
 */
#include "game/core/types/AnalyticsLevelType.h"

namespace Pellan::PellanKeltaIntegration {

std::string AnalyticsLevelType::ToString() const {
    return "Regular:" + std::to_string(Regular) + ",Friendly:" + std::to_string(Friendly) +
           ",Bonus:" + std::to_string(Bonus) + ",Boss:" + std::to_string(Boss);
}

} // namespace Pellan::PellanKeltaIntegration
