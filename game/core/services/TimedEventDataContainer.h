#pragma once

#include <cstdint>
#include <map>

#include "game/core/services/EventInfo.h"
#include "game/data/player/DataContainer.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Core {

// The timed events' periods, by event id, saved with the player's data so
// that a period goes on across runs and devices. Nothing comes over from the
// older storage generations, and it is written at every save.
class TimedEventDataContainer final : public Data::DataContainer {
public:
    std::map<int32_t, EventInfo> TimedEventEventsInfo;

    // The stored event with the caller's duration and cooldown written over
    // its own; a missing one is added never started ("New Event Added"), which
    // marks the container dirty.
    EventInfo& TryAddEvents(int32_t eventId, int32_t durationInMinutes, int32_t cooldownInMinutes);
    // Null when the id is not stored.
    EventInfo* Find(int32_t eventId);
    const EventInfo* Find(int32_t eventId) const;

    static void Describe(kit::TypeBuilder<TimedEventDataContainer>& type);
};

} // namespace Game::Core
