/*
 * Adds up a fleet's starting and ending HP over its warship types, with one helper for both
 * totals.
 */
#include "game/online/neighbours/FleetTrackingData.h"

namespace Game::Online {
namespace {

// An empty record gives 0, and a type listed twice counts twice: entries of 30, 20 and 20 give 70.
int32_t Sum(const FleetTrackingData::ByType<int32_t>& values) {
    int32_t sum = 0;
    for (const auto& entry : values) {
        sum += entry.second;
    }
    return sum;
}

} // namespace

int32_t FleetTrackingData::GetSumUnitStartingHP() const {
    return Sum(unitStartingHP);
}

int32_t FleetTrackingData::GetSumUnitEndingHP() const {
    return Sum(unitEndingHP);
}

} // namespace Game::Online
