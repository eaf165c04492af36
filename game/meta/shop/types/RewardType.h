#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta::Shop {

// The kind of a reward. Submarine is every player vehicle, the cruiser and
// the zeppelin included. Saved files hold these names and numbers; there is
// no kind 4.
enum class RewardType : int32_t {
    None = 0,
    Currency = 1,
    Ammo = 2,
    Submarine = 3,
    Other = 5,
    LootBox = 6,
    CalendarPass = 7,
    Random = 8,
    Shard = 9
};
void Describe(kit::EnumBuilder<RewardType>& e);

} // namespace Game::Meta::Shop
