/*
 * Checks how the calendar, the clock and the debug settings together decide which infinite offer
 * is in force and which comes next. Each test builds an InfiniteOfferRig and starts it; where the
 * calendar and clock matter, they are set before Start. Expected log messages are checked as well,
 * since they tell apart cases that give the same answer for different reasons. The debug tests
 * store their values through InfiniteOffersDebugUtils and turn force start on to put them into
 * effect.
 */
#include "game/meta/shop/infiniteoffer/InfiniteOfferConfigProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/PlayerPrefs.h"
#include "game/data/config/sections/offers/EventCalendarConfig.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersDebugUtils.h"
#include "game/meta/shop/infiniteoffer/testing/InfiniteOfferRig.h"
#include "kit/core/Log.h"

namespace Game::Shop::InfiniteOfferConfigProvider_test {
namespace {

using testing::Calendar;
using testing::CalendarEntry;
using testing::Utc;

// Turns a null configuration into "none", so a missing event can be compared as text like a type
// name.
std::string TypeOf(Pellan::PellanKeltaIntegration::Load::IInfiniteOfferConfig* config) {
    return config ? InfiniteOffersDebugUtils::EventTypeName(config->EventType()) : "none";
}

// Shared by the calendars below; it has no days, because the regular offer is chosen as the
// fallback and not by date.
const std::string Regular = CalendarEntry("regular", true, "", "", false, 1440, 720);

// With days 20.12 to 05.01, 24 December 2024 is inside the event, but on 2 January 2025 the first
// day already reads as 20 December 2025, so the event is next rather than current. The unreadable
// "8.11" acts like an absent first day: the range check fails, yet the last day is still ahead and
// nothing says the event has begun, so it comes next.
TEST(InfiniteOfferConfigProvider, ChoosesTheSpecialEventBetweenItsDaysElseTheRegularOffer) {
    const struct {
        const char* name;
        std::vector<std::string> calendar;
        kit::DateTime now;
        const char* current;
        const char* next;
        // A message that must be among those logged; it shows which branch led to the answers.
        const char* said;
    } cases[] = {
        {"the special event is off", {Regular, CalendarEntry("veterans_day", false, "08.11", "12.11")},
         Utc(2024, 11, 9, 10), "regular", "none", "veterans_day is not enabled. Looking for other events"},
        {"between its days", {Regular, CalendarEntry("veterans_day", true, "08.11", "12.11")}, Utc(2024, 11, 9, 10),
         "veterans_day", "none", "veterans_day Special event going on"},
        {"at its first moment", {Regular, CalendarEntry("veterans_day", true, "08.11", "12.11")}, Utc(2024, 11, 8),
         "veterans_day", "none", "Special event veterans_day has already started. Continue..."},
        {"past 00:00 of its last day", {Regular, CalendarEntry("veterans_day", true, "08.11", "12.11")},
         Utc(2024, 11, 12, 0, 1), "regular", "none", "Special event veterans_day has already ended. Continue..."},
        {"still to come", {Regular, CalendarEntry("veterans_day", true, "08.11", "12.11")}, Utc(2024, 11, 1),
         "regular", "veterans_day", "Next special event found: veterans_day, starting on 11/08/2024 00:00:00"},
        {"without a first day it is never in force but comes next",
         {Regular, CalendarEntry("veterans_day", true, "", "12.11")}, Utc(2024, 11, 9), "regular", "veterans_day",
         "veterans_day starting () and finishing (11/12/2024 00:00:00) time is not within the range. Current time "
         "11/09/2024 00:00:00. Looking for other events"},
        {"over the new year, in December", {Regular, CalendarEntry("veterans_day", true, "20.12", "05.01", true)},
         Utc(2024, 12, 24), "veterans_day", "none", "veterans_day Special event going on"},
        {"over the new year, from 1 January the days are next winter's",
         {Regular, CalendarEntry("veterans_day", true, "20.12", "05.01", true)}, Utc(2025, 1, 2), "regular",
         "veterans_day", "Next special event found: veterans_day, starting on 12/20/2025 00:00:00"},
        {"a calendar without the special event", {Regular}, Utc(2024, 11, 9), "regular", "none",
         "veterans_day is not added to the config spreadsheet"},
        {"a day that does not read", {Regular, CalendarEntry("veterans_day", true, "8.11", "12.11")},
         Utc(2024, 11, 9), "regular", "veterans_day", "MetaTimeUtil: \"8.11.2024\" is no date of the form dd.MM.yyyy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig per case also gives a new coordinator, whose once-per-type message about a
        // missing entry can then appear again.
        testing::InfiniteOfferRig rig;
        rig.calendar = Calendar(c.calendar);
        rig.clock.now = c.now;
        // Capturing begins before Start because a message logged once per type may already be
        // spent during start-up.
        kit::LogCapture log;
        ASSERT_TRUE(rig.Start());
        EXPECT_EQ(TypeOf(rig.provider->GetCurrentEventConfig()), c.current);
        EXPECT_EQ(TypeOf(rig.provider->GetNextSpecialEvent()), c.next);
        EXPECT_TRUE(log.Contains(c.said)) << c.said;
        if (std::string(c.current) == "regular") {
            EXPECT_TRUE(log.Contains(
                "There is no special event going on right now. Falling back to regular Infinite offer config"));
        }
        if (std::string(c.next) == "none") {
            EXPECT_TRUE(log.Contains("No upcoming special events found."));
        }
    }
}

TEST(DebugConfigProvider, ForceStartAnswersWithTheDebugTypeAndItsSettingsStayInTheCalendar) {
    testing::InfiniteOfferRig rig;
    rig.calendar = Calendar({Regular, CalendarEntry("veterans_day", false, "08.11", "12.11", false, 1440, 240)});
    rig.clock.now = Utc(2024, 6, 1, 12);
    ASSERT_TRUE(rig.Start());
    InfiniteOffersDebugUtils::SetDebugEventType(InfiniteOffersEventType::veterans_day);
    // The entry starts with 1440 and 240 minutes, so reading 1 and 25 back later shows that the
    // debug values replaced the calendar's; the stored 0 is raised to 1.
    InfiniteOffersDebugUtils::SetDebugDuration(0);
    InfiniteOffersDebugUtils::SetDebugCooldown(25);
    InfiniteOffersDebugUtils::SetStartDate("01.03.2024");
    InfiniteOffersDebugUtils::SetEndDate("");
    InfiniteOffersDebugUtils::SetPopupShowDelay(7);
    engine::PlayerPrefs::SetInt(InfiniteOffersDebugUtils::MinLevelKey, 9);
    // With force start off the stored debug values have no effect, and the inactive entry leaves
    // the regular offer.
    EXPECT_EQ(TypeOf(rig.Current()), "regular") << "force start is off";

    InfiniteOffersDebugUtils::SetForceStart(1);
    ASSERT_TRUE(InfiniteOffersDebugUtils::IsDebugEnabled());
    kit::LogCapture log;
    EXPECT_EQ(TypeOf(rig.Current()), "veterans_day") << "whatever the calendar says";
    EXPECT_TRUE(log.Contains("Debug config is enabled with Event type: veterans_day"));
    // The calendar's own search would skip this entry as inactive, so the answer comes from the
    // debug side.
    EXPECT_EQ(TypeOf(rig.provider->GetNextSpecialEvent()), "veterans_day");
    std::optional<InfiniteOfferEventSettings> veterans =
        rig.coordinator->GetEventSettings(InfiniteOffersEventType::veterans_day);
    ASSERT_TRUE(veterans);
    EXPECT_FALSE(veterans->IsEventActive()) << "the active flag is the calendar's";
    EXPECT_EQ(veterans->EventDurationInMinutes(), 1) << "read as at least one minute";
    EXPECT_EQ(veterans->EventCooldownInMinutes(), 25);
    EXPECT_EQ(veterans->EventActivationLevel(), 9);
    EXPECT_EQ(veterans->PopupShowDelayInMinutes(), 7);
    EXPECT_EQ(veterans->EventStartingDayMonthYear(), Utc(2024, 3, 1));
    EXPECT_EQ(veterans->EventEndingDayMonthYear(), Utc(2024, 1, 1)) << "an empty date is kept as 01.01";

    // The entry keeps the debug values once force start is off again.
    InfiniteOffersDebugUtils::SetForceStart(0);
    // Made active so that the dates alone decide. The entry now runs from 1 March to 1 January
    // 2024, so on 9 November its last day is past: it is neither in force nor next.
    veterans->SetIsEventActive(true);
    rig.clock.now = Utc(2024, 11, 9);
    EXPECT_EQ(TypeOf(rig.Current()), "regular") << "08.11 to 12.11 is gone until the game restarts";
    EXPECT_EQ(TypeOf(rig.provider->GetNextSpecialEvent()), "none");
    EXPECT_EQ(veterans->EventDurationInMinutes(), 1);
}

TEST(DebugConfigProvider, ARegularDebugRunKeepsItsLengthWhenTheNextSpecialEventHasBegun) {
    testing::InfiniteOfferRig rig;
    rig.calendar = Calendar({Regular, CalendarEntry("veterans_day", true, "08.11", "12.11", false, 1440, 240)});
    rig.clock.now = Utc(2024, 11, 9, 6);
    // The debug values are set before Start, because Start already begins the run whose length is
    // checked below.
    InfiniteOffersDebugUtils::SetForceStart(1);
    InfiniteOffersDebugUtils::SetDebugDuration(45);
    InfiniteOffersDebugUtils::SetDebugCooldown(10);
    kit::LogCapture log;
    ASSERT_TRUE(rig.Start());
    EXPECT_EQ(rig.offer.CurrentEventType(), InfiniteOffersEventType::regular) << "the debug type, not the calendar's";
    EXPECT_TRUE(log.Contains("Earliest next event is veterans_day is in the past  11/08/2024 00:00:00"));
    // The run starts at 06:00 and stops at 06:45. The next special event's start, 8 November, is
    // already past and so does not change the run's length.
    EXPECT_EQ(rig.Run().StoppingTime, rig.clock.now.AddMinutes(45));
    EXPECT_EQ(rig.Run().CooldownInMinutes, 10);
}

TEST(InfiniteOffersDebugUtils, MinutesReadAsAtLeastOneAndTypesAreFoundByNameInAnyCase) {
    testing::InfiniteOfferRig rig;
    ASSERT_TRUE(rig.Start());
    EXPECT_EQ(InfiniteOffersDebugUtils::GetDebugDuration(), 1) << "absent";
    EXPECT_EQ(InfiniteOffersDebugUtils::GetDebugCooldown(), 1) << "absent";
    EXPECT_EQ(InfiniteOffersDebugUtils::GetStartDate(), "");
    EXPECT_EQ(InfiniteOffersDebugUtils::GetEndDate(), "");
    EXPECT_EQ(InfiniteOffersDebugUtils::GetPopupShowDelay(), 0);
    EXPECT_EQ(InfiniteOffersDebugUtils::GetEventActivationLevel(), 0);
    EXPECT_FALSE(InfiniteOffersDebugUtils::IsDebugEnabled());
    // Reading clamps but storing does not: 0 and -5 read as 1 while the preference keeps the raw
    // number; 1 and 7 come back as they are.
    for (const int stored : {0, -5, 1, 7}) {
        SCOPED_TRACE(stored);
        InfiniteOffersDebugUtils::SetDebugDuration(stored);
        InfiniteOffersDebugUtils::SetDebugCooldown(stored);
        EXPECT_EQ(InfiniteOffersDebugUtils::GetDebugDuration(), std::max(1, stored));
        EXPECT_EQ(InfiniteOffersDebugUtils::GetDebugCooldown(), std::max(1, stored));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("InfOfferDuration"), stored);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("InfOfferCooldown"), stored);
    }
    InfiniteOffersDebugUtils::SetForceStart(2);
    EXPECT_FALSE(InfiniteOffersDebugUtils::IsDebugEnabled()) << "only 1 is on";

    EXPECT_EQ(InfiniteOffersDebugUtils::GetEventTypeFromStringId("Veterans_Day"), InfiniteOffersEventType::veterans_day);
    EXPECT_EQ(InfiniteOffersDebugUtils::GetEventTypeFromStringId("REGULAR"), InfiniteOffersEventType::regular);
    kit::LogCapture log;
    // An unknown name is no failure for the caller: it gets the regular type, and the error in the
    // log tells that the name was not found.
    EXPECT_EQ(InfiniteOffersDebugUtils::GetEventTypeFromStringId("halloween"), InfiniteOffersEventType::regular);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "halloween is not added to InfiniteOffersEventType. Please add it "
                                                   "to enum and create screens. Falling back to regular"));
}

} // namespace
} // namespace Game::Shop::InfiniteOfferConfigProvider_test
