/*
 * Runs each event as a small state machine that moves on when it is looked at; no timer is
 * involved. CheckEventStatus compares the provider's time with the stored times and updates the
 * entry when a period or a cooldown is over. StoppingTime has two meanings: the planned end while
 * IsOngoing is set, and the start of the cooldown otherwise. Inject must come before
 * OnAllInitFinished, which chooses the container that the other methods reach through Events.
 */
#include "game/core/services/TimedEventScheduler.h"

#include <stdexcept>
#include <string>

#include "game/core/services/TimedEventDataContainer.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/player/IDataContainerList.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Core {
namespace {

// A damaged save can hold a stopping time at the end of the calendar; its
// cooldown then ends at the end of the calendar rather than throwing at
// every look.
kit::DateTime AddMinutesWithinCalendar(kit::DateTime time, int32_t minutes) {
    try {
        return time.AddMinutes(minutes);
    } catch (const std::out_of_range&) {
        kit::Log::Error("Timed event: " + time.ToString("o") + " plus " + std::to_string(minutes) +
                        " minutes leaves the calendar; the calendar's end is used");
        // A negative number of minutes can only leave the calendar at its start, a positive one
        // only at its end.
        return minutes < 0 ? kit::DateTime::MinValue() : kit::DateTime::MaxValue();
    }
}

} // namespace

// Defined here because destroying _runOnly needs the complete TimedEventDataContainer, which the
// header only declares.
TimedEventScheduler::TimedEventScheduler() = default;
TimedEventScheduler::~TimedEventScheduler() = default;

void TimedEventScheduler::Inject(kit::DiContainer& container) {
    _timeProvider = &container.Resolve<Online::ITimeProvider>();
    _containers = container.TryResolve<Data::IDataContainerList>();
}

void TimedEventScheduler::OnAllInitFinished() {
    _data = _containers ? _containers->Find<TimedEventDataContainer>() : nullptr;
    if (!_data) {
        kit::Log::Error("TimedEventScheduler: the player's data holds no TimedEventDataContainer; timed events are "
                        "kept for this run only");
        _runOnly = std::make_unique<TimedEventDataContainer>();
        // _data never owns: it points into the player's data or at _runOnly, so the methods below
        // need not know which one is used.
        _data = _runOnly.get();
    }
}

// The single check that the container is ready; operation puts the calling method's name into the
// exception.
TimedEventDataContainer& TimedEventScheduler::Events(const char* operation) const {
    if (!_data) {
        throw std::logic_error(std::string("TimedEventScheduler::") + operation +
                               " was called before OnAllInitFinished");
    }
    return *_data;
}

kit::DateTime TimedEventScheduler::UtcNow() const {
    return _timeProvider->UtcNow();
}

EventStatus TimedEventScheduler::CheckEventStatus(int32_t eventId, int32_t durationInMinutes, int32_t cooldownInMinutes,
                                                  double& cooldownTimeRemaining) {
    cooldownTimeRemaining = 0.0;
    TimedEventDataContainer& data = Events("CheckEventStatus");
    // The time is read once, so the status, the new start and the remaining minutes all agree.
    const kit::DateTime now = UtcNow();
    // Stores the caller's values first, so the cooldown below already uses the latest length, even
    // for a stop made earlier.
    EventInfo& info = data.TryAddEvents(eventId, durationInMinutes, cooldownInMinutes);
    if (info.IsOngoing) {
        if (now < info.StoppingTime) {
            return EventStatus::Ongoing;
        }
        // The stop is this look, not the planned end.
        info.IsOngoing = false;
        // With a planned end of 12:00, a first look at 15:00 and a cooldown of 30 minutes, the
        // next period can start from 15:30.
        info.StoppingTime = now;
        data.SetDirty();
        return EventStatus::Ended;
    }
    // After ResetEvent or an immediate stop the stopping time is the minimum date, so any ordinary
    // cooldown has long passed and this look starts the event.
    const kit::DateTime cooldownEnd = AddMinutesWithinCalendar(info.StoppingTime, info.CooldownInMinutes);
    if (now >= cooldownEnd) {
        StartNewEvent(eventId, now, durationInMinutes);
        return EventStatus::NewEventStarted;
    }
    // For a stop at 10:00, a cooldown of 30 minutes and a look at 10:12, this gives 18.
    cooldownTimeRemaining = (cooldownEnd - now).TotalMinutes();
    return EventStatus::OnCooldownPeriod;
}

void TimedEventScheduler::StartNewEvent(int32_t eventId, kit::DateTime currentTime, int32_t durationInMinutes) {
    TimedEventDataContainer& data = Events("StartNewEvent");
    EventInfo* info = data.Find(eventId);
    if (!info) {
        kit::Log::Error("TimedEventScheduler: event " + std::to_string(eventId) + " is not stored and cannot start");
        return;
    }
    info->StartingTime = currentTime;
    // The end is fixed here, so a duration changed later counts only from the next start.
    info->StoppingTime = AddMinutesWithinCalendar(currentTime, durationInMinutes);
    info->IsOngoing = true;
    data.SetDirty();
}

void TimedEventScheduler::StopEvent(int32_t eventId, bool isImmediate) {
    TimedEventDataContainer& data = Events("StopEvent");
    EventInfo* info = data.Find(eventId);
    if (!info) {
        return;
    }
    info->IsOngoing = false;
    // Stopping an event that is already stopped rewrites this time too, so a stop that is not
    // immediate counts the cooldown from now again.
    info->StoppingTime = isImmediate ? kit::DateTime::MinValue() : UtcNow();
    data.SetDirty();
}

kit::DateTime TimedEventScheduler::GetEndingTime(int32_t eventId) const {
    // Events returns a mutable container even from a const method; the cast selects the const
    // Find.
    const EventInfo* info = static_cast<const TimedEventDataContainer&>(Events("GetEndingTime")).Find(eventId);
    return info ? info->StoppingTime : kit::DateTime::MinValue();
}

bool TimedEventScheduler::IsEventOnGoing(int32_t eventId) const {
    const EventInfo* info = static_cast<const TimedEventDataContainer&>(Events("IsEventOnGoing")).Find(eventId);
    // Reads the stored flag without checking the time, so it stays true past the planned end until
    // a look, a stop or a reset clears it.
    return info && info->IsOngoing;
}

void TimedEventScheduler::ResetEvent(int32_t eventId, int32_t duration, int32_t cooldown) {
    TimedEventDataContainer& data = Events("ResetEvent");
    EventInfo& info = data.TryAddEvents(eventId, duration, cooldown);
    info.IsOngoing = false;
    info.StartingTime = kit::DateTime::MinValue();
    info.StoppingTime = kit::DateTime::MinValue();
    // Needed even after TryAddEvents, which marks the container dirty only for an event it has
    // just added.
    data.SetDirty();
}

} // namespace Game::Core
