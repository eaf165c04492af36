/*
 * Reads the class-wide clock on every call, so a provider holds no state.
 */
#include "game/online/time/TrustedTimeProvider.h"

#include "game/online/time/TrustedTime.h"

namespace Game::Online {

kit::DateTime TrustedTimeProvider::UtcNow() const {
    return TrustedTime::DateTimeFromTimestamp(TrustedTime::Timestamp());
}

} // namespace Game::Online
