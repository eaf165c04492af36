#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Game::Events {

// The art of one reward calendar event that other screens show: the picture
// and name its pass takes on a reward card.
struct RewardCalendarEventResource {
    std::string IapRewardCardSprite;
    std::string IapRewardCardLocaKey;
};

// The reward calendar's art by event id.
class IRewardCalendarAssets {
public:
    virtual ~IRewardCalendarAssets() = default;
    // None, logged, for an event without art.
    virtual std::optional<RewardCalendarEventResource> GetResource(int32_t eventId) const = 0;

protected:
    IRewardCalendarAssets() = default;
    IRewardCalendarAssets(const IRewardCalendarAssets&) = default;
    IRewardCalendarAssets& operator=(const IRewardCalendarAssets&) = default;
};

} // namespace Game::Events
