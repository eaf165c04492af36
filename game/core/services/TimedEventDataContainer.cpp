/*
 * Stores timed events by id and marks the player's data dirty when an event is added. TryAddEvents
 * creates or updates an entry, while Find only looks and never adds.
 */
#include "game/core/services/TimedEventDataContainer.h"

#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core {

EventInfo& TimedEventDataContainer::TryAddEvents(int32_t eventId, int32_t durationInMinutes,
                                                 int32_t cooldownInMinutes) {
    // try_emplace leaves an existing entry as it is, so its times and running flag survive. An
    // event stored with 60 and 30 minutes and requested with 90 and 30 changes only its duration.
    auto [found, added] = TimedEventEventsInfo.try_emplace(eventId);
    EventInfo& info = found->second;
    info.DurationInMinutes = durationInMinutes;
    info.CooldownInMinutes = cooldownInMinutes;
    if (added) {
        kit::Log::Info("New Event Added");
        SetDirty();
    }
    // The reference stays valid when more events are added, because std::map does not move its
    // elements.
    return info;
}

EventInfo* TimedEventDataContainer::Find(int32_t eventId) {
    auto found = TimedEventEventsInfo.find(eventId);
    return found == TimedEventEventsInfo.end() ? nullptr : &found->second;
}

const EventInfo* TimedEventDataContainer::Find(int32_t eventId) const {
    auto found = TimedEventEventsInfo.find(eventId);
    return found == TimedEventEventsInfo.end() ? nullptr : &found->second;
}

void TimedEventDataContainer::Describe(kit::TypeBuilder<TimedEventDataContainer>& type) {
    type.Name("Game.Core.TimedEventDataContainer").Base<Data::DataContainer>();
    type.Field("TimedEventEventsInfo", &TimedEventDataContainer::TimedEventEventsInfo).Json("TimedEventEventsInfo");
}

} // namespace Game::Core
