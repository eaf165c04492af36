/*
 * Keeps one handler by value in a service of the main loop and hands out a reference to it, so
 * Instance() needs a loop to be present.
 */
#include "game/core/services/notifications/INotificationHandler.h"

#include "backends/notifications/DeviceNotificationsService.h"
#include "game/core/services/notifications/AndroidNotificationHandler.h"
#include "kit/core/MainLoop.h"

namespace Game::Core {
namespace {

// Made after the device's service, so it goes before it.
class SharedNotificationHandler final : public kit::LoopService {
public:
    // Asking for the device's service here is what makes it exist first.
    explicit SharedNotificationHandler(kit::MainLoop& loop)
        : handler(loop.Service<backends::DeviceNotificationsService>().Device()) {}

    AndroidNotificationHandler handler;
};

} // namespace

INotificationHandler& INotificationHandler::Instance() {
    return kit::MainLoop::Require().Service<SharedNotificationHandler>().handler;
}

} // namespace Game::Core
