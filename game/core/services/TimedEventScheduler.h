#pragma once

#include <cstdint>
#include <memory>

#include "game/core/startup/IInitializableAfterAll.h"
#include "kit/di/DiFwd.h"
#include "kit/dotnet/DateTime.h"

namespace Game::Data {
class IDataContainerList;
} // namespace Game::Data

namespace Game::Online {
class ITimeProvider;
} // namespace Game::Online

namespace Game::Core {

class TimedEventDataContainer;

// The answer of a look at a timed event.
enum class EventStatus : int32_t { Ongoing = 0, NewEventStarted = 1, Ended = 2, OnCooldownPeriod = 3 };

// Runs repeating timed events: open for a duration, closed for a cooldown,
// open again, for ever. The caller owns what an event means and how long its
// periods are; this only keeps, per event id, when the current period started
// and stopped, in the player's saved data, and answers each look.
//
// Every time comes from the injected ITimeProvider's UtcNow (the trusted
// server time), never from the device clock. Nothing is ready before
// OnAllInitFinished has fetched the saved container; using it earlier is a
// bug and throws std::logic_error.
class TimedEventScheduler final : public IInitializableAfterAll {
public:
    TimedEventScheduler();
    ~TimedEventScheduler() override;
    TimedEventScheduler(const TimedEventScheduler&) = delete;
    TimedEventScheduler& operator=(const TimedEventScheduler&) = delete;

    // The time provider, and the player's loaded containers when the
    // container has them.
    void Inject(kit::DiContainer& container);
    // Finds TimedEventDataContainer among the player's containers. Without
    // it (one logged error) the events run from a container of this run
    // only, so callers still get answers but periods start afresh next run.
    void OnAllInitFinished() override;

    // Running: Ongoing until the planned end, then Ended once (the stop is
    // the moment of that look, so an end passed while the game was closed
    // cools down from the first look after the restart). Stopped:
    // NewEventStarted once the cooldown since the stop is over, else
    // OnCooldownPeriod with the minutes left in cooldownTimeRemaining (0 for
    // every other answer). The stored duration and cooldown always follow
    // the caller's latest values; a running period keeps the end it was
    // planned with.
    EventStatus CheckEventStatus(int32_t eventId, int32_t durationInMinutes, int32_t cooldownInMinutes,
                                 double& cooldownTimeRemaining);
    // Runs the stored event from currentTime for the duration. An id that is
    // not stored is logged and left alone.
    void StartNewEvent(int32_t eventId, kit::DateTime currentTime, int32_t durationInMinutes);
    // Stops a stored event now, or, immediate, as if its cooldown were over.
    void StopEvent(int32_t eventId, bool isImmediate);
    // The stored stopping time; the minimum date for an id not stored.
    kit::DateTime GetEndingTime(int32_t eventId) const;
    bool IsEventOnGoing(int32_t eventId) const;
    // Adds the event if missing and clears it, so the next look starts it.
    void ResetEvent(int32_t eventId, int32_t duration, int32_t cooldown);

private:
    TimedEventDataContainer& Events(const char* operation) const;
    kit::DateTime UtcNow() const;

    const Online::ITimeProvider* _timeProvider = nullptr;
    const Data::IDataContainerList* _containers = nullptr;
    TimedEventDataContainer* _data = nullptr;
    std::unique_ptr<TimedEventDataContainer> _runOnly;
};

} // namespace Game::Core
