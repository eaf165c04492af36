/*
 * Exercises the simulated device by stepping an engine loop with a fixed frame length, so that
 * delays in seconds become exact frame counts: at 0.25 s a frame, 10 s are 40 frames. The devices
 * a test gets from the fixture share one loop and one state file in a temporary folder, which lets
 * a second device play a later run of the game. Tests that need notifications scheduled start from
 * a device set to Allowed, since Schedule refuses otherwise.
 */
#include "backends/notifications/LocalDeviceNotifications.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "kit/core/Log.h"
#include "kit/dotnet/StableHash.h"
#include "kit/testing/TempDir.h"

namespace backends::LocalDeviceNotifications_test {
namespace {

using Status = NotificationPermissionStatus;

constexpr float Dt = 0.25f; // exact in binary: 4 frames a second of device time

NotificationChannel MainChannel() {
    NotificationChannel c;
    c.Id = "main_channel";
    c.Name = "Main Channel";
    c.Description = "Main notification channel";
    return c;
}

std::vector<int32_t> Ids(const std::vector<DeviceNotification>& list) {
    std::vector<int32_t> ids;
    for (const auto& n : list) {
        ids.push_back(n.Id);
    }
    return ids;
}

class LocalDeviceNotificationsTest : public ::testing::Test {
protected:
    // Calling this again in the same test gives a device that loads whatever the earlier one has
    // written by then.
    std::unique_ptr<LocalDeviceNotifications> Device(DeviceNotificationSettings settings = {}) {
        return std::make_unique<LocalDeviceNotifications>(loop, dir / "device/notifications.json", settings);
    }
    // A device on which the player has already allowed notifications.
    std::unique_ptr<LocalDeviceNotifications> AllowedDevice() {
        DeviceNotificationSettings settings;
        settings.initialStatus = Status::Allowed;
        auto device = Device(settings);
        device->RegisterChannel(MainChannel());
        return device;
    }
    // The delay counts from the device clock at the moment of the call, so frames already run do
    // not shorten it.
    DeviceNotification In(int32_t id, double seconds, const std::string& title = "Title") {
        return {id, "main_channel", title, "Body", kit::DateTime::Now().AddSeconds(seconds), 1};
    }

    // Declared before the loop and therefore destroyed after it, so the folder is still there
    // while the engine shuts down.
    kit::testing::TempDir dir;
    engine::Engine loop;
};

TEST_F(LocalDeviceNotificationsTest, ThePlayersAnswerComesOnTheConfiguredFrame) {
    struct Case {
        const char* name;
        Status answer;
        std::vector<Status> heard; // for three requests in a row
        int prompts;
    };
    const Case cases[] = {
        {"allows", Status::Allowed, {Status::Allowed, Status::Allowed, Status::Allowed}, 1},
        {"refuses", Status::Denied, {Status::Denied, Status::DeniedDontAskAgain, Status::DeniedDontAskAgain}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own state file: a shared one would carry the permission granted in
        // the first case into the second.
        kit::testing::TempDir own;
        DeviceNotificationSettings settings;
        settings.answer = c.answer;
        settings.answerFrames = 6;
        LocalDeviceNotifications device(loop, own / "state.json", settings);
        EXPECT_EQ(device.PermissionStatus(), Status::NotRequested);
        std::vector<Status> heard;
        for (int i = 0; i < 3; ++i) {
            std::optional<int64_t> answeredAt;
            const int64_t askedAt = loop.GetTime().frameCount;
            device.RequestPermission([&](Status s) {
                heard.push_back(s);
                answeredAt = loop.GetTime().frameCount;
            });
            // Ten frames exceed the longest wait of six, so the callback runs while the locals it
            // refers to are still in scope.
            loop.Run(10, Dt);
            ASSERT_TRUE(answeredAt);
            // Allowing takes one prompt, so the waits are 6, 1 and 1 frames. Refusing takes two
            // before the denial is final, so they are 6, 6 and 1.
            const bool prompted = i < c.prompts;
            EXPECT_EQ(*answeredAt - askedAt, prompted ? 6 : 1);
        }
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(device.PermissionPrompts(), c.prompts);
    }
}

TEST_F(LocalDeviceNotificationsTest, TheStatusIsPendingWhileThePromptIsUp) {
    auto device = Device();
    int answers = 0;
    device->RequestPermission([&](Status) { ++answers; });
    device->RequestPermission([&](Status) { ++answers; }); // joins the same prompt
    EXPECT_EQ(device->PermissionStatus(), Status::Pending);
    // The default answerFrames is 30: after 29 frames the prompt is still up, and the single tick
    // below answers both requests.
    loop.Run(29, Dt);
    EXPECT_EQ(device->PermissionStatus(), Status::Pending);
    EXPECT_EQ(answers, 0);
    loop.Tick(Dt);
    EXPECT_EQ(device->PermissionStatus(), Status::Allowed);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(device->PermissionPrompts(), 1);
}

TEST_F(LocalDeviceNotificationsTest, NotificationsReachTheTrayAtTheirTimeInTimeOrder) {
    auto device = AllowedDevice();
    ASSERT_TRUE(device->Schedule(In(5, 10.0)));
    ASSERT_TRUE(device->Schedule(In(6, 5.0)));
    ASSERT_TRUE(device->Schedule(In(7, 60.0)));
    // 19 frames are 4.75 s, just short of id 6; the next tick makes exactly 5 s, which counts as
    // due.
    loop.Run(19, Dt);
    EXPECT_TRUE(device->Shown().empty()) << "4.75 s";
    loop.Tick(Dt);
    EXPECT_EQ(Ids(device->Shown()), std::vector<int32_t>{6});
    // Brings the clock to 40 frames, or 10 s: id 5 follows id 6 into the tray although it was
    // scheduled first, and id 7 waits for 60 s.
    loop.Run(20, Dt);
    EXPECT_EQ(Ids(device->Shown()), (std::vector<int32_t>{6, 5}));
    EXPECT_EQ(Ids(device->Scheduled()), std::vector<int32_t>{7});
    EXPECT_EQ(Ids(device->Delivered()), (std::vector<int32_t>{6, 5}));
}

TEST_F(LocalDeviceNotificationsTest, SchedulingAnIdAgainReplacesItAndCancelReachesBothLists) {
    auto device = AllowedDevice();
    device->Schedule(In(1, 1.0, "first"));
    // Eight frames are 2 s, enough to show the notification due after 1 s.
    loop.Run(8, Dt);
    ASSERT_EQ(Ids(device->Shown()), std::vector<int32_t>{1});
    device->Schedule(In(1, 30.0, "again")); // replaces the shown one
    device->Schedule(In(2, 30.0));
    device->Schedule(In(3, 30.0));
    EXPECT_TRUE(device->Shown().empty());
    ASSERT_EQ(device->Scheduled().size(), 3u);
    // The scheduled list was empty when id 1 was taken from the tray, so its replacement stands
    // first.
    EXPECT_EQ(device->Scheduled()[0].Title, "again");

    device->Cancel(2);
    device->Cancel(99); // unknown ids are fine
    EXPECT_EQ(Ids(device->Scheduled()), (std::vector<int32_t>{1, 3}));
    device->CancelAllScheduled();
    EXPECT_TRUE(device->Scheduled().empty());

    // A delay of zero is already due and needs only the next update.
    device->Schedule(In(4, 0.0));
    loop.Tick(Dt);
    ASSERT_EQ(device->Shown().size(), 1u);
    device->CancelAllShown();
    EXPECT_TRUE(device->Shown().empty());
}

TEST_F(LocalDeviceNotificationsTest, SchedulingIsRefusedWithoutAChannelOrPermission) {
    kit::LogCapture log;
    auto device = Device();
    // With the channel registered, the missing permission is the only ground left for refusing.
    device->RegisterChannel(MainChannel());
    EXPECT_FALSE(device->Schedule(In(1, 10.0))) << "not allowed yet";
    auto allowed = AllowedDevice();
    DeviceNotification stray = In(2, 10.0);
    stray.ChannelId = "other";
    // The channel is checked before the permission, so the message names the channel whatever the
    // status is.
    EXPECT_FALSE(allowed->Schedule(stray));
    EXPECT_TRUE(
        log.Contains(kit::LogLevel::Warning, "Notifications: not allowed to post; notification 1 not scheduled"));
    EXPECT_TRUE(
        log.Contains(kit::LogLevel::Error, "Notifications: no channel \"other\"; notification 2 not scheduled"));
}

TEST_F(LocalDeviceNotificationsTest, ALaterRunFindsWhatAnEarlierOneScheduled) {
    const int32_t id = kit::StableHash::Of("league_finished");
    {
        // Lives only in this inner scope: its destructor drains the disk queue, so the file holds
        // both notifications before the next device reads it.
        auto device = AllowedDevice();
        device->Schedule(In(id, 3600.0, "League"));
        device->Schedule(In(kit::StableHash::Of("before_ending_12h"), 7200.0));
    }
    auto later = Device(); // no settings needed: the device remembers
    // The default settings start at NotRequested, so Allowed can only have come from the file.
    EXPECT_EQ(later->PermissionStatus(), Status::Allowed);
    ASSERT_EQ(later->Channels().size(), 1u);
    EXPECT_EQ(later->Channels()[0].Description, "Main notification channel");
    ASSERT_EQ(later->Scheduled().size(), 2u);
    EXPECT_EQ(later->Scheduled()[0].Title, "League");
    later->Cancel(kit::StableHash::Of("league_finished"));
    EXPECT_EQ(later->Scheduled().size(), 1u);
    // The state is on the disk by the end of the frame that changed it.
    loop.Tick(Dt);
    // The device named later is still alive, so no destructor has waited for its write; the one
    // tick has to be enough for a third device to read the change.
    EXPECT_EQ(Device()->Scheduled().size(), 1u);
}

TEST_F(LocalDeviceNotificationsTest, TheNotificationThatOpenedTheGameIsReported) {
    auto device = AllowedDevice();
    EXPECT_FALSE(device->LastRespondedNotification());
    device->Schedule(In(11, 1.0, "Loot box ready"));
    device->Schedule(In(12, 1.0));
    // After 2 s both notifications are in the tray, so opening from one must leave the other
    // there.
    loop.Run(8, Dt);
    ASSERT_TRUE(device->OpenFrom(11));
    ASSERT_TRUE(device->LastRespondedNotification());
    EXPECT_EQ(device->LastRespondedNotification()->Title, "Loot box ready");
    EXPECT_EQ(Ids(device->Shown()), std::vector<int32_t>{12}) << "the tapped one leaves the tray";

    kit::LogCapture log;
    EXPECT_FALSE(device->OpenFrom(404));
    EXPECT_EQ(log.CountContaining("holds no notification 404"), 1u);
}

TEST_F(LocalDeviceNotificationsTest, ADamagedDeviceFileStartsAfresh) {
    // The file has to be in place before the device is made, because loading happens in the
    // constructor.
    std::filesystem::create_directories(dir.Path() / "device");
    std::ofstream(dir / "device/notifications.json")
        << R"({"permission": "Allowed", "channels": [], "scheduled": [{"id": "x"}]})";
    kit::LogCapture log;
    auto device = Device();
    // The permission in the file is valid, but the scheduled entry has a text id and no fire time.
    // The status staying NotRequested shows that one bad entry discards the good parts too.
    EXPECT_EQ(device->PermissionStatus(), Status::NotRequested);
    EXPECT_TRUE(device->Scheduled().empty());
    EXPECT_EQ(log.CountContaining("is damaged; the device starts without notifications"), 1u);
}

} // namespace
} // namespace backends::LocalDeviceNotifications_test
