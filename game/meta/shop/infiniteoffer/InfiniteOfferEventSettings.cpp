/*
 * Reads and writes one calendar entry in place, turning its day texts into dates and back. The
 * plain accessors pass straight through to the entry. A date loses its year when written, and
 * GetEventDate puts one back on each read from the clock, so the same text gives a new date once
 * the UTC year turns.
 */
#include "game/meta/shop/infiniteoffer/InfiniteOfferEventSettings.h"

#include <string>

#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/sections/offers/EventCalendarConfig.h"
#include "game/meta/shop/infiniteoffer/MetaTimeUtil.h"

namespace Game::Shop {
namespace {

std::string DayMonth(std::optional<kit::DateTime> date) {
    return date ? date->ToString("dd.MM") : std::string();
}

} // namespace

bool InfiniteOfferEventSettings::IsEventActive() const { return _entry->isEventActive; }
void InfiniteOfferEventSettings::SetIsEventActive(bool value) { _entry->isEventActive = value; }

void InfiniteOfferEventSettings::SetEventStartingDayMonthYear(std::optional<kit::DateTime> date) {
    _entry->startingDate = DayMonth(date);
}

void InfiniteOfferEventSettings::SetEventEndingDayMonthYear(std::optional<kit::DateTime> date) {
    _entry->endingDate = DayMonth(date);
}

int32_t InfiniteOfferEventSettings::EventDurationInMinutes() const { return _entry->durationInMinutes; }
void InfiniteOfferEventSettings::SetEventDurationInMinutes(int32_t value) { _entry->durationInMinutes = value; }
int32_t InfiniteOfferEventSettings::EventCooldownInMinutes() const { return _entry->cooldownInMinutes; }
void InfiniteOfferEventSettings::SetEventCooldownInMinutes(int32_t value) { _entry->cooldownInMinutes = value; }
int32_t InfiniteOfferEventSettings::EventActivationLevel() const { return _entry->levelsToActivate; }
void InfiniteOfferEventSettings::SetEventActivationLevel(int32_t value) { _entry->levelsToActivate = value; }
int32_t InfiniteOfferEventSettings::PopupShowDelayInMinutes() const { return _entry->popupShowDelayInMinutes; }

void InfiniteOfferEventSettings::SetPopupShowDelayInMinutes(int32_t value) {
    _entry->popupShowDelayInMinutes = value;
}

std::optional<kit::DateTime> InfiniteOfferEventSettings::GetEventDate(bool isEndingDate) const {
    const std::string& dayMonth = isEndingDate ? _entry->endingDate : _entry->startingDate;
    // An unset day leaves here quietly. With the year added it would be ".2024", which the parser
    // could no longer recognise as empty.
    if (dayMonth.empty()) {
        return std::nullopt;
    }
    // The flag moves the ending day alone: with "05.01" and the clock in December 2024, the text
    // parsed is "05.01.2025". From 1 January 2025 the same entry gives 2026.
    int year = _timeProvider->UtcNow().Year();
    if (isEndingDate && _entry->endsInNextYear) {
        ++year;
    }
    return MetaTimeUtil::GetDateFromString(dayMonth + "." + std::to_string(year));
}

} // namespace Game::Shop
