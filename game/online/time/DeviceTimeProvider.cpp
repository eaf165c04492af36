/*
 * Passes on kit::DateTime::UtcNow unchanged, so a replaced now source shows here too.
 */
#include "game/online/time/DeviceTimeProvider.h"

namespace Game::Online {

kit::DateTime DeviceTimeProvider::UtcNow() const {
    return kit::DateTime::UtcNow();
}

} // namespace Game::Online
