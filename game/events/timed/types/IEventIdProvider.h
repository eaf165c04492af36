#pragma once

#include <cstdint>

namespace Game::Events {

// The reward calendar's current event id (a RewardCalendarEventId's number).
class IEventIdProvider {
public:
    virtual ~IEventIdProvider() = default;
    virtual int32_t CurrentEventId() const = 0;

protected:
    IEventIdProvider() = default;
    IEventIdProvider(const IEventIdProvider&) = default;
    IEventIdProvider& operator=(const IEventIdProvider&) = default;
};

} // namespace Game::Events
