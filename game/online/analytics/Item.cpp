/*
 * Turns an item's numeric value into the text that analytics events carry, by indexing a fixed
 * table and falling back to digits.
 */
#include "game/online/analytics/Item.h"

#include <array>

namespace Pellan::PellanKeltaIntegration {

std::string ItemName(Item item) {
    // The position in the table is the enum value: entry 8 names value 8, so a new enumerator
    // needs its name at the same index and the array size raised with it.
    static constexpr std::array<const char*, 15> Names = {"none",
                                                          "gold_hammers",
                                                          "upgrade_points",
                                                          "zeradov",
                                                          "torpedoes_double",
                                                          "torpedoes_heavy",
                                                          "torpedoes_triple",
                                                          "torpedoes_guided",
                                                          "torpedoes_homing",
                                                          "machinegun_ammo_762",
                                                          "fuel",
                                                          "torpedoes_scattered",
                                                          "key",
                                                          "unit",
                                                          "shard"};
    const auto index = static_cast<int32_t>(item);
    // Both ends are checked because a cast can put other numbers in the enum: 14 gives "shard",
    // while 15 gives "15" and -1 gives "-1".
    if (index >= 0 && index < static_cast<int32_t>(Names.size())) {
        return Names[static_cast<size_t>(index)];
    }
    return std::to_string(index);
}

} // namespace Pellan::PellanKeltaIntegration
