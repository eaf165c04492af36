#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "kit/dotnet/TimeSpan.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Core {

// How long after scheduling a reminder is delivered.
struct NotificationDelayData {
    int32_t days = 0;
    int32_t hours = 0;
    int32_t minutes = 0;
    // Why the configured delay could not be read ("days": "soon"), empty when
    // it could. Read apart from the rest of the reminder list, so that one
    // typo loses one reminder instead of the whole list; never written.
    std::string malformed;

    kit::TimeSpan TimeDelay() const { return kit::TimeSpan(days, hours, minutes, 0); }

    static void Describe(kit::TypeBuilder<NotificationDelayData>& type);
};

// One configured reminder: its identity, its texts (a text key, with a plain
// text for when the key has no translation) and its delay. Texts that were
// never given stay out of written JSON.
struct NotificationData {
    std::optional<std::string> notificationId;
    std::optional<std::string> title;
    std::optional<std::string> titleLocaKey;
    std::optional<std::string> body;
    std::optional<std::string> bodyLocaKey;
    NotificationDelayData delayData;

    static void Describe(kit::TypeBuilder<NotificationData>& type);
};

} // namespace Game::Core
