#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Core {

// A notification as shipped data describes it. Texts from data may carry
// backslash-u escapes ("\u00e9"), decoded when the notification is made.
class Notification {
public:
    Notification() = default;
    // Decodes the escapes in the title, subtitle and body. A text whose
    // escapes do not decode is kept as written (one logged error): a typo in
    // a sheet must not take the game down.
    Notification(std::string id, std::string channelId, std::string title, std::string subtitle, std::string body);

    std::string Id;
    std::string ChannelId;
    std::string Title;
    std::string Subtitle;
    std::string Body;
    int32_t BadgeNumber = 0;
    std::string AndroidIconLarge;
    std::string AndroidIconSmall;
    bool AndroidShouldAutoCancel = false;
    bool IOsShowInForeground = false;
    std::string OneLinerTitleSubtitleFormat;

    // The group set, else the channel.
    const std::string& Group() const { return _group ? *_group : ChannelId; }
    void SetGroup(std::optional<std::string> group) { _group = std::move(group); }

    // The title alone without a subtitle; else the format ("{0}" the title,
    // "{1}" the subtitle), or "title - subtitle" without one.
    std::string OneLinerTitleSubtitle() const;

    static void Describe(kit::TypeBuilder<Notification>& type);

private:
    std::optional<std::string> _group;
};

} // namespace Game::Core
