#pragma once

#include <cstdint>

namespace Game::Navigation {

// Where a neighbouring cell lies. North is the side of the smaller y.
enum class Direction : int32_t {
    NW = 0,
    NE = 1,
    SW = 2,
    SE = 3,
    N = 4,
    S = 5,
    W = 6,
    E = 7,
};

} // namespace Game::Navigation
