#pragma once

#include "kit/dotnet/DateTime.h"

namespace Game::Online {

// The game's wall clock: timed events and server-driven durations read it,
// never the device clock directly. Bound in the project container; which
// provider stands behind it is chosen at start (the trusted server time, or
// the device or a shifted clock in development builds).
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;

    virtual kit::DateTime UtcNow() const = 0;
    // UtcNow in the device's local time.
    kit::DateTime Now() const { return UtcNow().ToLocalTime(); }

protected:
    ITimeProvider() = default;
    ITimeProvider(const ITimeProvider&) = default;
    ITimeProvider& operator=(const ITimeProvider&) = default;
};

} // namespace Game::Online
