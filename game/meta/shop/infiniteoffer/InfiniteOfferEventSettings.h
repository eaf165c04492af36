#pragma once

#include <cstdint>
#include <optional>

#include "kit/dotnet/DateTime.h"

namespace Pellan::PellanKeltaIntegration::Load {
struct EventCalendarConfig;
} // namespace Pellan::PellanKeltaIntegration::Load

namespace Game::Online {
class ITimeProvider;
} // namespace Game::Online

namespace Game::Shop {

// A short-lived view over one calendar entry. It reads and writes the entry
// itself, which the configuration holds for the whole run: a write through one
// view is what every later reader of that event type sees, until the game
// restarts. Both the entry and the clock must outlive the view.
class InfiniteOfferEventSettings {
public:
    InfiniteOfferEventSettings(Pellan::PellanKeltaIntegration::Load::EventCalendarConfig& entry,
                               const Online::ITimeProvider& timeProvider)
        : _entry(&entry), _timeProvider(&timeProvider) {}

    bool IsEventActive() const;
    void SetIsEventActive(bool value);
    // The entry's first and last day in the current UTC year (the last one in
    // the next year when the entry says so); none when the entry has no such
    // day or its text does not read. Written back as "dd.MM"; none writes the
    // empty text.
    std::optional<kit::DateTime> EventStartingDayMonthYear() const { return GetEventDate(false); }
    void SetEventStartingDayMonthYear(std::optional<kit::DateTime> date);
    std::optional<kit::DateTime> EventEndingDayMonthYear() const { return GetEventDate(true); }
    void SetEventEndingDayMonthYear(std::optional<kit::DateTime> date);
    int32_t EventDurationInMinutes() const;
    void SetEventDurationInMinutes(int32_t value);
    int32_t EventCooldownInMinutes() const;
    void SetEventCooldownInMinutes(int32_t value);
    int32_t EventActivationLevel() const;
    void SetEventActivationLevel(int32_t value);
    int32_t PopupShowDelayInMinutes() const;
    void SetPopupShowDelayInMinutes(int32_t value);

    // 00:00 of the entry's day-month in the current UTC year (plus one for an
    // ending day of a range that ends in the next year).
    std::optional<kit::DateTime> GetEventDate(bool isEndingDate) const;

private:
    Pellan::PellanKeltaIntegration::Load::EventCalendarConfig* _entry;
    const Online::ITimeProvider* _timeProvider;
};

} // namespace Game::Shop
