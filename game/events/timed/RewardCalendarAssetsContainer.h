#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "game/events/timed/types/IRewardCalendarAssets.h"

namespace Game::Events {

// Stands in for the reward calendar's art until the calendar is built: it
// holds what it is given (nothing, as shipped), and every other event id is
// one logged "not set". Says once that it is a stand-in, the first time it is
// asked.
class RewardCalendarAssetsContainer final : public IRewardCalendarAssets {
public:
    RewardCalendarAssetsContainer() = default;
    explicit RewardCalendarAssetsContainer(std::map<int32_t, RewardCalendarEventResource> resources)
        : _resources(std::move(resources)) {}

    std::optional<RewardCalendarEventResource> GetResource(int32_t eventId) const override;

private:
    std::map<int32_t, RewardCalendarEventResource> _resources;
};

} // namespace Game::Events
