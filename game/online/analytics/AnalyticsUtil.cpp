/*
 * Translates the game's ammunition ids, currencies and loot box ids into the enum values that
 * analytics reports. The three lookups are independent and keep no state: two scan constant tables
 * for an exact match, and one switches over an enum. Input that matches nothing yields a fallback
 * value, so callers get no sign that an id was unknown.
 */
#include "game/online/analytics/AnalyticsUtil.h"

#include <utility>

namespace Pellan::PellanKeltaIntegration {

Item AnalyticsUtil::TorpedoToItemType(std::string_view ammoId) {
    static constexpr std::pair<std::string_view, Item> Table[] = {
        {"DoubleTorpedo", Item::torpedoes_double},       {"HeavyTorpedo", Item::torpedoes_heavy},
        {"TripleTorpedo", Item::torpedoes_triple},       {"GuidedTorpedo", Item::torpedoes_guided},
        {"HomingTorpedo", Item::torpedoes_homing},       {"7.62x51mmShell", Item::machinegun_ammo_762},
        {"ScatteredTorpedo", Item::torpedoes_scattered},
    };
    for (const auto& [id, item] : Table) {
        if (id == ammoId) {
            return item;
        }
    }
    // BasicTorpedo has no row, so it ends here, as do an empty id and "doubletorpedo" with its
    // different case.
    return Item::none;
}

Item AnalyticsUtil::GetAnalyticsType(Game::Online::CurrencyType currency) {
    using Game::Online::CurrencyType;
    switch (currency) {
    case CurrencyType::UpgradePoints:
        return Item::upgrade_points;
    case CurrencyType::GoldHammers:
        return Item::gold_hammers;
    case CurrencyType::Zeradov:
        return Item::zeradov;
    // Rank points are listed although they give the same result as the fallback, so the switch
    // names them as a known currency without an item.
    case CurrencyType::RankPoints:
        return Item::none;
    case CurrencyType::MapFuel:
        return Item::fuel;
    case CurrencyType::Key:
        return Item::key;
    }
    // Reached only by a value outside the cases above, such as 42 cast to CurrencyType.
    return Item::none;
}

Placement AnalyticsUtil::GetLootBoxAnalyticsType(std::string_view lootBoxId) {
    static constexpr std::pair<std::string_view, Placement> Table[] = {
        {"ammo-small", Placement::ammo_box_small},
        {"ammo-medium", Placement::ammo_box_medium},
        {"ammo-big", Placement::ammo_box_big},
        {"shard-small", Placement::fleet_safe_small},
        {"shard-big", Placement::fleet_safe_big},
        {"trophy-small", Placement::trophy_road_small},
        {"trophy-medium", Placement::trophy_road_medium},
        {"trophy-big", Placement::trophy_road_big},
        {"random-small", Placement::random_box_small},
        {"random-medium", Placement::random_box_medium},
        {"random-big", Placement::random_box_big},
        {"supplybox-small", Placement::supply_box_small},
        {"supplybox-medium", Placement::supply_box_medium},
        {"supplybox-big", Placement::supply_box_big},
    };
    for (const auto& [id, placement] : Table) {
        if (id == lootBoxId) {
            return placement;
        }
    }
    // The fallback is a real box, not none: "golden-chest" is reported exactly like "ammo-small",
    // and the two can't be told apart afterwards.
    return Placement::ammo_box_small;
}

} // namespace Pellan::PellanKeltaIntegration
