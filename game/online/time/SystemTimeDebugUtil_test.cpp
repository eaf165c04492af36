/*
 * Tests the debug clock on PlayerPrefs over a temporary directory and a now source that returns
 * _deviceNow, so a test moves the device clock by assigning one field. Some checks write through
 * SystemTimeDebugUtil and read the raw preference, others plant a raw value and read it through
 * the getter. The later tests drive the providers, including with offsets that cannot be used.
 */
#include "game/online/time/SystemTimeDebugUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/PlayerPrefs.h"
#include "game/online/time/DeviceTimeProvider.h"
#include "game/online/time/ManualTimeProvider.h"
#include "game/online/time/TrustedTimeProvider.h"
#include "kit/core/Log.h"
#include "kit/dotnet/DateTime.h"
#include "kit/testing/TempDir.h"

namespace Game::Online::SystemTimeDebugUtil_test {
namespace {

class DebugClockTest : public ::testing::Test {
protected:
    DebugClockTest() {
        auto& application = _engine.Service<engine::ApplicationService>();
        engine::ApplicationSettings settings = application.Settings();
        settings.persistentDataPath = _dir.Path().string();
        application.Configure(settings);
        // The lambda reads the field at each call, so a later assignment to _deviceNow moves the
        // clock. It captures this, which is why the destructor must take it out.
        kit::DateTime::SetNowSource([this] { return _deviceNow; });
    }
    ~DebugClockTest() override {
        // Both settings are static and outlive the fixture: the source would read a dead object,
        // and a local offset would leak into later tests.
        kit::DateTime::SetNowSource(nullptr);
        kit::DateTime::SetLocalUtcOffset(kit::TimeSpan::Zero());
    }

    // Declared before _engine and so destroyed after it: the folder object outlives the engine
    // that was pointed at it.
    kit::testing::TempDir _dir;
    engine::Engine _engine;
    kit::DateTime _deviceNow = kit::DateTime(2024, 3, 10, 8, 30, 0, kit::DateTimeKind::Utc);
};

TEST_F(DebugClockTest, TheStoredChoiceAndOffsetReadBackAsWritten) {
    EXPECT_EQ(SystemTimeDebugUtil::GetTimeType(), 0) << "nothing stored";
    EXPECT_EQ(SystemTimeDebugUtil::GetManualOffset(), kit::TimeSpan::Zero());
    SystemTimeDebugUtil::SetTimeType(2);
    // Spells the key out instead of using TimeTypeKey, so renaming the key, which would orphan
    // stored choices, fails here.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DebugTimeType"), 2);
    EXPECT_EQ(SystemTimeDebugUtil::GetTimeType(), 2);

    // readBack is separate from written because storing can lose digits: 12345678 ticks are
    // 1.2345678 s, which come back as 1235 ms.
    struct Case {
        kit::TimeSpan written;
        float stored;
        kit::TimeSpan readBack;
    };
    const Case cases[] = {
        {kit::TimeSpan::FromHours(1), 3600.0f, kit::TimeSpan::FromHours(1)},
        {kit::TimeSpan::FromDays(-3), -259200.0f, kit::TimeSpan::FromDays(-3)},
        // Single precision, then the nearest millisecond.
        {kit::TimeSpan::FromTicks(12345678), 1.2345678f, kit::TimeSpan::FromMilliseconds(1235)},
        // 2^24 s keeps whole seconds; one more is lost in the float.
        {kit::TimeSpan::FromSeconds(16777216.0), 16777216.0f, kit::TimeSpan::FromSeconds(16777216.0)},
        {kit::TimeSpan::FromSeconds(16777217.0), 16777216.0f, kit::TimeSpan::FromSeconds(16777216.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written.ToString());
        SystemTimeDebugUtil::SetManualOffset(c.written);
        EXPECT_EQ(engine::PlayerPrefs::GetFloat("ManualOffsetSecs"), c.stored);
        EXPECT_EQ(SystemTimeDebugUtil::GetManualOffset(), c.readBack);
    }
}

TEST_F(DebugClockTest, ADamagedOffsetIsLoggedAndIgnored) {
    kit::LogCapture log;
    // Finite as a float but far above the 9.2e11 limit, so the range half of the check rejects it.
    engine::PlayerPrefs::SetFloat("ManualOffsetSecs", 3.0e20f);
    EXPECT_EQ(SystemTimeDebugUtil::GetManualOffset(), kit::TimeSpan::Zero());
    // Counted before the provider is asked, because its UtcNow reads the same bad value and logs
    // again.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    const ManualTimeProvider manual;
    EXPECT_EQ(manual.UtcNow(), _deviceNow);
}

TEST_F(DebugClockTest, DeviceAndManualClocksFollowTheDeviceAndNowIsTheSameInstantInLocalTime) {
    const DeviceTimeProvider device;
    const ManualTimeProvider manual;
    // More than a day, so the date moves too: 10 March 08:30 becomes 11 March 14:30.
    SystemTimeDebugUtil::SetManualOffset(kit::TimeSpan::FromHours(30));
    kit::DateTime::SetLocalUtcOffset(kit::TimeSpan(2, 0, 0));

    EXPECT_EQ(device.UtcNow(), _deviceNow);
    EXPECT_EQ(manual.UtcNow(), _deviceNow.AddHours(30));
    _deviceNow = _deviceNow.AddMinutes(5); // the player moves the device clock
    EXPECT_EQ(device.UtcNow(), _deviceNow);
    EXPECT_EQ(manual.UtcNow(), _deviceNow.AddHours(30));
    SystemTimeDebugUtil::SetManualOffset(kit::TimeSpan::FromHours(-1));
    EXPECT_EQ(manual.UtcNow(), _deviceNow.AddHours(-1)) << "a new offset shows at once";

    const TrustedTimeProvider trusted;
    for (const ITimeProvider* provider :
         {static_cast<const ITimeProvider*>(&device), static_cast<const ITimeProvider*>(&manual),
          static_cast<const ITimeProvider*>(&trusted)}) {
        const kit::DateTime utc = provider->UtcNow();
        const kit::DateTime local = provider->Now();
        EXPECT_EQ(local.Kind(), kit::DateTimeKind::Local);
        EXPECT_EQ(local.ToUniversalTime(), utc);
        // The subtraction compares the clock readings and ignores Kind, so two values for the same
        // instant still differ by the local offset.
        EXPECT_EQ(local - utc, kit::TimeSpan(2, 0, 0));
    }
}

TEST_F(DebugClockTest, AnOffsetPastTheCalendarFallsBackToTheDeviceTimeWithOneError) {
    kit::LogCapture log;
    _deviceNow = kit::DateTime(9999, 12, 1, 0, 0, 0, kit::DateTimeKind::Utc);
    // From 1 December 9999, 400 days run past the calendar's last day, so the addition throws.
    SystemTimeDebugUtil::SetManualOffset(kit::TimeSpan::FromDays(400));
    const ManualTimeProvider manual;
    EXPECT_EQ(manual.UtcNow(), _deviceNow);
    EXPECT_EQ(manual.UtcNow(), _deviceNow);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
}

} // namespace
} // namespace Game::Online::SystemTimeDebugUtil_test
