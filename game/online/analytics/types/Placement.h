#pragma once

#include <cstdint>
#include <string>

namespace Pellan::PellanKeltaIntegration {

// Where a currency, item or ad movement happened; the analytics reports the
// name. 51 has two names (the same boxes served boats first, fleets later);
// it is reported as "lootbox_boat".
enum class Placement : int32_t {
    none = 0,
    level_end = 1,
    level_end_precision = 2,
    upgrade = 3,
    port_building = 4,
    iap = 5,
    debug = 6,
    rv = 7,
    new_rank = 8,
    level = 9,
    hint = 10,
    armory = 12,
    level_start = 13,
    race_for_glory = 15,
    sharp_shooter = 16,
    leagues = 17,
    infinite_offer = 18,
    egp = 19,
    raid = 20,
    shop = 21,
    fourx = 22,
    tutorial = 23,
    veterans_day = 24,
    free = 25,
    RewardsCalendar = 26,
    core_ammo_purchase = 27,
    fleet = 28,
    fleet_level_end = 29,
    slot_to_slot = 30,
    dock_to_slot = 31,
    slot_to_docks = 32,
    shards = 33,
    fuel_restore = 34,
    coin_purchase = 35,
    trophy_road = 36,
    core_boat = 50,
    lootbox_boat = 51,
    lootbox_fleet = 51,
    ammo_box_small = 67,
    ammo_box_medium = 68,
    ammo_box_big = 69,
    fleet_safe_small = 70,
    fleet_safe_big = 71,
    trophy_road_small = 72,
    trophy_road_medium = 73,
    trophy_road_big = 74,
    random_box_small = 75,
    random_box_medium = 76,
    random_box_big = 77,
    supply_box_small = 78,
    supply_box_medium = 79,
    supply_box_big = 80,
};

// The value's name; a number without a name is written as its digits.
std::string PlacementName(Placement placement);

} // namespace Pellan::PellanKeltaIntegration
