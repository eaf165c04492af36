/*
 * Drives the manager through a rig with a hand-moved clock, a calendar built per test and, by
 * default, spies in place of the controllers. A test sets the calendar and clock first, then calls
 * Start, which includes the first check; later checks come from VisitMenu, which opens the left
 * panel. Moving the clock alone changes no run, so a test that expects a new status has to visit
 * after it. Results are read from the scheduler's record, the player's offer data and the spies'
 * calls.
 */
#include "game/meta/shop/infiniteoffer/InfiniteOfferManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/config/sections/progression/UnlockProgress.h"
#include "game/data/config/sections/testing/ProgressStandIn.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersDebugUtils.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersSignals.h"
#include "game/meta/shop/infiniteoffer/testing/InfiniteOfferRig.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalBus.h"

namespace Game::Shop::InfiniteOfferManager_test {
namespace {

using Core::EventStatus;
using testing::Calendar;
using testing::CalendarEntry;
using testing::Utc;

using Calls = std::vector<std::string>;

// Measured between the recorded start and stop, so it shows the length after any cut, not the
// calendar's duration.
double RunMinutes(const Core::EventInfo& run) { return (run.StoppingTime - run.StartingTime).TotalMinutes(); }

// A regular offer of 60 minutes and 30 of cooldown; the special event is off.
std::string RegularHour() {
    return Calendar({CalendarEntry("regular", true, "", "", false, 60, 30),
                     CalendarEntry("veterans_day", false, "08.11", "12.11")});
}

// On the run's own time line: start at 0, still live at 59, ended at 60, cooling down at 89.5,
// next run at 90.
TEST(InfiniteOfferManager, WalksARunFromAFreshSaveThroughItsEndAndCooldownToTheNextRun) {
    testing::InfiniteOfferRig rig;
    rig.calendar = RegularHour();
    // The clock stands still during Start, so the run's recorded start can be compared with this
    // moment exactly.
    const kit::DateTime start = rig.clock.now;
    kit::LogCapture log;
    ASSERT_TRUE(rig.Start());
    // The first check, at start: the record is made and a run starts at once.
    EXPECT_TRUE(log.Contains("Cool down is over. Starting a new Event"));
    EXPECT_EQ(rig.offer.CurrentCard(), 1);
    EXPECT_TRUE(rig.offer.PlayIntroAnimation());
    EXPECT_EQ(rig.offer.CurrentEventType(), InfiniteOffersEventType::regular);
    EXPECT_TRUE(rig.Run().IsOngoing);
    EXPECT_EQ(rig.Run().StartingTime, start);
    EXPECT_EQ(rig.Run().StoppingTime, start.AddMinutes(60));
    EXPECT_EQ(rig.widget.calls, (Calls{"config regular", "widget NewEventStarted"}));
    EXPECT_EQ(rig.widget.lastEventId, testing::InfiniteOfferRig::EventId);
    EXPECT_EQ(rig.screen.configs, std::vector<InfiniteOffersEventType>{InfiniteOffersEventType::regular});
    EXPECT_EQ(rig.popup.tries, 1);

    // The player takes two cards and sees the intro.
    rig.offer.SetCurrentCard(3);
    // Card 3 and a played intro differ from what a new run sets, so the reset at the fourth visit
    // can be seen.
    rig.offer.SetPlayIntroAnimation(false);
    const struct {
        // Minutes added since the visit before, not since the start: 59, then 60, 89.5 and 90 in
        // total.
        double minutes;
        const char* status;
        bool ongoing;
        int card;
        // A running total that begins at 1 from the check at start. Live and newly started runs
        // add one; ended and cooling ones add none.
        int popupTries;
        double minutesLeft;
    } visits[] = {
        {59, "widget Ongoing", true, 3, 2, 0.0},
        {1, "widget Ended", false, 3, 2, 0.0},
        {29.5, "widget OnCooldownPeriod", false, 3, 2, 0.5},
        {0.5, "widget NewEventStarted", true, 1, 3, 0.0},
    };
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.status);
        rig.Minutes(visit.minutes);
        // Emptied before the visit so that the comparison also proves that nothing else was called
        // and that the configuration came first.
        rig.widget.calls.clear();
        rig.VisitMenu();
        EXPECT_EQ(rig.widget.calls, (Calls{"config regular", visit.status}));
        EXPECT_EQ(rig.Run().IsOngoing, visit.ongoing);
        EXPECT_EQ(rig.offer.CurrentCard(), visit.card);
        EXPECT_EQ(rig.popup.tries, visit.popupTries);
        EXPECT_DOUBLE_EQ(rig.widget.lastMinutesLeft, visit.minutesLeft);
    }
    EXPECT_TRUE(rig.offer.PlayIntroAnimation()) << "the new run plays the intro again";
    // Counted from the visit that started it: 90 minutes after the first start, so the end falls
    // at 150.
    EXPECT_EQ(rig.Run().StoppingTime, rig.clock.now.AddMinutes(60));
    EXPECT_EQ(rig.Run().StoppingTime - rig.Run().StartingTime, kit::TimeSpan::FromMinutes(60));
}

TEST(InfiniteOfferManager, TheLastCardOrTheCountdownEndsTheRunAtOnce) {
    // Each signal gets a rig of its own, because the first one would leave the run already
    // stopped.
    for (const bool lastCard : {true, false}) {
        SCOPED_TRACE(lastCard ? "last card" : "countdown");
        testing::InfiniteOfferRig rig;
        rig.calendar = RegularHour();
        ASSERT_TRUE(rig.Start());
        // Ten minutes in, well short of the planned end at 60, so an ended run can only be the
        // signal's doing.
        rig.Minutes(10);
        rig.widget.calls.clear();
        kit::LogCapture log;
        auto& bus = rig.meta->Resolve<kit::SignalBus>();
        if (lastCard) {
            bus.Fire(InfiniteOffersSignals::LastItemPurchasedSignal{});
            EXPECT_TRUE(log.Contains("Last item is purchased. Stopping event"));
        } else {
            bus.Fire(InfiniteOffersSignals::CountdownFinishedSignal{});
            EXPECT_TRUE(log.Contains("Countdown Finished. Stopping event"));
        }
        // The signal hides the widget directly, without a check or a new configuration.
        EXPECT_EQ(rig.widget.calls, Calls{"hide"});
        EXPECT_FALSE(rig.Run().IsOngoing);
        EXPECT_EQ(rig.Run().StoppingTime, rig.clock.now) << "the cooldown counts from now";
        // The run stopped at minute 10, so the cooldown of 30 lasts until 40. This visit is at 39
        // and the next at exactly 40, which already counts as over.
        rig.Minutes(29);
        rig.VisitMenu();
        EXPECT_EQ(rig.widget.calls.back(), "widget OnCooldownPeriod");
        rig.Minutes(1);
        rig.VisitMenu();
        EXPECT_EQ(rig.widget.calls.back(), "widget NewEventStarted");
    }
}

// Each row puts the clock at one moment and looks at the run that the check at start creates. The
// log line is matched too, since it tells which path chose the length; several rows end with the
// plain duration for different reasons.
TEST(InfiniteOfferManager, RunLengthsEndBeforeTheNextSpecialEventAndWithTheSpecialEvent) {
    const struct {
        const char* name;
        std::vector<std::string> calendar;
        kit::DateTime now;
        InfiniteOffersEventType type;
        // The expected length in whole minutes: with 30.5 left the run gets 30, with 89.5 it gets
        // 89.
        double minutes;
        const char* said;
    } cases[] = {
        {"a regular run before a special event that starts in 90 minutes",
         {CalendarEntry("regular", true, "", "", false, 1440, 720),
          CalendarEntry("veterans_day", true, "08.11", "12.11", false, 1440, 240)},
         Utc(2024, 11, 7, 22, 30), InfiniteOffersEventType::regular, 90,
         "Taking minimum between duration 1440 and next special event's starting duration 90"},
        {"a regular run with no special event to come",
         {CalendarEntry("regular", true, "", "", false, 1440, 720),
          CalendarEntry("veterans_day", true, "08.11", "12.11", false, 1440, 240)},
         Utc(2024, 11, 13), InfiniteOffersEventType::regular, 1440, "No upcoming special events found."},
        {"a regular run before a special event without a first day",
         {CalendarEntry("regular", true, "", "", false, 1440, 720),
          CalendarEntry("veterans_day", true, "", "12.11", false, 1440, 240)},
         Utc(2024, 11, 9), InfiniteOffersEventType::regular, 1440,
         "Next special event veterans_day has no starting date. Keeping the duration 1440"},
        {"a special run 30.5 minutes before its end",
         {CalendarEntry("regular", true, "", "", false, 1440, 720),
          CalendarEntry("veterans_day", true, "08.11", "12.11", false, 60, 240)},
         Utc(2024, 11, 11, 23, 29, 30), InfiniteOffersEventType::veterans_day, 30,
         "Config duration 60. Time Left is 30.5. Taking the minimum"},
        {"a special run 89.5 minutes before its end",
         {CalendarEntry("regular", true, "", "", false, 1440, 720),
          CalendarEntry("veterans_day", true, "08.11", "12.11", false, 90, 240)},
         Utc(2024, 11, 11, 22, 30, 30), InfiniteOffersEventType::veterans_day, 89,
         "Config duration 90. Time Left is 89.5. Taking the minimum"},
        {"a special run far from its end",
         {CalendarEntry("regular", true, "", "", false, 1440, 720),
          CalendarEntry("veterans_day", true, "08.11", "12.11", false, 90, 240)},
         Utc(2024, 11, 9), InfiniteOffersEventType::veterans_day, 90,
         "Config duration 90. Time Left is 4320. Taking the minimum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::InfiniteOfferRig rig;
        rig.calendar = Calendar(c.calendar);
        rig.clock.now = c.now;
        kit::LogCapture log;
        // The check within Start picks the type by itself; the row's type only confirms which one
        // was in force at that date.
        ASSERT_TRUE(rig.Start());
        EXPECT_EQ(rig.offer.CurrentEventType(), c.type);
        ASSERT_TRUE(rig.Run().IsOngoing);
        EXPECT_DOUBLE_EQ(RunMinutes(rig.Run()), c.minutes);
        EXPECT_TRUE(log.Contains(c.said)) << c.said;
    }
}

// Follows one save through regular, special and regular again, with the special event running from
// 8 November to 00:00 on 12 November.
TEST(InfiniteOfferManager, ATypeChangeStopsTheRunAndStartsTheNewTypeOnTheSameCheck) {
    testing::InfiniteOfferRig rig;
    rig.calendar = Calendar({CalendarEntry("regular", true, "", "", false, 1440, 720),
                             CalendarEntry("veterans_day", true, "08.11", "12.11", false, 1440, 240)});
    // One hour before the special event, so the regular duration of 1440 is cut to 60.
    rig.clock.now = Utc(2024, 11, 7, 23);
    ASSERT_TRUE(rig.Start());
    EXPECT_DOUBLE_EQ(RunMinutes(rig.Run()), 60) << "the regular run ends when the special event begins";

    // The player takes the last card before midnight: the regular offer cools down for 12 hours.
    rig.Minutes(30);
    // Stops the run at 23:30 on 7 November. Its cooldown of 720 minutes would last until 11:30 on
    // the 8th, long after the next visit.
    rig.meta->Resolve<kit::SignalBus>().Fire(InfiniteOffersSignals::LastItemPurchasedSignal{});
    rig.offer.SetCurrentCard(6);
    rig.offer.SetPlayIntroAnimation(false);
    // Brings the clock to 00:00 on 8 November, the first moment at which the special type is in
    // force.
    rig.Minutes(30);
    rig.widget.calls.clear();
    rig.screen.configs.clear();
    kit::LogCapture log;
    rig.VisitMenu();
    EXPECT_TRUE(log.Contains("Current event regular. New event type veterans_day"));
    EXPECT_TRUE(log.Contains("Stopping Current Event regular Immediately.Also cancelling cooldown"));
    // A new run at this visit proves that the regular cooldown was dropped; had it been kept, the
    // status would be OnCooldownPeriod.
    EXPECT_EQ(rig.widget.calls, (Calls{"config veterans_day", "widget NewEventStarted"}));
    EXPECT_EQ(rig.screen.configs, std::vector<InfiniteOffersEventType>{InfiniteOffersEventType::veterans_day});
    EXPECT_EQ(rig.offer.CurrentEventType(), InfiniteOffersEventType::veterans_day);
    EXPECT_EQ(rig.offer.CurrentCard(), 1);
    EXPECT_TRUE(rig.offer.PlayIntroAnimation());
    EXPECT_EQ(rig.Run().StartingTime, Utc(2024, 11, 8));
    // Four days, or 5760 minutes, remain before the event's end, so the duration of 1440 stands
    // uncut.
    EXPECT_DOUBLE_EQ(RunMinutes(rig.Run()), 1440);

    // Half-way through a later special run the event ends: the regular offer takes over at once.
    rig.clock.now = Utc(2024, 11, 11, 12);
    rig.VisitMenu();
    // The run begun on the 8th was over long ago, but no check had noticed. The first visit
    // reports it as ended; a new run takes a further visit after the cooldown.
    EXPECT_EQ(rig.widget.calls.back(), "widget Ended");
    rig.Minutes(240);
    rig.VisitMenu();
    EXPECT_EQ(rig.widget.calls.back(), "widget NewEventStarted");
    // The clock is now at 16:00 on 11 November, which leaves 480 minutes to midnight, less than
    // the duration of 1440.
    EXPECT_DOUBLE_EQ(RunMinutes(rig.Run()), 480) << "the special run ends at 00:00 of the last day";
    // Past 00:00 of the last day, so the regular type is in force again although the calendar
    // still names 12 November.
    rig.clock.now = Utc(2024, 11, 12, 6);
    rig.widget.calls.clear();
    rig.VisitMenu();
    EXPECT_EQ(rig.widget.calls, (Calls{"config regular", "widget NewEventStarted"}));
    EXPECT_EQ(rig.offer.CurrentEventType(), InfiniteOffersEventType::regular);
    // This year's special event has already begun and ended, so there is nothing ahead to cut the
    // regular run.
    EXPECT_DOUBLE_EQ(RunMinutes(rig.Run()), 1440);
}

// Three ways to be turned away: by the calendar's switch, by a missing entry and by the unlock
// level. The result must be the same for all, with no run, no widget call and no popup.
TEST(InfiniteOfferManager, AnEventTypeThatMayNotRunLeavesTheRunAndTheWidgetAlone) {
    const struct {
        const char* name;
        std::vector<std::string> calendar;
        std::string features;
        const char* said;
    } cases[] = {
        {"switched off in the calendar",
         {CalendarEntry("regular", false), CalendarEntry("veterans_day", false, "08.11", "12.11")}, "",
         "Feature is not enabled. Returning"},
        {"missing from the calendar", {CalendarEntry("veterans_day", false, "08.11", "12.11")}, "",
         "regular is not added to the config spreadsheet"},
        {"still locked",
         {CalendarEntry("regular", true), CalendarEntry("veterans_day", false, "08.11", "12.11")},
         R"({"feature_type": "Meta", "feature_value": "InfiniteOffer_regular",
             "unlock_configs": [{"unlock_type": "Level", "unlock_level": 10}]})",
         "Feature is not Unlocked yet. Check features unlock config for details"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pellan::PellanKeltaIntegration::Load::testing::ProgressStandIn progress;
        // One level below the 10 that the locked row asks for.
        progress.Level = 9;
        // Held in a local so that the installed progress stays in place for the whole row and is
        // released at its end.
        kit::Disposable installed = Pellan::PellanKeltaIntegration::Load::UnlockProgress::Install(progress);
        testing::InfiniteOfferRig rig;
        rig.calendar = Calendar(c.calendar);
        rig.features = R"({"FeatureUnlockConfigs": [)" + c.features + "]}";
        kit::LogCapture log;
        rig.Start();
        // Time passes and the menu opens once more, which makes two checks in all.
        rig.Minutes(120);
        rig.VisitMenu();
        // Two checks give two messages, except for the missing entry, which the coordinator
        // reports once: 2, 1 and 2 for the three rows.
        EXPECT_EQ(log.CountContaining(c.said), 1u + (std::string(c.name) == "missing from the calendar" ? 0u : 1u))
            << "at start and at the visit; a missing entry is said once";
        EXPECT_TRUE(rig.events.TimedEventEventsInfo.empty()) << "no run was asked for";
        EXPECT_TRUE(rig.widget.calls.empty());
        EXPECT_EQ(rig.popup.tries, 0);
        // Card 0 is the untouched save; a started run would have set it to 1.
        EXPECT_EQ(rig.offer.CurrentCard(), 0);
    }
}

TEST(InfiniteOffersInstaller, BindsTheOfferWithItsControllersAndChecksAtEveryOpeningOfTheLeftPanel) {
    testing::InfiniteOfferRig rig;
    // Set before Start so that the real controllers are bound; the other tests in this file look
    // at spies.
    rig.useSpies = false;
    rig.calendar = RegularHour();
    kit::LogCapture log;
    ASSERT_TRUE(rig.Start());
    EXPECT_EQ(rig.offer.CurrentCard(), 1);
    // One minute past the end of the 60-minute run. The record still says it is live until the
    // visit below.
    rig.Minutes(61);
    rig.VisitMenu();
    EXPECT_FALSE(rig.Run().IsOngoing) << "the visit ended the run";
    rig.Minutes(30);
    rig.VisitMenu();
    EXPECT_TRUE(rig.Run().IsOngoing) << "the next visit started the next one";
    // The manager's own line for a new run ends in "Starting a new Event", so this one shows that
    // another of the bound classes took part.
    EXPECT_TRUE(log.Contains("Cool down is over. Showing widget again"));
    EXPECT_EQ(log.CountContaining("is a stand-in: the menu shows no infinite offer widget"), 0u);
    // The whole sequence must run without a single error, which also covers the binding of the
    // real controllers.
    for (const kit::LogEntry& entry : log.Entries()) {
        EXPECT_NE(entry.level, kit::LogLevel::Error) << entry.message;
    }

    // The meta scene goes: the panel's openings are no longer heard, so
    // nothing ends the run that is past its end.
    const kit::DateTime end = rig.Run().StoppingTime;
    // Destroys the container with the manager in it. The player's data and the scheduler's record
    // belong to the rig and can still be read.
    rig.meta.reset();
    // Well past the 60-minute run's end, so a surviving subscription would have ended it at this
    // visit.
    rig.Minutes(90);
    rig.VisitMenu();
    EXPECT_TRUE(rig.Run().IsOngoing);
    EXPECT_EQ(rig.Run().StoppingTime, end);
}

// The debug tools act on the same offer data and run record as the manager, and the reset takes
// effect at the next check.
TEST(InfiniteOffersDebugUtils, ResetEventClearsTheRunSoThatTheNextCheckStartsOneAtCardOne) {
    testing::InfiniteOfferRig rig;
    rig.calendar = RegularHour();
    ASSERT_TRUE(rig.Start());
    InfiniteOffersDebugUtils::SetCardNumber(4);
    EXPECT_EQ(InfiniteOffersDebugUtils::GetCardNumber(), 4);
    EXPECT_EQ(rig.offer.CurrentCard(), 4);
    // Set before the reset, which is what carries the 5 into the run's record.
    InfiniteOffersDebugUtils::SetDebugDuration(5);
    kit::LogCapture log;
    InfiniteOffersDebugUtils::ResetEvent();
    EXPECT_TRUE(log.Contains("Resetting the evening. Click on other menu buttons and come back to main menu"));
    EXPECT_FALSE(rig.Run().IsOngoing);
    // A stop at the minimum date lies so far back that a cooldown counted from it is over, which
    // is why the next visit starts a run without waiting.
    EXPECT_EQ(rig.Run().StoppingTime, kit::DateTime::MinValue());
    EXPECT_EQ(rig.Run().DurationInMinutes, 5);
    EXPECT_EQ(rig.offer.CurrentCard(), 1);
    rig.widget.calls.clear();
    rig.VisitMenu();
    EXPECT_EQ(rig.widget.calls.back(), "widget NewEventStarted") << "no cooldown to wait for";
}

} // namespace
} // namespace Game::Shop::InfiniteOfferManager_test
