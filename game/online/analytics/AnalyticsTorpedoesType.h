#pragma once

#include <cstdint>
#include <string>

namespace Pellan::PellanKeltaIntegration {

// Counts per torpedo kind as the analytics reports them.
struct AnalyticsTorpedoesType {
    int32_t Basic = 0;
    int32_t Homing = 0;
    int32_t Triple = 0;
    int32_t Double = 0;
    int32_t Heavy = 0;
    int32_t Guided = 0;
    int32_t Scattered = 0;

    // "Basic:{0},Homing:{1},Triple:{2},Double:{3},Heavy:{4},Guided:{5},Scattered:{6}"
    std::string ToString() const;
};

} // namespace Pellan::PellanKeltaIntegration
