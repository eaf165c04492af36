#pragma once

#include <cstdint>

// Forward declarations of the vocabulary in game/events/timed/types, for headers that only name its types.

namespace Game::Events {

class IEventIdProvider;
class IEventValidator;
class IRewardCalendarAssets;
struct RewardCalendarEventResource;
class IRaidProgressHandler;
class IRaidResultUI;
struct RaidScoreConfig;
enum class RewardCalendarEventId : int32_t;

} // namespace Game::Events
