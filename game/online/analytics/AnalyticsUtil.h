#pragma once

#include <string_view>

#include "game/online/analytics/Item.h"
#include "game/online/analytics/types/Placement.h"
#include "game/online/neighbours/CurrencyType.h"

namespace Pellan::PellanKeltaIntegration {

// The analytics names of the game's ammunition, currencies and loot boxes.
// Anything outside the tables maps to the tables' fallback; nothing throws.
class AnalyticsUtil {
public:
    // Exact, case-sensitive ids; none for any other.
    static Item TorpedoToItemType(std::string_view ammoId);
    static Item GetAnalyticsType(Game::Online::CurrencyType currency);
    // ammo_box_small for an id outside the table.
    static Placement GetLootBoxAnalyticsType(std::string_view lootBoxId);
};

} // namespace Pellan::PellanKeltaIntegration
