#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/MathTypes.h"

namespace Game::Core {

class MathUtilities {
public:
    // `count` points evenly spaced strictly between start and end (at i / (count
    // + 1) of the way); count 0 is taken as 1, the midpoint.
    static std::vector<engine::Vector3> Parse(engine::Vector3 start, engine::Vector3 end, uint32_t count);
};

} // namespace Game::Core
