#pragma once

#include "kit/ecs/Filter.h"

namespace Game::Core {

class ECSUtils {
public:
    // The first entity in the filter's current order; the caller makes sure
    // the filter is not empty.
    static int GetFirst(kit::ecs::Filter& filter) { return *filter.begin(); }
};

} // namespace Game::Core
