/*
 * Passes each request for the time to kit::DateTime, keeping no state.
 */
#include "game/online/DeviceClockTimeProvider.h"

namespace Game::Online {

kit::DateTime DeviceClockTimeProvider::UtcNow() const {
    return kit::DateTime::UtcNow();
}

} // namespace Game::Online
