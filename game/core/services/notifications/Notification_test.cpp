/*
 * Checks the plain data behind a notification: how title and subtitle become one line, how escaped
 * texts are decoded on construction, and which defaults apply to group and vibration.
 */
#include "game/core/services/notifications/Notification.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/core/services/notifications/NotificationChannelData.h"
#include "kit/core/Log.h"

namespace Game::Core::Notification_test {
namespace {

TEST(Notification, MakesOneLineOfTitleAndSubtitle) {
    struct Case {
        const char* subtitle;
        const char* format;
        std::string line;
    };
    // In a format {0} is the title and {1} the subtitle. An empty format joins them with " - ",
    // and a blank subtitle leaves the title alone even when a format is set.
    const Case cases[] = {
        {"", "", "Fuel"},
        {"  ", "{1}: {0}", "Fuel"},
        {"Full tank", "", "Fuel - Full tank"},
        {"Full tank", "{1}: {0}", "Full tank: Fuel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.subtitle) + " | " + c.format);
        Notification notification("fourx_notif_fuel", "main_channel", "Fuel", c.subtitle, "Body");
        notification.OneLinerTitleSubtitleFormat = c.format;
        EXPECT_EQ(notification.OneLinerTitleSubtitle(), c.line);
    }
}

TEST(Notification, DecodesEscapesAndKeepsATextThatDoesNotDecode) {
    engine::Engine engine;
    kit::LogCapture log;
    Notification good("id", "main_channel", "Caf\\u00e9", "", "\\u2693 ahoy");
    EXPECT_EQ(good.Title, "Caf\u00e9");
    EXPECT_EQ(good.Body, "\u2693 ahoy");
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);

    // "zz" is not hexadecimal. The title stays whole, and the body is still taken over.
    Notification bad("broken", "main_channel", "Caf\\u00zz", "", "fine");
    EXPECT_EQ(bad.Title, "Caf\\u00zz") << "kept as written";
    EXPECT_EQ(bad.Body, "fine");
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "[Notification] A text of \"broken\""));
}

TEST(Notification, TheGroupIsTheChannelUnlessSet) {
    Notification notification("id", "main_channel", "t", "", "b");
    EXPECT_EQ(notification.Group(), "main_channel");
    notification.SetGroup("leagues");
    EXPECT_EQ(notification.Group(), "leagues");
}

TEST(NotificationChannelData, VibratesInTheDefaultPatternUnlessGivenOne) {
    NotificationChannelData channel;
    EXPECT_EQ(channel.GetVibrationPattern(), (std::vector<int64_t>{100, 50, 100}));
    channel.VibrationPattern = std::vector<int64_t>{};
    EXPECT_TRUE(channel.GetVibrationPattern().empty()) << "an empty pattern given is no vibration";
    // These numbers are Android's own constants for the two settings, so they must not be
    // renumbered.
    EXPECT_EQ(static_cast<int>(NotificationImportance::High), 4);
    EXPECT_EQ(static_cast<int>(NotificationLockScreenVisibility::Secret), -1);
}

} // namespace
} // namespace Game::Core::Notification_test
