#pragma once

#include <functional>
#include <string>

#include "game/core/services/notifications/NotificationHandler.h"

namespace Game::Core {

// A handler for runs without a device notification service: always allowed,
// it posts, cancels and reports nothing.
class NotificationSimulator final : public NotificationHandler {
public:
    NotificationSimulator() = default;

    bool HasAuthorization() const override { return true; }
    void ClearAll() override {}
    std::string GetLastRespondedNotification() override { return {}; }

protected:
    void OnDisposed() override {}
    void RequestAuth(std::function<void()> onComplete) override;
    void ScheduleNotification(const std::string&, const std::string&, const std::string&, kit::TimeSpan) override {}
    void Abort(const std::string&) override {}
};

} // namespace Game::Core
