#pragma once

namespace Game::Events {

// Whether the reward calendar's current event is valid: the calendar is
// active, its feature unlocked and today within the event's dates.
class IEventValidator {
public:
    virtual ~IEventValidator() = default;
    virtual bool IsEventValid() const = 0;

protected:
    IEventValidator() = default;
    IEventValidator(const IEventValidator&) = default;
    IEventValidator& operator=(const IEventValidator&) = default;
};

} // namespace Game::Events
