#pragma once

#include <cstdint>

#include "game/events/timed/types/IEventIdProvider.h"
#include "game/events/timed/types/IEventValidator.h"

namespace Game::Events {

// Stands in for the reward calendar's event validator and event id until the
// calendar is built: no calendar event is valid, and the current event is
// none. Says once that it is a stand-in, the first time it is asked.
class EventValidatorStandIn final : public IEventValidator, public IEventIdProvider {
public:
    bool IsEventValid() const override;
    int32_t CurrentEventId() const override;

private:
    void SayStandIn() const;
};

} // namespace Game::Events
