/*
 * Tests the countdown texts on their own first, then CountdownView and TimerCooldown as components
 * on a running engine. Countdown tests mostly inject a clock that moves only when told to, so the
 * time left is exact and hours can pass without ticking through them. The rig moves that clock and
 * the engine together, because the view reads the time from the clock but waits for its ticks on
 * the engine. The provider test leaves the injection out, to see where the view finds its clock by
 * itself.
 */
#include "game/menus/common/CountdownView.h"

#include <gtest/gtest.h>

#include <string>

#include "backends/publisher/LocalLocalizationTable.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/menus/common/HoursMinutesSecondsProvider.h"
#include "game/menus/common/TimerCooldown.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Menus::CountdownView_test {
namespace {

using kit::TimeSpan;

// Parts may be negative for a time already past: -5 seconds gives five seconds ago.
TimeSpan Span(int days, int hours, int minutes, int seconds, int milliseconds = 0) {
    // The 24.0 makes the whole sum a double, so long spans cannot overflow an int of milliseconds.
    return TimeSpan::FromMilliseconds(((((days * 24.0 + hours) * 60.0 + minutes) * 60.0) + seconds) * 1000.0 +
                                      milliseconds);
}

// A clock that stands still until a test changes now.
class TestClock final : public Online::ITimeProvider {
public:
    kit::DateTime UtcNow() const override { return now; }
    kit::DateTime now = kit::DateTime(2024, 6, 1, 12, 0, 0, kit::DateTimeKind::Utc);
};

// The day texts as the localisation gives them, for the running engine.
struct Texts {
    backends::LocalLocalizationTable table;
    Texts() {
        table.AddLanguage("EN", R"({"countdown_remaining_days": "{0}d"})", "test");
        Core::LocaHelper::UseTable(&table);
    }
    // Takes the table away before it is destroyed, so the helper is not left pointing at it.
    ~Texts() { Core::LocaHelper::UseTable(nullptr); }
};

TEST(CountdownView, RemainingTextShowsDaysOverADayElseTheClock) {
    // Declared before the texts and so destroyed after them: the table is unset while the engine
    // still exists.
    engine::Engine engine;
    Texts texts;
    struct Case {
        const char* name;
        TimeSpan remaining;
        const char* text;
    };
    // The first two rows together rule out plain rounding: 2.5 goes down to 2 while 3.5 goes up to
    // 4. The day form needs strictly more than one day, so a single millisecond decides between
    // "1d" and "24:00:00".
    const Case cases[] = {
        {"2 days 12 hours: halves to the even neighbour", Span(2, 12, 0, 0), "2d"},
        {"3 days 12 hours: halves to the even neighbour", Span(3, 12, 0, 0), "4d"},
        {"1 day 12 hours", Span(1, 12, 0, 0), "2d"},
        {"1 day 1 hour", Span(1, 1, 0, 0), "1d"},
        {"1 day and a millisecond", Span(1, 0, 0, 0, 1), "1d"},
        {"exactly one day counts its hours past the day", Span(1, 0, 0, 0), "24:00:00"},
        {"5 hours 3 minutes 9 seconds", Span(0, 5, 3, 9), "05:03:09"},
        {"under a second", Span(0, 0, 0, 0, 400), "00:00:00"},
        {"nothing left", Span(0, 0, 0, 0), "00:00:00"},
        {"past", Span(0, 0, 0, -5), "00:00:00"},
        {"long past", Span(-3, 0, 0, 0), "00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountdownView::RemainingText(c.remaining), c.text) << c.name;
    }
}

TEST(CountdownView, HoursMinutesSecondsCountHoursPastADayAndCooldownsShowTwoDecimals) {
    const HoursMinutesSecondsProvider provider;
    EXPECT_EQ(provider.GetTimeRemained(Span(1, 2, 0, 0)), "26:00:00");
    // Two days and one hour make 49 hours; the days are folded into the hours and not dropped.
    EXPECT_EQ(provider.GetTimeRemained(Span(2, 1, 5, 3)), "49:05:03");
    EXPECT_EQ(provider.GetTimeRemained(Span(5, 0, 0, 0)), "120:00:00");
    EXPECT_EQ(provider.GetTimeRemained(Span(0, 0, 0, 0)), "00:00:00");
    EXPECT_EQ(provider.GetTimeRemained(Span(0, 0, 0, -1)), "00:00:00");
    // Less than a second past must also read zero, with no minus sign.
    EXPECT_EQ(provider.GetTimeRemained(Span(0, 0, 0, 0, -1)), "00:00:00");

    EXPECT_EQ(TimerCooldown::SecondsText(TimeSpan::FromMilliseconds(3470)), "3.47");
    // The hundredths keep their leading zero, so 50 ms is not shown as "0.5".
    EXPECT_EQ(TimerCooldown::SecondsText(TimeSpan::FromMilliseconds(50)), "0.05");
    EXPECT_EQ(TimerCooldown::SecondsText(TimeSpan::FromSeconds(12)), "12.00");
}

// A countdown label on a running engine whose frames move the test's clock.
struct CountdownRig {
    // Members are built in this order: the engine has to run before the canvas and label are made,
    // and the label before the view is added to it.
    engine::Engine engine;
    Texts texts;
    TestClock clock;
    engine::Text* label = engine::UiFactory::CreateText("Countdown", engine::UiFactory::CreateCanvas("Canvas")->transform(), "");
    CountdownView* view = label->gameObject()->AddComponent<CountdownView>();
    int expired = 0;

    // Injected before any countdown starts, so the view never searches the project for a clock.
    CountdownRig() { view->UseTimeProvider(clock); }
    void Step(float seconds, float dt = 0.05f) {
        // The small tolerance stops rounding from adding a tick: 0.25 s in steps of 0.05 is five
        // ticks.
        for (float passed = 0.0f; passed < seconds - 1e-4f; passed += dt) {
            // The clock moves before the engine ticks, so a refresh in this tick sees the new
            // time.
            clock.now = clock.now.AddSeconds(dt);
            engine.Tick(dt);
        }
    }
    std::function<void()> Counter() {
        return [this] { ++expired; };
    }
    const std::string& Text() const { return label->text(); }
};

TEST(CountdownView, TheClockRefreshesEveryTickAndTheCallbackComesOnceAtTheEnd) {
    CountdownRig rig;
    rig.label->gameObject()->SetActive(false);
    rig.view->StartCountdown(Span(0, 5, 3, 9), rig.Counter());
    EXPECT_TRUE(rig.label->gameObject()->activeSelf()) << "starting shows the label";
    EXPECT_EQ(rig.Text(), "05:03:09");
    // Shorter than the 0.3 s between refreshes, so the first one has not come yet.
    rig.Step(0.25f);
    EXPECT_EQ(rig.Text(), "05:03:09") << "not refreshed before the first tick";
    // 1.5 s have now gone by, leaving about 7.5 s of the last minute; the fraction is dropped.
    rig.Step(1.25f);
    EXPECT_EQ(rig.Text(), "05:03:07");

    // Starts over while the first countdown is still ticking. Both share the counter, so a
    // leftover routine or callback would show in it.
    rig.view->StartCountdown(Span(0, 0, 0, 1), rig.Counter());
    EXPECT_EQ(rig.Text(), "00:00:01");
    // At 0.9 s a tenth of a second is left, so no refresh so far can have expired.
    rig.Step(0.9f);
    EXPECT_EQ(rig.expired, 0);
    // The expiry is noticed at a refresh and not at the exact second: the first one past 1 s comes
    // at about 1.2 s, within these 1.3 s.
    rig.Step(0.4f);
    EXPECT_EQ(rig.Text(), "00:00:00");
    EXPECT_EQ(rig.expired, 1) << "only the newer countdown's callback, once";
    EXPECT_FALSE(rig.view->ExpireTime());
    rig.Step(2.0f);
    EXPECT_EQ(rig.expired, 1);
}

TEST(CountdownView, AnExpiryAlreadyPastShowsZeroThenCallsBackAfterATick) {
    CountdownRig rig;
    rig.view->StartCountdown(rig.clock.Now().AddSeconds(-30), rig.Counter());
    EXPECT_EQ(rig.Text(), "00:00:00");
    // Even a past expiry does not call back from inside StartCountdown; the routine waits one tick
    // first.
    EXPECT_EQ(rig.expired, 0);
    EXPECT_TRUE(rig.view->ExpireTime());
    // Just over the 0.3 s tick, enough for exactly one refresh.
    rig.Step(0.35f);
    EXPECT_EQ(rig.expired, 1);
    EXPECT_FALSE(rig.view->ExpireTime());
}

TEST(CountdownView, TheDayCountFollowsTheCountdownDownToTheClock) {
    CountdownRig rig;
    rig.view->StartCountdown(Span(2, 0, 0, 10), rig.Counter());
    EXPECT_EQ(rig.Text(), "2d");
    // Jumps the clock alone, so the label stays as it is until the next refresh in the step below.
    rig.clock.now = rig.clock.now.AddHours(14);
    rig.Step(0.35f);
    EXPECT_EQ(rig.Text(), "1d") << "1 day 10 hours left";
    rig.clock.now = rig.clock.now.AddHours(10);
    rig.Step(0.35f);
    EXPECT_EQ(rig.Text(), "1d") << "1 day and 9.3 seconds left";
    // From 9.3 s above one day this goes 1.2 s below it, and the step takes up to 0.35 s more,
    // which gives 23:59:58 and a fraction.
    rig.clock.now = rig.clock.now.AddSeconds(10.5);
    rig.Step(0.35f);
    EXPECT_EQ(rig.Text(), "23:59:58");
    EXPECT_EQ(rig.expired, 0);
}

TEST(CountdownView, AViewSwitchedOffAndOnGoesOnCountingWithoutItsCallback) {
    CountdownRig rig;
    rig.view->StartCountdown(Span(0, 0, 0, 2), rig.Counter());
    // Disabling stops the routine but keeps the stored expiry, which enabling uses to start again.
    rig.label->gameObject()->SetActive(false);
    // The clock still moves on, so a second of the countdown passes while the view is off.
    rig.Step(1.0f);
    EXPECT_EQ(rig.Text(), "00:00:02") << "nothing ticks while off";
    rig.label->gameObject()->SetActive(true);
    EXPECT_EQ(rig.Text(), "00:00:01") << "written again at once";
    rig.Step(1.5f);
    EXPECT_EQ(rig.Text(), "00:00:00");
    EXPECT_FALSE(rig.view->ExpireTime());
    // The restart on enabling passes no callback, so the countdown ends without calling the first
    // one.
    EXPECT_EQ(rig.expired, 0);
}

TEST(CountdownView, ShowTimeWritesOnceAndStartsNothing) {
    CountdownRig rig;
    // 30 hours are 1.25 days, which rounds to one.
    rig.view->ShowTime(Span(0, 30, 0, 0));
    EXPECT_EQ(rig.Text(), "1d");
    rig.view->ShowTime(Span(0, 0, 0, 42));
    // Long enough for several refreshes, had a routine been started.
    rig.Step(1.0f);
    EXPECT_EQ(rig.Text(), "00:00:42");
    EXPECT_FALSE(rig.view->ExpireTime());
}

TEST(CountdownView, TheClockIsTheProjectsElseTheDeviceClockWithOneError) {
    engine::Engine engine;
    Texts texts;
    TestClock clock;
    // Five years ahead of the device clock, so a view that used the device clock would show a day
    // count and not five hours.
    clock.now = kit::DateTime::UtcNow().AddYears(5);
    {
        kit::DiContainer project("Project");
        project.BindInstance<Online::ITimeProvider>(clock);
        project.Start();
        Core::PKSceneContext::InitSceneContext(project, Core::SceneContextType::Project);
        auto* label = engine::UiFactory::CreateText("Countdown", engine::UiFactory::CreateCanvas("Canvas")->transform(), "");
        label->gameObject()->AddComponent<CountdownView>()->StartCountdown(clock.Now().AddHours(5));
        EXPECT_EQ(label->text(), "05:00:00");
        // Taken out before the container is destroyed at the end of this block; the view made
        // below then finds no project clock.
        Core::PKSceneContext::RemoveContainer(project);
    }
    kit::LogCapture log;
    auto* label = engine::UiFactory::CreateText("Bare", engine::UiFactory::CreateCanvas("Canvas2")->transform(), "");
    auto* view = label->gameObject()->AddComponent<CountdownView>();
    view->StartCountdown(Span(0, 3, 0, 0));
    // The second start asks for the clock again; the failed search is remembered, so the error is
    // logged once.
    view->StartCountdown(Span(0, 3, 0, 0));
    // The device clock runs on between the two readings, so the label may already have lost a
    // second.
    EXPECT_TRUE(label->text() == "03:00:00" || label->text() == "02:59:59") << label->text();
    EXPECT_EQ(log.CountContaining("the project has no time provider"), 1u);
}

TEST(TimerCooldown, ShowsTheCooldownLeftOnEachTick) {
    engine::Engine engine;
    auto* label = engine::UiFactory::CreateText("Cooldown", engine::UiFactory::CreateCanvas("Canvas")->transform(), "");
    auto* cooldown = label->gameObject()->AddComponent<TimerCooldown>();
    cooldown->RunTimer(1.0f);
    // No clock is injected here: the seconds left follow the time given to the engine's ticks, 1 -
    // 0.25 = 0.75.
    engine.Tick(0.25f);
    EXPECT_EQ(label->text(), "0.75");
    engine.Tick(0.5f);
    EXPECT_EQ(label->text(), "0.25");
}

} // namespace
} // namespace Game::Menus::CountdownView_test
