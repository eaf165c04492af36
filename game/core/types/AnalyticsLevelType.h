#pragma once

#include <cstdint>
#include <string>

namespace Pellan::PellanKeltaIntegration {

// Counts of a level's kinds as the analytics reports them.
struct AnalyticsLevelType {
    int32_t Regular = 0;
    int32_t Friendly = 0;
    int32_t Bonus = 0;
    int32_t Boss = 0;

    // "Regular:{0},Friendly:{1},Bonus:{2},Boss:{3}"
    std::string ToString() const;
};

} // namespace Pellan::PellanKeltaIntegration
