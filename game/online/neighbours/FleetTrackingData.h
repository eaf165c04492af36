#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/online/neighbours/FleetUnitType.h"
#include "game/online/neighbours/SlotIdentifier.h"

namespace Game::Online {

// One fleet's record of one automatic battle, per warship type in the order
// the types were added. The fleet mode fills it (its own record, with the
// building from a fleet, replaces this one); the analytics sends it.
struct FleetTrackingData {
    template <class T> using ByType = std::vector<std::pair<FleetUnitType, T>>;

    ByType<int32_t> unitAmounts;
    ByType<SlotIdentifier> unitPostions;
    ByType<int32_t> unitStartingHP;
    ByType<int32_t> unitLevels;
    ByType<int32_t> unitGivenDamages;
    ByType<int32_t> unitSentDamages;
    ByType<int32_t> unitEndingHP;

    int32_t GetSumUnitStartingHP() const;
    int32_t GetSumUnitEndingHP() const;
};

} // namespace Game::Online
