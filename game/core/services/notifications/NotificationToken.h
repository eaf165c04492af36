#pragma once

#include <cstdint>
#include <string>

namespace Game::Core {

// What a scheduled notification is known by on each platform.
struct NotificationToken {
    std::string IOsId;
    int32_t AndroidId = 0;
    std::string ChannelId;

    bool operator==(const NotificationToken&) const = default;
};

} // namespace Game::Core
