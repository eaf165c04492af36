/*
 * Runs the scheduler on a clock that moves only when a test sets it, and checks the status, the
 * cooldown left and the ending time it answers. Most tests call Started, which wires a container
 * and ticks the engine until start-up is done, then alternate SetMinutes with CheckEventStatus.
 * Each look can change the stored period, so the order of looks is part of what is tested. The
 * fixture's _saved container reaches the scheduler through _playerData, which lets tests read or
 * replace the stored periods directly. The last test builds its own container to leave start-up
 * out.
 */
#include "game/core/services/TimedEventScheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "game/core/services/TimedEventDataContainer.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "game/core/startup/InitializablesManager.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/player/IDataContainerList.h"
#include "game/online/time/ManualTimeProvider.h"
#include "game/online/time/SystemTimeDebugUtil.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/DateTime.h"
#include "kit/dotnet/TimeSpan.h"
#include "kit/json/Json.h"
#include "kit/testing/TempDir.h"

namespace Game::Core::TimedEventScheduler_test {
namespace {

// With these numbers a period opened at minute 0 is planned to end at 60, and if its end is seen
// at 60 the next one can start at 90. The id also appears as the key "7" in the expected save
// text.
constexpr int32_t EventId = 7;
constexpr int32_t Duration = 60;
constexpr int32_t Cooldown = 30;
// The expected save text spells out this moment and the one an hour later, so a change here must
// be made there too.
const kit::DateTime Start(2024, 3, 10, 8, 0, 0, kit::DateTimeKind::Utc);

// Turns a minute of the test into a point in time: At(60) is 09:00 UTC.
kit::DateTime At(double minutes) {
    return Start.AddMinutes(minutes);
}

// The player's loaded data as the data manager will hand it out.
class PlayerData final : public Data::IDataContainerList {
public:
    // Holds plain pointers and owns nothing, so the containers must outlive this object.
    explicit PlayerData(std::vector<Data::DataContainer*> containers) : _containers(std::move(containers)) {}
    const std::vector<Data::DataContainer*>& Containers() const override { return _containers; }

private:
    std::vector<Data::DataContainer*> _containers;
};

// The project's wiring: the debug page's manual clock over a device clock
// that stands still, the player's data, and the scheduler told by the
// container's start-up once everything has finished. Time moves by setting
// the manual offset, as the debug page does.
class TimedEventSchedulerTest : public ::testing::Test {
protected:
    TimedEventSchedulerTest() {
        auto& application = _engine.Service<engine::ApplicationService>();
        // Takes the current settings and changes only the data path, so the other settings stay as
        // the engine set them up.
        engine::ApplicationSettings settings = application.Settings();
        settings.persistentDataPath = _dir.Path().string();
        application.Configure(settings);
        // With the device clock fixed at Start, the manual offset alone decides what time it is,
        // and exact comparisons of times hold.
        kit::DateTime::SetNowSource([] { return Start; });
    }
    // The now source is set through a static call and is not tied to the fixture's lifetime, so it
    // has to be taken back here.
    ~TimedEventSchedulerTest() override { kit::DateTime::SetNowSource(nullptr); }

    // Builds the project's part that the scheduler needs and runs start-up.
    TimedEventScheduler& Started(bool withPlayerData = true) {
        // A second call replaces the container and destroys the earlier one, so a scheduler
        // reference from an earlier call must not be used afterwards.
        _container = std::make_unique<kit::DiContainer>("Project");
        _container->BindInterfacesAndSelfTo<InitializablesManager>().AsSingle();
        _container->BindInstance<Online::ITimeProvider>(_clock);
        if (withPlayerData) {
            _container->BindInstance<Data::IDataContainerList>(_playerData);
        }
        _container->BindInterfacesAndSelfTo<TimedEventScheduler, IInitializableAfterAll>().AsSingle();
        _container->Start();
        auto& startUp = _container->Resolve<InitializablesManager>();
        // Start-up may take several frames. The limit of ten turns a start-up that never finishes
        // into a failed check instead of an endless loop.
        for (int frame = 0; frame < 10 && !startUp.AllInitFinished(); ++frame) {
            _engine.Tick(1.0f / 60.0f);
        }
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this
        // function returns a reference.
        EXPECT_TRUE(startUp.AllInitFinished());
        return _container->Resolve<TimedEventScheduler>();
    }

    static void SetMinutes(double minutes) {
        // Sets the whole offset and not a step: 59 followed by 61 means minute 61. Going back to 0
        // is possible too, which the stop and reset cases use.
        Online::SystemTimeDebugUtil::SetManualOffset(kit::TimeSpan::FromMinutes(minutes));
    }

    kit::testing::TempDir _dir;
    engine::Engine _engine;
    Online::ManualTimeProvider _clock;
    TimedEventDataContainer _saved;
    PlayerData _playerData{{&_saved}};
    // Declared last so that it is destroyed first, before the clock and the player data that were
    // bound into it.
    std::unique_ptr<kit::DiContainer> _container;
};

// One call of CheckEventStatus at a given minute with the answers expected right after it. The
// ending is written in minutes and compared through At.
struct Look {
    double minutes;
    EventStatus status;
    // Minutes of cooldown left; 0 for every status other than OnCooldownPeriod.
    double remaining;
    bool ongoing;
    double endingAt;
};

// The looks share one scheduler and run in order, each building on the state the one before left.
// That is why minute 60 can appear twice with different answers: the first look ends the period,
// the second finds the cooldown.
struct Walk {
    // Becomes part of the test's name, where gtest accepts only letters, digits and underscores
    // and wants each name once.
    const char* name;
    std::vector<Look> looks;
};

// The fixture is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class TimedEventWalk : public TimedEventSchedulerTest, public ::testing::WithParamInterface<Walk> {};

TEST_P(TimedEventWalk, SixtyMinutesOpenThirtyClosed) {
    TimedEventScheduler& scheduler = Started();
    for (const Look& look : GetParam().looks) {
        SCOPED_TRACE("at minute " + std::to_string(look.minutes));
        SetMinutes(look.minutes);
        // No row expects a negative value, so a call that left the out parameter unwritten would
        // fail the comparison.
        double remaining = -1.0;
        EXPECT_EQ(scheduler.CheckEventStatus(EventId, Duration, Cooldown, remaining), look.status);
        EXPECT_DOUBLE_EQ(remaining, look.remaining);
        // Asked after CheckEventStatus, since that call moves the event on: the look at 61 changes
        // the ending from the planned 60 to 61.
        EXPECT_EQ(scheduler.IsEventOnGoing(EventId), look.ongoing);
        EXPECT_EQ(scheduler.GetEndingTime(EventId), At(look.endingAt));
    }
}

// In the first walk the cooldown runs to 61 + 30 = 91, so 20 minutes are left at 71 and 0.5 at
// 90.5, and the look at 92 opens a period to 152. The second walk fixes the edges: the planned end
// itself already counts as ended, and a cooldown with nothing left already allows a start. In the
// third, 200 + 30 gives the start at 230.
INSTANTIATE_TEST_SUITE_P(Statuses, TimedEventWalk,
                         ::testing::Values(
                             // The stop is the look that saw the end (61), so the cooldown runs from there.
                             Walk{"LookedAtNowAndThen",
                                  {{0, EventStatus::NewEventStarted, 0, true, 60},
                                   {59, EventStatus::Ongoing, 0, true, 60},
                                   {61, EventStatus::Ended, 0, false, 61},
                                   {71, EventStatus::OnCooldownPeriod, 20, false, 61},
                                   {90.5, EventStatus::OnCooldownPeriod, 0.5, false, 61},
                                   {92, EventStatus::NewEventStarted, 0, true, 152},
                                   {93, EventStatus::Ongoing, 0, true, 152}}},
                             Walk{"LookedAtOnTheBoundaries",
                                  {{0, EventStatus::NewEventStarted, 0, true, 60},
                                   {60, EventStatus::Ended, 0, false, 60},
                                   {60, EventStatus::OnCooldownPeriod, 30, false, 60},
                                   {90, EventStatus::NewEventStarted, 0, true, 150}}},
                             // The game was closed over the end: the cooldown counts from the first look after it.
                             Walk{"ClosedOverTheEnd",
                                  {{0, EventStatus::NewEventStarted, 0, true, 60},
                                   {200, EventStatus::Ended, 0, false, 200},
                                   {229, EventStatus::OnCooldownPeriod, 1, false, 200},
                                   {230, EventStatus::NewEventStarted, 0, true, 290}}}),
                         [](const ::testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

TEST_F(TimedEventSchedulerTest, TheCallersLatestDurationAndCooldownCount) {
    TimedEventScheduler& scheduler = Started();
    double remaining = 0;
    SetMinutes(0);
    scheduler.CheckEventStatus(EventId, Duration, Cooldown, remaining);
    // A shorter period asked for mid-period keeps the planned end...
    SetMinutes(30);
    EXPECT_EQ(scheduler.CheckEventStatus(EventId, 10, Cooldown, remaining), EventStatus::Ongoing);
    EXPECT_EQ(scheduler.GetEndingTime(EventId), At(60));
    // The new length is stored at once even though the running period does not use it.
    EXPECT_EQ(_saved.Find(EventId)->DurationInMinutes, 10);
    // ...and the next period is the new length.
    SetMinutes(61);
    EXPECT_EQ(scheduler.CheckEventStatus(EventId, 10, Cooldown, remaining), EventStatus::Ended);
    // A new cooldown during the cooldown moves its end at once.
    SetMinutes(71);
    EXPECT_EQ(scheduler.CheckEventStatus(EventId, 10, 45, remaining), EventStatus::OnCooldownPeriod);
    // The stop was seen at 61, so the new cooldown runs to 61 + 45 = 106, which leaves 35 minutes
    // at 71.
    EXPECT_DOUBLE_EQ(remaining, 35);
    SetMinutes(106);
    EXPECT_EQ(scheduler.CheckEventStatus(EventId, 10, 45, remaining), EventStatus::NewEventStarted);
    // The start at 106 uses the length of 10 and not the first 60.
    EXPECT_EQ(scheduler.GetEndingTime(EventId), At(116));
}

TEST_F(TimedEventSchedulerTest, StopsAndResetsLeadToAStartAtTheNextLook) {
    TimedEventScheduler& scheduler = Started();
    double remaining = 0;
    struct Case {
        const char* name;
        std::function<void()> act;
        // MinValue means that no stop time is kept, so no cooldown stands in the way of the next
        // start.
        kit::DateTime endingAfter;
    };
    const Case cases[] = {
        {"immediate stop", [&] { scheduler.StopEvent(EventId, true); }, kit::DateTime::MinValue()},
        {"reset", [&] { scheduler.ResetEvent(EventId, Duration, Cooldown); }, kit::DateTime::MinValue()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetMinutes(0);
        scheduler.CheckEventStatus(EventId, Duration, Cooldown, remaining);
        SetMinutes(10);
        c.act();
        EXPECT_FALSE(scheduler.IsEventOnGoing(EventId));
        EXPECT_EQ(scheduler.GetEndingTime(EventId), c.endingAfter);
        // Still minute 10: a new period opens in the same minute and ends at 10 + 60 = 70.
        EXPECT_EQ(scheduler.CheckEventStatus(EventId, Duration, Cooldown, remaining), EventStatus::NewEventStarted);
        EXPECT_EQ(scheduler.GetEndingTime(EventId), At(70));
        // Clears the period just opened, so that the next case can start afresh at minute 0.
        scheduler.ResetEvent(EventId, Duration, Cooldown);
    }
    // A plain stop is a stop now: the whole cooldown follows.
    SetMinutes(20);
    // The event is not running after the last reset, yet the plain stop still records minute 20.
    // The cooldown then runs to 50, which leaves 29 minutes at 21.
    scheduler.StopEvent(EventId, false);
    EXPECT_EQ(scheduler.GetEndingTime(EventId), At(20));
    SetMinutes(21);
    EXPECT_EQ(scheduler.CheckEventStatus(EventId, Duration, Cooldown, remaining), EventStatus::OnCooldownPeriod);
    EXPECT_DOUBLE_EQ(remaining, 29);
}

TEST_F(TimedEventSchedulerTest, IdsThatAreNotStoredAnswerWithoutFailing) {
    TimedEventScheduler& scheduler = Started();
    // Created after start-up, so the count of zero below covers only the calls of this test.
    kit::LogCapture log;
    EXPECT_EQ(scheduler.GetEndingTime(99), kit::DateTime::MinValue());
    EXPECT_FALSE(scheduler.IsEventOnGoing(99));
    scheduler.StopEvent(99, false);
    EXPECT_EQ(log.Entries().size(), 0u);
    EXPECT_EQ(_saved.Find(99), nullptr) << "looking or stopping adds nothing";

    // Starting an unknown id, unlike looking or stopping, is reported as an error, and it still
    // adds nothing.
    scheduler.StartNewEvent(99, At(0), Duration);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_EQ(_saved.Find(99), nullptr);

    // Resetting an unknown id adds it, ready to start.
    scheduler.ResetEvent(99, Duration, Cooldown);
    ASSERT_NE(_saved.Find(99), nullptr);
    // The earlier error is still in the capture, so the last entry is the one to read.
    EXPECT_EQ(log.Entries().back().message, "New Event Added");
    double remaining = 0;
    EXPECT_EQ(scheduler.CheckEventStatus(99, Duration, Cooldown, remaining), EventStatus::NewEventStarted);
}

TEST_F(TimedEventSchedulerTest, PeriodsLiveInThePlayersSavedData) {
    TimedEventScheduler& scheduler = Started();
    // Cleared first, so that the flag checked below can only come from the look that adds the
    // event.
    _saved.SetIsDirty(false);
    kit::LogCapture log;
    double remaining = 0;
    SetMinutes(0);
    scheduler.CheckEventStatus(EventId, Duration, Cooldown, remaining);
    EXPECT_TRUE(_saved.IsDirty()) << "a new event is saved";
    EXPECT_EQ(log.Entries().at(0).message, "New Event Added");

    const std::string text = kit::Json::Serialize(_saved);
    // Pins the stored format: ids become string keys, times are UTC, and while a period runs
    // StoppingTime holds its planned end, 08:00 plus 60 minutes.
    EXPECT_EQ(text, "{\"TimedEventEventsInfo\":{\"7\":{\"StartingTime\":\"2024-03-10T08:00:00Z\",\"StoppingTime\":"
                    "\"2024-03-10T09:00:00Z\",\"IsOngoing\":true,\"DurationInMinutes\":60,\"CooldownInMinutes\":30}}}");

    // Another run (or device) reads the save and goes on with the same period.
    TimedEventDataContainer loaded;
    ASSERT_TRUE(kit::Json::Populate(text, loaded));
    EXPECT_EQ(loaded.TimedEventEventsInfo, _saved.TimedEventEventsInfo);
    // Copied into the same object that _playerData points to, so the next start-up reads the
    // loaded periods without new wiring.
    _saved = loaded;
    TimedEventScheduler& again = Started();
    SetMinutes(59);
    // Ongoing and not NewEventStarted shows that the start at minute 0 came through the save.
    EXPECT_EQ(again.CheckEventStatus(EventId, Duration, Cooldown, remaining), EventStatus::Ongoing);
}

TEST_F(TimedEventSchedulerTest, WithoutThePlayersDataEventsRunForThisRunOnly) {
    // Created before Started, because the one expected error is logged during start-up.
    kit::LogCapture log;
    TimedEventScheduler& scheduler = Started(false);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    double remaining = 0;
    SetMinutes(0);
    EXPECT_EQ(scheduler.CheckEventStatus(EventId, Duration, Cooldown, remaining), EventStatus::NewEventStarted);
    EXPECT_TRUE(scheduler.IsEventOnGoing(EventId));
    // The fixture's container was never bound in this test, so the running event must be held
    // elsewhere.
    EXPECT_TRUE(_saved.TimedEventEventsInfo.empty());
}

TEST_F(TimedEventSchedulerTest, UsingItBeforeStartUpFinishedIsABug) {
    kit::DiContainer container("Project");
    container.BindInstance<Online::ITimeProvider>(_clock);
    // No InitializablesManager is bound and no frame is ticked, so the scheduler can be resolved
    // but is never told that start-up has finished.
    container.BindInterfacesAndSelfTo<TimedEventScheduler>().AsSingle();
    container.Start();
    auto& scheduler = container.Resolve<TimedEventScheduler>();
    double remaining = 0;
    EXPECT_THROW(scheduler.CheckEventStatus(EventId, Duration, Cooldown, remaining), std::logic_error);
    EXPECT_THROW(scheduler.IsEventOnGoing(EventId), std::logic_error);
}

} // namespace
} // namespace Game::Core::TimedEventScheduler_test
