#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Events {

// One monthly reward calendar event. The names are stored and sent as they
// are (event reward keys, the saved collection map, analytics), so they keep
// their spelling.
enum class RewardCalendarEventId : int32_t {
    none = 0,
    december_2023 = 1,
    january_2024 = 2,
    february_2024 = 3,
    march_2024 = 4,
    april_2024 = 5,
    may_2024 = 6,
    june_2024 = 7,
    july_2024 = 8,
    august_2024 = 9,
    september_2024 = 10,
    october_2024 = 11,
    november_2024 = 12,
    december_2024 = 13,
};
void Describe(kit::EnumBuilder<RewardCalendarEventId>& e);

} // namespace Game::Events
