#pragma once

#include <cstdint>

namespace Game::Core {

class CoreUtils {
public:
    // The next multiple of 10 at or above a reward amount. Integer division
    // truncates toward zero, so negative amounts round toward zero as well
    // (RoundUp(-15) is 0): reward amounts are never negative in practice.
    static int32_t RoundUp(int32_t v) { return (v + 9) / 10 * 10; }
};

} // namespace Game::Core
