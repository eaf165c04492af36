#pragma once

#include <cstdint>

namespace Game::Navigation {

// A quadrant of a quadtree cell; the value is the child's slot. North is the
// side of the smaller y (world z).
enum class ChildLocation : int32_t {
    NW = 0, // (x, y)
    NE = 1, // (x + w/2, y)
    SW = 2, // (x, y + h/2)
    SE = 3, // (x + w/2, y + h/2)
};

} // namespace Game::Navigation
