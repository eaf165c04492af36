#pragma once

#include <cstdint>

namespace Game::Online {

// The player's currencies, as the player data names them (the player data's
// own type takes this one's place when it lands; same names and numbers).
enum class CurrencyType : int32_t {
    UpgradePoints = 0,
    GoldHammers = 1,
    Zeradov = 2,
    RankPoints = 3,
    MapFuel = 4,
    Key = 5
};

} // namespace Game::Online
