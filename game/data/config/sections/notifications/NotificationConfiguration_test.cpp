/*
 * Checks the notification section with shipped and with served data, then the JSON form of a
 * single reminder.
 */
#include "game/data/config/sections/notifications/NotificationConfiguration.h"

#include <gtest/gtest.h>

#include <string>

#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Pellan::PellanKeltaIntegration::Load::NotificationConfiguration_test {
namespace {

TEST(NotificationConfiguration, ShipsRemindersAndTakesTheContentServersList) {
    // Both passes share the checks on the switch, the list and the log; a new testbed each time
    // keeps the served setup out of the shipped pass.
    for (const bool served : {false, true}) {
        SCOPED_TRACE(served ? "served" : "shipped");
        RemoteConfig::testing::ConfigTestbed bed;
        testing::ShipDefault<NotificationConfigDeserialized>(bed);
        if (served) {
            bed.PointAtServer();
            bed.SetText("NotificationConfiguration", "CdnFileName", "notifications_v2");
            bed.SetVariable("NotificationConfiguration", "Enabled", "false");
            bed.WriteServed("morsk_config/prod/notifications_v2.json", R"({"notifications": [
                {"id": "fuel_full", "body_loca_key": "notif_fuel", "delay": {"hours": 2, "minutes": 30}}]})");
        }
        ASSERT_TRUE(bed.Start());
        kit::LogCapture log;
        auto& section = bed.Config().Get<NotificationConfiguration>();
        const auto& notifications = section.GetDeserialized().Notifications;
        // The shipped pass keeps the default true, while the served pass overrides it with the
        // variable "false".
        EXPECT_EQ(section.Enabled, !served);
        ASSERT_FALSE(notifications.empty());
        if (served) {
            // Exactly one entry shows that the served list replaces the shipped one instead of
            // being added to it.
            ASSERT_EQ(notifications.size(), 1u);
            EXPECT_EQ(notifications[0].notificationId, "fuel_full");
            // The served reminder gives no title, which must stay unset rather than become an
            // empty text.
            EXPECT_EQ(notifications[0].title, std::nullopt);
            EXPECT_EQ(notifications[0].bodyLocaKey, "notif_fuel");
            // The arguments are days, hours, minutes and seconds; the days absent from the JSON
            // count as 0.
            EXPECT_EQ(notifications[0].delayData.TimeDelay(), kit::TimeSpan(0, 2, 30, 0));
        } else {
            for (const auto& notification : notifications) {
                EXPECT_TRUE(notification.notificationId && notification.title && notification.body)
                    << "a shipped reminder has its texts";
                EXPECT_GT(notification.delayData.TimeDelay(), kit::TimeSpan::Zero());
            }
        }
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    }
}

TEST(NotificationData, LeavesTextsNeverGivenOutOfItsJson) {
    Game::Core::NotificationData data;
    data.notificationId = "comeback";
    // An empty text counts as given and is written as "", whereas the title, never set, is left
    // out entirely.
    data.body = "";
    data.delayData.days = 1;
    EXPECT_EQ(kit::Json::Serialize(data), R"({"id":"comeback","body":"","delay":{"days":1,"hours":0,"minutes":0}})");
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::NotificationConfiguration_test
