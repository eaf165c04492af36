/*
 * Checks how the day texts of a calendar entry become dates, how writes reach the entry, how
 * MetaTimeUtil treats its text, and how the coordinator finds an entry by type. The clock is set
 * by hand, so the results depend on no real date. Logged errors are counted beside the values,
 * because an unset day and an unreadable one both come back as none and differ only in the log.
 */
#include "game/meta/shop/infiniteoffer/InfiniteOfferEventSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/data/config/sections/offers/EventCalendarConfig.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferEventCoordinator.h"
#include "game/meta/shop/infiniteoffer/MetaTimeUtil.h"
#include "game/meta/shop/infiniteoffer/testing/InfiniteOfferRig.h"
#include "kit/core/Log.h"

namespace Game::Shop::InfiniteOfferEventSettings_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::EventCalendarConfig;
using testing::Utc;

// Prints the time as well, so that a date which kept the clock's time of day would fail against
// the expected "00:00".
std::string Text(const std::optional<kit::DateTime>& date) {
    return date ? date->ToString("dd.MM.yyyy HH:mm") : "none";
}

// Both days are read from one entry at a fixed moment. The first two rows hold the same texts and
// differ in the clock: passing from 24 December 2024 to 1 January 2025 moves both dates a year on.
TEST(InfiniteOfferEventSettings, CalendarDaysResolveAgainstTheCurrentUtcYear) {
    const struct {
        const char* name;
        const char* starting;
        const char* ending;
        bool endsInNextYear;
        kit::DateTime now;
        const char* start;
        const char* end;
        // Errors logged by the two reads together: 1 when a single day is unreadable, 2 when both
        // are, 0 for empty texts.
        size_t errors;
    } cases[] = {
        {"over the new year, in December", "20.12", "05.01", true, Utc(2024, 12, 24, 18), "20.12.2024 00:00",
         "05.01.2025 00:00", 0},
        {"over the new year, from 1 January", "20.12", "05.01", true, Utc(2025, 1, 1, 0, 30), "20.12.2025 00:00",
         "05.01.2026 00:00", 0},
        {"the last moment of the old year", "20.12", "05.01", true, Utc(2024, 12, 31, 23, 59), "20.12.2024 00:00",
         "05.01.2025 00:00", 0},
        {"without the next-year flag the end falls before the start", "20.12", "05.01", false, Utc(2024, 12, 24),
         "20.12.2024 00:00", "05.01.2024 00:00", 0},
        {"within one year", "08.11", "12.11", false, Utc(2024, 11, 9), "08.11.2024 00:00", "12.11.2024 00:00", 0},
        {"the flag moves only the end", "08.11", "12.11", true, Utc(2024, 11, 9), "08.11.2024 00:00",
         "12.11.2025 00:00", 0},
        {"empty texts are no days", "", "", false, Utc(2024, 11, 9), "none", "none", 0},
        {"29 February of a leap year", "29.02", "", false, Utc(2024, 2, 1), "29.02.2024 00:00", "none", 0},
        {"29 February of another year does not exist", "29.02", "", false, Utc(2025, 2, 1), "none", "none", 1},
        {"one digit of day is not the form", "8.11", "12.11", false, Utc(2024, 11, 9), "none", "12.11.2024 00:00", 1},
        {"words are no day", "veterans", "1.1.", false, Utc(2024, 11, 9), "none", "none", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EventCalendarConfig entry;
        entry.startingDate = c.starting;
        entry.endingDate = c.ending;
        entry.endsInNextYear = c.endsInNextYear;
        testing::TestClock clock;
        clock.now = c.now;
        const InfiniteOfferEventSettings settings(entry, clock);
        // The capture is made anew for each row, so the count covers this row's two reads.
        kit::LogCapture log;
        EXPECT_EQ(Text(settings.EventStartingDayMonthYear()), c.start);
        EXPECT_EQ(Text(settings.EventEndingDayMonthYear()), c.end);
        EXPECT_EQ(log.Count(kit::LogLevel::Error), c.errors);
    }
}

// Writes go through one view and are read through a second one over the same entry, which shows
// that the view itself stores nothing.
TEST(InfiniteOfferEventSettings, WritesReachTheEntryItselfAndDaysAreWrittenAsDayAndMonth) {
    EventCalendarConfig entry;
    entry.startingDate = "08.11";
    testing::TestClock clock;
    InfiniteOfferEventSettings first(entry, clock);
    first.SetIsEventActive(true);
    first.SetEventDurationInMinutes(90);
    first.SetEventCooldownInMinutes(30);
    first.SetEventActivationLevel(4);
    first.SetPopupShowDelayInMinutes(15);
    // The year 2031 and the time 22:15 are there to be lost: the entry receives "07.03".
    first.SetEventStartingDayMonthYear(Utc(2031, 3, 7, 22, 15));
    // The minimum date is written like any other date. Clearing a day takes std::nullopt, as the
    // write further down shows.
    first.SetEventEndingDayMonthYear(kit::DateTime::MinValue());
    EXPECT_EQ(entry.startingDate, "07.03") << "no year and no time";
    EXPECT_EQ(entry.endingDate, "01.01") << "the minimum date is the first of January";
    first.SetEventEndingDayMonthYear(std::nullopt);
    EXPECT_EQ(entry.endingDate, "");

    // Made after the writes, so whatever it returns can have come only from the entry.
    const InfiniteOfferEventSettings later(entry, clock);
    EXPECT_TRUE(later.IsEventActive());
    EXPECT_EQ(later.EventDurationInMinutes(), 90);
    EXPECT_EQ(later.EventCooldownInMinutes(), 30);
    EXPECT_EQ(later.EventActivationLevel(), 4);
    EXPECT_EQ(later.PopupShowDelayInMinutes(), 15);
    EXPECT_EQ(Text(later.EventStartingDayMonthYear()), "07.03.2024 00:00") << "read back in the clock's year";
}

// The text helper by itself. It takes two-digit day and month with a four-digit year, and tells an
// empty text from a malformed one.
TEST(MetaTimeUtil, ReadsAndWritesDayMonthYear) {
    kit::LogCapture log;
    EXPECT_EQ(MetaTimeUtil::GetDateFromString("05.01.2025"), kit::DateTime(2025, 1, 5));
    // Here an empty text gives the minimum date and an Info line, unlike GetEventDate, which
    // returns none for an empty day before it reaches this function.
    EXPECT_EQ(MetaTimeUtil::GetDateFromString(""), kit::DateTime::MinValue());
    EXPECT_TRUE(log.Contains(kit::LogLevel::Info,
                             "date string is empty in debugger. Set appropriate dates for events"));
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    // In turn: single digits, another field order, a two-digit year, and a day that April does not
    // have.
    for (const char* text : {"5.1.2025", "2025-01-05", "05.01.25", "31.04.2025"}) {
        SCOPED_TRACE(text);
        // Cleared per text, so that the expected count of 1 belongs to this text alone.
        log.Clear();
        EXPECT_EQ(MetaTimeUtil::GetDateFromString(text), std::nullopt);
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    }
    // The minimum date stands for no date in both directions: it is written as the empty text, and
    // the empty text is read back as it.
    EXPECT_EQ(MetaTimeUtil::GetStringFromDate(kit::DateTime::MinValue()), "");
    EXPECT_EQ(MetaTimeUtil::GetStringFromDate(Utc(2024, 11, 8, 13, 45)), "08.11.2024");
}

// The three entries share one type, so a lookup by type has to choose, and no entry is left for
// the regular type.
TEST(InfiniteOfferEventCoordinator, TheFirstEntryOfATypeWinsAndAMissingTypeIsInactiveAndSaidOnce) {
    std::vector<EventCalendarConfig> calendar(3);
    calendar[0].eventType = InfiniteOffersEventType::veterans_day;
    calendar[0].isEventActive = true;
    calendar[0].durationInMinutes = 60;
    calendar[1].eventType = InfiniteOffersEventType::veterans_day;
    // A duration unlike the first entry's 60, so that a lookup which let a later entry replace the
    // first would show 999.
    calendar[1].durationInMinutes = 999;
    calendar[2].eventType = InfiniteOffersEventType::veterans_day;
    testing::TestClock clock;
    kit::DiContainer container("Meta");
    container.BindInstance<Online::ITimeProvider>(clock);
    container.Bind<InfiniteOfferEventCoordinator>().AsSingle();
    container.Start();
    auto& coordinator = container.Resolve<InfiniteOfferEventCoordinator>();
    // The coordinator hands out views over these very elements, so the vector must stay alive and
    // must not reallocate while they are in use.
    coordinator.Fill(calendar);

    ASSERT_TRUE(coordinator.GetEventSettings(InfiniteOffersEventType::veterans_day));
    EXPECT_EQ(coordinator.GetEventSettings(InfiniteOffersEventType::veterans_day)->EventDurationInMinutes(), 60);
    EXPECT_TRUE(coordinator.IsEventActive(InfiniteOffersEventType::veterans_day));
    // Written through a temporary view; the value outlives it because it lands in calendar[0].
    coordinator.GetEventSettings(InfiniteOffersEventType::veterans_day)->SetEventDurationInMinutes(45);
    EXPECT_EQ(calendar[0].durationInMinutes, 45) << "the calendar's own entry, not a copy";

    kit::LogCapture log;
    EXPECT_FALSE(coordinator.GetEventSettings(InfiniteOffersEventType::regular));
    EXPECT_FALSE(coordinator.IsEventActive(InfiniteOffersEventType::regular));
    EXPECT_FALSE(coordinator.IsEventActive(InfiniteOffersEventType::regular));
    // Three lookups of the missing type, one through GetEventSettings and two through
    // IsEventActive, share a single message.
    EXPECT_EQ(log.CountContaining("regular is not added to the config spreadsheet"), 1u);
}

} // namespace
} // namespace Game::Shop::InfiniteOfferEventSettings_test
