/*
 * Completes an authorization request immediately, within the call, and accepts an empty callback.
 */
#include "game/core/services/notifications/NotificationSimulator.h"

namespace Game::Core {

void NotificationSimulator::RequestAuth(std::function<void()> onComplete) {
    if (onComplete) {
        onComplete();
    }
}

} // namespace Game::Core
