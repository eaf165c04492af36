#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Data {

// The player's currencies. RankPoints is a reward kind only: rank points are
// experience, and no balance of them is held.
enum class CurrencyType : int32_t {
    UpgradePoints = 0,
    GoldHammers = 1,
    Zeradov = 2,
    RankPoints = 3,
    MapFuel = 4,
    Key = 5,
};
void Describe(kit::EnumBuilder<CurrencyType>& e);

} // namespace Game::Data
