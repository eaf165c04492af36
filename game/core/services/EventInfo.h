#pragma once

#include <cstdint>

#include "kit/dotnet/DateTime.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Core {

// The saved state of one repeating timed event.
class EventInfo {
public:
    // Start of the current or last period; the minimum date when never started.
    kit::DateTime StartingTime;
    // While running the planned end; after a stop the moment of the stop (the
    // minimum date for an immediate stop, whose cooldown is then over).
    kit::DateTime StoppingTime;
    bool IsOngoing = false;
    int32_t DurationInMinutes = 0;
    int32_t CooldownInMinutes = 0;

    bool operator==(const EventInfo&) const = default;

    static void Describe(kit::TypeBuilder<EventInfo>& type);
};

} // namespace Game::Core
