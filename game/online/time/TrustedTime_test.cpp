/*
 * Drives the trusted clock with three separate inputs: the rig's server time, a device clock moved
 * by hand, and frame time fed through the engine or Step. Keeping these far apart lets a wrong
 * value show which input it came from. A typical test creates a clock, which sends its first
 * request, pumps frames until that request is over, then reads the class-wide time. Endpoint and
 * time belong to the process, so tests that change the endpoint put it back. Unreadable answers,
 * endpoint checks and text formatting are tested without the fixture.
 */
#include "game/online/time/TrustedTime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/gameserver/testing/GameServerTestRig.h"
#include "engine/core/Time.h"
#include "engine/device/ApplicationService.h"
#include "engine/web/WebRequestService.h"
#include "engine/web/testing/LoopbackResponder.h"
#include "game/online/time/DeviceTimeProvider.h"
#include "game/online/time/TrustedTimeProvider.h"
#include "kit/core/Log.h"
#include "kit/dotnet/DateTime.h"

namespace Game::Online::TrustedTime_test {
namespace {

using backends::FaultKind;
using backends::ServerFault;
using backends::testing::GameServerTestRig;

// The device's clock, moved by the test: the player winding the clock, or
// the time that passes while the game is paused.
class DeviceClock {
public:
    static constexpr int64_t Start = 1714557600; // 2024-05-01 10:00:00 UTC, far from the server's time

    // The lambda captures this and adds the offset on each read, so Advance takes effect without
    // installing a new source.
    DeviceClock() {
        kit::DateTime::SetNowSource([this] { return kit::DateTime::FromUnixTimeSeconds(Start).AddTicks(_ticks); });
    }
    // Removes the source before the object it points to is gone.
    ~DeviceClock() { kit::DateTime::SetNowSource(nullptr); }
    // Negative seconds move the clock back. The cast cuts to whole ticks, not whole seconds, so
    // the millisecond in a pause of 900.001 s survives.
    void Advance(double seconds) { _ticks += static_cast<int64_t>(seconds * kit::TimeSpan::TicksPerSecond); }

private:
    int64_t _ticks = 0;
};

class TrustedTimeTest : public ::testing::Test {
protected:
    static constexpr int64_t ServerTime = GameServerTestRig::StartTime;

    // The old endpoint is saved in the initialiser, before the body replaces it. The switch has to
    // happen before a test makes a clock, because creation already sends a request.
    TrustedTimeTest() : _previousEndpoint(TrustedTime::ServerEndpoint()) {
        TrustedTime::SetServerEndpoint(TrustedTime::EndpointFor(_rig.Server().BaseUrl()));
    }
    ~TrustedTimeTest() override { TrustedTime::SetServerEndpoint(_previousEndpoint); }

    // The reference is good only until the next NewClock or until _object is disposed of, since
    // either destroys the clock behind it.
    TrustedTime& NewClock() {
        _object = std::make_unique<TrustedTimeObject>();
        return *_object->Clock();
    }
    // Every wait for the network is bounded by the rig's frame budget.
    bool AwaitAnswer(TrustedTime& clock) {
        // True means only that no request is out any more. A failure ends the wait just as a good
        // answer does, so callers check Trusted or Timestamp afterwards.
        return _rig.PumpUntil([&] { return !clock.IsSyncing(); });
    }
    // Frames that count unscaled time only: no fixed steps, whatever the size.
    void RunUnscaled(int frames, float dt) {
        engine::Time::SetTimeScale(0.0f);
        _rig.Engine().Run(frames, dt);
        engine::Time::SetTimeScale(1.0f);
    }
    // Steps by the difference, whatever earlier frames have added: with 14340 s counted and a
    // target of 14400 it adds 60. Step is called directly, so no engine frame runs.
    void AdvanceTo(TrustedTime& clock, double localSeconds) { clock.Step(localSeconds - TrustedTime::LocalSeconds()); }
    engine::ApplicationService& Application() { return _rig.Engine().Service<engine::ApplicationService>(); }

    // The order of these members matters: they are destroyed from the bottom up, so the clock
    // object goes while the rig's engine still exists, and the device clock goes last.
    DeviceClock _device;
    kit::LogCapture _log;
    GameServerTestRig _rig;
    std::string _previousEndpoint;
    std::unique_ptr<TrustedTimeObject> _object;
};

TEST_F(TrustedTimeTest, RunsOnTheDeviceClockUntilTheServerAnswersThenOnlyOnFrameTime) {
    ASSERT_TRUE(_rig.Started());
    TrustedTime& clock = NewClock();
    EXPECT_FALSE(TrustedTime::Trusted());
    EXPECT_TRUE(clock.IsSyncing()) << "the clock asks at once";
    // No frame has run since creation, so nothing is added yet and the value is the bare device
    // time.
    EXPECT_EQ(TrustedTime::Timestamp(), DeviceClock::Start);

    ASSERT_TRUE(AwaitAnswer(clock));
    EXPECT_TRUE(TrustedTime::Trusted());
    EXPECT_EQ(TrustedTime::Timestamp(), ServerTime) << "the server's time replaces the device's";
    const TrustedTimeProvider trusted;
    const DeviceTimeProvider device;
    EXPECT_EQ(trusted.UtcNow(), kit::DateTime::FromUnixTimeSeconds(ServerTime));
    EXPECT_EQ(trusted.UtcNow().Kind(), kit::DateTimeKind::Utc);

    // The player winds the device clock a day ahead: only the device provider follows.
    const kit::DateTime deviceBefore = device.UtcNow();
    _device.Advance(86400);
    EXPECT_EQ(device.UtcNow(), deviceBefore.AddDays(1));
    EXPECT_EQ(TrustedTime::Timestamp(), ServerTime);

    // Whole seconds of unscaled frame time, truncated; the time scale does not count.
    ASSERT_LT(TrustedTime::LocalSeconds(), 0.02);
    // With less than 0.02 s on the count, three frames of 0.25 s stay below 0.77 s and give no
    // whole second. The fourth brings it to between 1.0 and 1.02 s, which gives one.
    RunUnscaled(3, 0.25f);
    EXPECT_EQ(TrustedTime::Timestamp(), ServerTime) << "under a second: truncated, not rounded";
    RunUnscaled(1, 0.25f);
    EXPECT_EQ(TrustedTime::Timestamp(), ServerTime + 1);
    // The comparison is strict: a deadline equal to the current second still holds, and one a
    // second earlier has expired.
    EXPECT_FALSE(TrustedTime::IsExpired(TrustedTime::Timestamp()));
    EXPECT_TRUE(TrustedTime::IsExpired(TrustedTime::Timestamp() - 1));
    // The span's fraction is dropped, so 90.9 s adds 90.
    EXPECT_EQ(TrustedTime::TimestampFromNow(kit::TimeSpan::FromSeconds(90.9)), TrustedTime::Timestamp() + 90);
    EXPECT_EQ(_log.Count(kit::LogLevel::Error), 0u);
}

TEST_F(TrustedTimeTest, ResynchronisesOnTheFirstFramePastFourHours) {
    ASSERT_TRUE(_rig.Started());
    TrustedTime& clock = NewClock();
    ASSERT_TRUE(AwaitAnswer(clock));
    ASSERT_EQ(TrustedTime::Timestamp(), ServerTime);

    // Most of the four hours as big frames, the rest to the exact boundary.
    RunUnscaled(239, 60.0f);
    // 239 frames of 60 s make 14340 s, a minute short of the 14400 s limit.
    EXPECT_FALSE(clock.IsSyncing());
    AdvanceTo(clock, TrustedTime::ServerRefreshInSec);
    EXPECT_FALSE(clock.IsSyncing()) << "exactly four hours does not ask";
    EXPECT_EQ(TrustedTime::Timestamp(), ServerTime + 14400);

    // The server is put at 20000 s while the count stands at 14400, so the last check can tell a
    // new answer from the old count running on.
    _rig.SetNow(ServerTime + 20000);
    RunUnscaled(1, 0.25f);
    EXPECT_TRUE(clock.IsSyncing()) << "the first frame past it does";
    ASSERT_TRUE(AwaitAnswer(clock));
    EXPECT_LT(TrustedTime::LocalSeconds(), 0.02) << "a good answer starts the count again";
    EXPECT_EQ(TrustedTime::Timestamp(), ServerTime + 20000);
}

TEST_F(TrustedTimeTest, PausesUpToFifteenMinutesAreAddedLongerOrBackwardOnesAskTheServer) {
    ASSERT_TRUE(_rig.Started());
    struct Case {
        const char* name;
        double pause; // device seconds between pause and resume
        bool asks;
    };
    // The 900.0 and 900.001 rows show that the limit itself still counts as a short pause. The -60
    // row is below the limit too but has to ask, since adding it would turn the count back.
    const Case cases[] = {
        {"none", 0.0, false},
        {"short", 300.0, false},
        {"exactly fifteen minutes", 900.0, false},
        {"a millisecond longer", 900.001, true},
        {"an hour", 3600.0, true},
        {"clock moved back", -60.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh clock for each row keeps the seconds added by one pause out of the next.
        TrustedTime& clock = NewClock();
        ASSERT_TRUE(AwaitAnswer(clock));
        const double before = TrustedTime::LocalSeconds();

        Application().SetPaused(true);
        _device.Advance(c.pause);
        _rig.SetNow(ServerTime + 50000);
        Application().SetPaused(false);

        // Resuming decides at once: no frame runs between SetPaused(false) and this check. That is
        // also why the count below can be compared with the pause alone.
        EXPECT_EQ(clock.IsSyncing(), c.asks);
        if (!c.asks) {
            EXPECT_DOUBLE_EQ(TrustedTime::LocalSeconds(), before + c.pause);
            continue;
        }
        EXPECT_DOUBLE_EQ(TrustedTime::LocalSeconds(), before) << "the pause itself is not added";
        ASSERT_TRUE(AwaitAnswer(clock));
        EXPECT_EQ(TrustedTime::Timestamp(), ServerTime + 50000);
        _rig.SetNow(ServerTime);
    }
}

TEST_F(TrustedTimeTest, AnUnreachableServiceLeavesTheDeviceTimeAndIsRetriedOnlyAfterFourHours) {
    ASSERT_TRUE(_rig.Started());
    // Goes offline before the clock exists, so that its very first request fails.
    ASSERT_TRUE(_rig.Server().SetOffline(true));
    TrustedTime& clock = NewClock();
    ASSERT_TRUE(AwaitAnswer(clock));
    EXPECT_FALSE(TrustedTime::Trusted());
    ASSERT_EQ(_log.Count(kit::LogLevel::Error), 2u) << "the request's line, then the clock's";
    // The code 0 stands where an HTTP status would be, as no server answered.
    EXPECT_EQ(_log.Entries().back().message, "ERROR in Trusted Time. GET " + TrustedTime::ServerEndpoint() +
                                                 " (0: Cannot connect to destination host)");
    EXPECT_EQ(TrustedTime::Timestamp(), DeviceClock::Start) << "running on the device time read at start";

    RunUnscaled(200, 60.0f);
    // 200 frames of 60 s make 12000 s, still 2400 s short of the limit. The failure did not
    // restart this count, which runs from the clock's start.
    EXPECT_FALSE(clock.IsSyncing()) << "no retry before four hours";
    EXPECT_EQ(_log.Count(kit::LogLevel::Error), 2u);
    EXPECT_EQ(TrustedTime::Timestamp(), DeviceClock::Start + 12000);

    // Past four hours every frame without a pending request asks again: a
    // failure that arrives in a frame is followed by a new request in that
    // frame's update.
    RunUnscaled(41, 60.0f);
    // Together with the 200 frames before, these 41 make 14460 s, which is past 14400.
    EXPECT_TRUE(clock.IsSyncing());
    // A failed attempt logs two errors, so the first attempt's two and a second attempt's two make
    // four.
    ASSERT_TRUE(_rig.PumpUntil([&] { return _log.Count(kit::LogLevel::Error) >= 4; }));
    EXPECT_TRUE(clock.IsSyncing()) << "back to back until one succeeds";
    EXPECT_FALSE(TrustedTime::Trusted());

    ASSERT_TRUE(_rig.Server().SetOffline(false));
    // Waits for Trusted and not for IsSyncing, because a new request can follow a failure within
    // the same frame and the flag may never be seen down.
    ASSERT_TRUE(_rig.PumpUntil([] { return TrustedTime::Trusted(); }));
    EXPECT_EQ(TrustedTime::Timestamp(), ServerTime);
}

TEST_F(TrustedTimeTest, ARefusedAnswerAfterASuccessKeepsTheServerTimeRunning) {
    ASSERT_TRUE(_rig.Started());
    TrustedTime& clock = NewClock();
    ASSERT_TRUE(AwaitAnswer(clock));
    RunUnscaled(10, 60.0f);
    const double countedBefore = TrustedTime::LocalSeconds();
    _rig.Server().Faults().Add(ServerFault{FaultKind::Refuse, "GET /v2/server_time"});
    // This lies far from the roughly 600 s counted so far, so a time taken from the refused
    // request would stand out.
    _rig.SetNow(ServerTime + 99999);

    clock.Synchronize(); // as a long pause would
    clock.Synchronize(); // one request at a time
    ASSERT_TRUE(AwaitAnswer(clock));
    EXPECT_TRUE(TrustedTime::Trusted()) << "still the server's time";
    EXPECT_GT(TrustedTime::LocalSeconds(), countedBefore) << "a failure does not restart the count";
    // Timestamp is the base plus the whole seconds counted. As the count has gone on growing,
    // equality here shows that the base is still the first answer.
    EXPECT_EQ(TrustedTime::Timestamp(), ServerTime + static_cast<int64_t>(TrustedTime::LocalSeconds()));
    ASSERT_EQ(_log.Count(kit::LogLevel::Error), 2u) << "one request, two lines";
    // With position 0, rfind can match only at the start of the text, so this tests for a prefix.
    EXPECT_EQ(_log.Entries().back().message.rfind("ERROR in Trusted Time. GET ", 0), 0u);
    EXPECT_NE(_log.Entries().back().message.find("(503: HTTP/1.1 503"), std::string::npos);

    // The refusal hit once; the next attempt gets the new time.
    clock.Synchronize();
    ASSERT_TRUE(AwaitAnswer(clock));
    EXPECT_EQ(TrustedTime::Timestamp(), ServerTime + 99999);
}

TEST_F(TrustedTimeTest, ASilentServiceIsGivenUpAfterAMinuteAndTheClockCanAskAgain) {
    ASSERT_TRUE(_rig.Started());
    // The fault has to be in place before the clock is made, or the first request would be
    // answered normally.
    _rig.Server().Faults().Add(ServerFault{FaultKind::Hold, "GET /v2/server_time"});
    TrustedTime& clock = NewClock();
    // 59 frames of 1 s, then two more, place the end of the request between 59 s and 61 s. The
    // time scale is 0 meanwhile, so the timeout does not depend on scaled time.
    RunUnscaled(59, 1.0f);
    EXPECT_TRUE(clock.IsSyncing()) << "59 s of real time";
    RunUnscaled(2, 1.0f);
    EXPECT_FALSE(clock.IsSyncing());
    EXPECT_NE(_log.Entries().back().message.find("Request timeout"), std::string::npos);
    _rig.Server().Faults().Clear();
    clock.OnApplicationPause(true);
    // 1000 s exceeds the 900 s limit for a pause, so resuming asks again although the four hours
    // are far from over.
    _device.Advance(1000);
    clock.OnApplicationPause(false);
    ASSERT_TRUE(AwaitAnswer(clock));
    EXPECT_TRUE(TrustedTime::Trusted());
}

TEST_F(TrustedTimeTest, AReloadStartsAFreshClockAndTheOldOnesLateAnswerIsIgnored) {
    ASSERT_TRUE(_rig.Started());
    TrustedTime& first = NewClock();
    ASSERT_TRUE(AwaitAnswer(first));
    ASSERT_TRUE(TrustedTime::Trusted());

    // The old clock's next request is parked on the server when the game reloads.
    _rig.Server().Faults().Add(ServerFault{FaultKind::Hold, "GET /v2/server_time"});
    first.Synchronize();
    first.OnApplicationPause(true);
    // The request must have reached the server before the clock is disposed of; otherwise there
    // would be no late answer to release further down.
    ASSERT_TRUE(_rig.PumpUntil([&] { return _rig.Server().Faults().HeldCount() == 1; }));
    _object->Dispose();
    EXPECT_EQ(_object->Clock(), nullptr);

    _rig.SetNow(ServerTime + 777);
    TrustedTime& second = NewClock();
    EXPECT_FALSE(TrustedTime::Trusted()) << "the new clock starts over";
    EXPECT_EQ(TrustedTime::Timestamp(), DeviceClock::Start);
    ASSERT_TRUE(AwaitAnswer(second));
    EXPECT_EQ(TrustedTime::Timestamp(), ServerTime + 777);

    // Differs from the second clock's 777, so a change caused by the released answer would show in
    // the base checked below.
    _rig.SetNow(ServerTime + 5);
    _rig.Server().Faults().ReleaseHeld();
    _rig.Step(30);
    // The clock that sent the request is gone, so there is no flag to wait for. These rounds of
    // waiting and stepping give the late answer time to arrive instead.
    for (int i = 0; i < 30; ++i) {
        _rig.Engine().Service<engine::WebRequestService>().WaitForActivity(5);
        _rig.Step(1);
    }
    // Taking off the whole seconds counted leaves the base alone, so the frames run above do not
    // affect the comparison.
    EXPECT_EQ(TrustedTime::Timestamp() - static_cast<int64_t>(TrustedTime::LocalSeconds()), ServerTime + 777)
        << "the destroyed clock's answer changes nothing";
    // No device time passes during this pause, so the live clock adds nothing and has no reason to
    // ask.
    Application().SetPaused(true);
    Application().SetPaused(false);
    EXPECT_FALSE(second.IsSyncing()) << "only the live clock hears the pause";
}

TEST(TrustedTimeAnswers, AnswersThatAreNotATimeAreLoggedAndChangeNothing) {
    DeviceClock device;
    struct Case {
        const char* name;
        std::string body;
    };
    // Each body arrives with status 200, so only its content can be at fault. Digits in quotes are
    // text and not an integer, and 99999999999999 is beyond 253402300799, the last second of the
    // year 9999.
    const Case cases[] = {
        {"not json", "<html>busy</html>"},
        {"empty body", ""},
        {"no field", "{}"},
        {"text", "{\"epoch_seconds\":\"1700000000\"}"},
        {"fraction", "{\"epoch_seconds\":1700000000.5}"},
        {"zero", "{\"epoch_seconds\":0}"},
        {"negative", "{\"epoch_seconds\":-5}"},
        {"past the calendar", "{\"epoch_seconds\":99999999999999}"},
        {"an array", "[1700000000]"},
    };
    const std::string previous = TrustedTime::ServerEndpoint();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One good answer first, then the bad one.
        std::atomic<int> served{0};
        engine::testing::LoopbackResponder responder([&](const engine::testing::Received&) {
            // served++ yields the value before the increment, so the first request gets the good
            // time and later ones get the row's body.
            return engine::testing::Reply(200, "OK", served++ == 0 ? "{\"epoch_seconds\":1700000100}" : c.body);
        });
        // The endpoint must be set before the clock object below is created, because creation
        // sends the request that receives the good answer.
        TrustedTime::SetServerEndpoint(responder.Url("/v2/server_time"));
        GameServerTestRig loop; // for its engine and bounded pumping
        TrustedTimeObject object;
        TrustedTime& clock = *object.Clock();
        ASSERT_TRUE(loop.PumpUntil([&] { return !clock.IsSyncing(); }));
        ASSERT_TRUE(TrustedTime::Trusted());
        const int64_t before = TrustedTime::Timestamp();

        // Capturing starts after the good answer, so the count below covers the bad one only.
        kit::LogCapture log;
        clock.Synchronize();
        ASSERT_TRUE(loop.PumpUntil([&] { return !clock.IsSyncing(); }));
        EXPECT_TRUE(TrustedTime::Trusted());
        EXPECT_EQ(TrustedTime::Timestamp() - static_cast<int64_t>(TrustedTime::LocalSeconds()), 1700000100);
        EXPECT_GE(TrustedTime::Timestamp(), before);
        // One error, where a refused request logs two: the request itself succeeded, and only
        // reading its body failed.
        ASSERT_EQ(log.Count(kit::LogLevel::Error), 1u);
        EXPECT_EQ(log.Entries().back().message, "Error deserializing trusted time");
    }
    TrustedTime::SetServerEndpoint(previous);
}

TEST(TrustedTimeSettings, OnlyHttpAddressesBecomeTheEndpoint) {
    const std::string previous = TrustedTime::ServerEndpoint();
    EXPECT_EQ(std::string(TrustedTime::DefaultServerEndpoint), "https://127.0.0.1:7350/v2/server_time");
    // The base URL ends in a slash here, and the result must not contain a double one.
    EXPECT_EQ(TrustedTime::EndpointFor("http://127.0.0.1:4321/"), "http://127.0.0.1:4321/v2/server_time");
    struct Case {
        std::string url;
        bool taken;
    };
    const Case cases[] = {
        {"http://127.0.0.1:4321/v2/server_time", true},
        {"https://time.example.org:7350/v2/server_time", true},
        {"file:///etc/passwd", false},
        {"ftp://host/x", false},
        {"https://", false},
        {"http:///path", false},
        {"", false},
        {"https://host/a b", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Each row starts from the same endpoint, so a refused URL can be seen to leave it in
        // place and a taken one does not carry over.
        TrustedTime::SetServerEndpoint(previous);
        kit::LogCapture log;
        EXPECT_EQ(TrustedTime::SetServerEndpoint(c.url), c.taken);
        EXPECT_EQ(TrustedTime::ServerEndpoint(), c.taken ? c.url : previous);
        EXPECT_EQ(log.Count(kit::LogLevel::Error), c.taken ? 0u : 1u);
    }
    TrustedTime::SetServerEndpoint(previous);
}

TEST(TrustedTimeFormatting, TimestampsAndRemainingTimeAsText) {
    kit::LogCapture log;
    EXPECT_EQ(TrustedTime::ToString(0, "yyyy-MM-dd HH:mm:ss"), "1970-01-01 00:00:00");
    EXPECT_EQ(TrustedTime::ToString(1700000000, "yyyy-MM-dd HH:mm:ss"), "2023-11-14 22:13:20");
    EXPECT_EQ(TrustedTime::DateTimeFromTimestamp(86400).Kind(), kit::DateTimeKind::Utc);
    // No frame runs in this test, so the time stays at this value and the rows can be exact
    // offsets from it.
    const int64_t now = TrustedTime::Timestamp();
    struct Case {
        int64_t future;
        std::string text;
    };
    // 3661 s is 3600 + 60 + 1, one of each unit. 25 hours pass midnight once and leave one hour.
    const Case cases[] = {
        {now - 100, "00:00:00"}, // the past shows zero
        {now, "00:00:00"},
        {now + 3661, "01:01:01"},
        {now + 25 * 3600, "01:00:00"}, // no day field: wraps after 24 hours
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrustedTime::GetRemainingTimeFormatted(c.future, "HH:mm:ss"), c.text) << c.future - now;
    }
    // The remaining time is counted from midnight on day 1, so 25 hours fall on day 2: the day
    // field reads one more than the full days left.
    EXPECT_EQ(TrustedTime::GetRemainingTimeFormatted(now + 25 * 3600, "d HH:mm"), "2 01:00");
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);

    // Beyond the calendar: one error and the nearest end, never a throw.
    EXPECT_EQ(TrustedTime::DateTimeFromTimestamp(INT64_MAX), kit::DateTime(9999, 12, 31, 23, 59, 59));
    // The count was zero just before, so this one error comes from the clamped value.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
}

} // namespace
} // namespace Game::Online::TrustedTime_test
