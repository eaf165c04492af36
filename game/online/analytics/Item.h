#pragma once

#include <cstdint>
#include <string>

#include "backends/publisher/IPublisherAnalytics.h"

namespace Pellan::PellanKeltaIntegration {

// The analytics name of a traded item.
enum class Item : int32_t {
    none = 0,
    gold_hammers = 1,
    upgrade_points = 2,
    zeradov = 3,
    torpedoes_double = 4,
    torpedoes_heavy = 5,
    torpedoes_triple = 6,
    torpedoes_guided = 7,
    torpedoes_homing = 8,
    machinegun_ammo_762 = 9,
    fuel = 10,
    torpedoes_scattered = 11,
    key = 12,
    unit = 13,
    shard = 14,
};

// The value's name; a number without a name is written as its digits.
std::string ItemName(Item item);

// The SDK's own kinds, passed through as they are.
using backends::ItemType;
using backends::TransactionType;

} // namespace Pellan::PellanKeltaIntegration
