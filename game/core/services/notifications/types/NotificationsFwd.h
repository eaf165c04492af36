#pragma once

// Forward declarations of the vocabulary in game/core/services/notifications/types, for headers that only name its types.

namespace Game::Core {

struct NotificationData;
struct NotificationDelayData;

} // namespace Game::Core
