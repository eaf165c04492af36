/*
 * Turns a placement value into the text that stands for it. A single switch maps each listed
 * enumerator to a string spelled exactly like its identifier, and a value that matches no case
 * falls out of the switch and is written as its decimal number. The lookup keeps no state, so
 * calls may come in any order.
 */
#include "game/online/analytics/Placement.h"

namespace Pellan::PellanKeltaIntegration {

// Returns a new string by value, so the caller owns the result. It is not empty for any input:
// either a case supplies the name or the number does.
std::string PlacementName(Placement placement) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out one added without a name here. A default would silence that warning.
    switch (placement) {
    case Placement::none: return "none";
    case Placement::level_end: return "level_end";
    case Placement::level_end_precision: return "level_end_precision";
    case Placement::upgrade: return "upgrade";
    case Placement::port_building: return "port_building";
    case Placement::iap: return "iap";
    case Placement::debug: return "debug";
    case Placement::rv: return "rv";
    case Placement::new_rank: return "new_rank";
    case Placement::level: return "level";
    case Placement::hint: return "hint";
    case Placement::armory: return "armory";
    case Placement::level_start: return "level_start";
    case Placement::race_for_glory: return "race_for_glory";
    case Placement::sharp_shooter: return "sharp_shooter";
    case Placement::leagues: return "leagues";
    case Placement::infinite_offer: return "infinite_offer";
    case Placement::egp: return "egp";
    case Placement::raid: return "raid";
    case Placement::shop: return "shop";
    case Placement::fourx: return "fourx";
    case Placement::tutorial: return "tutorial";
    case Placement::veterans_day: return "veterans_day";
    case Placement::free: return "free";
    // The capitals follow the enumerator, unlike the lower-case names around it; changing the case
    // would change the text that callers receive.
    case Placement::RewardsCalendar: return "RewardsCalendar";
    case Placement::core_ammo_purchase: return "core_ammo_purchase";
    case Placement::fleet: return "fleet";
    case Placement::fleet_level_end: return "fleet_level_end";
    case Placement::slot_to_slot: return "slot_to_slot";
    case Placement::dock_to_slot: return "dock_to_slot";
    case Placement::slot_to_docks: return "slot_to_docks";
    case Placement::shards: return "shards";
    case Placement::fuel_restore: return "fuel_restore";
    case Placement::coin_purchase: return "coin_purchase";
    case Placement::trophy_road: return "trophy_road";
    case Placement::core_boat: return "core_boat";
    case Placement::lootbox_boat: return "lootbox_boat";
    case Placement::ammo_box_small: return "ammo_box_small";
    case Placement::ammo_box_medium: return "ammo_box_medium";
    case Placement::ammo_box_big: return "ammo_box_big";
    case Placement::fleet_safe_small: return "fleet_safe_small";
    case Placement::fleet_safe_big: return "fleet_safe_big";
    case Placement::trophy_road_small: return "trophy_road_small";
    case Placement::trophy_road_medium: return "trophy_road_medium";
    case Placement::trophy_road_big: return "trophy_road_big";
    case Placement::random_box_small: return "random_box_small";
    case Placement::random_box_medium: return "random_box_medium";
    case Placement::random_box_big: return "random_box_big";
    case Placement::supply_box_small: return "supply_box_small";
    case Placement::supply_box_medium: return "supply_box_medium";
    case Placement::supply_box_big: return "supply_box_big";
    }
    // Reached when no case matched, for example by a number cast to the enum: 1000, if no
    // enumerator has it, gives "1000". The cast is needed because a scoped enum does not convert
    // to an integer implicitly.
    return std::to_string(static_cast<int32_t>(placement));
}

} // namespace Pellan::PellanKeltaIntegration
