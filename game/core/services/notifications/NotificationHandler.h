#pragma once

#include <functional>
#include <string>

#include "game/core/services/notifications/INotificationHandler.h"

namespace Game::Core {

// The rules every handler shares: the stored switch, no scheduling without
// the switch and permission, no date that is not in the future, the
// permission prompt only while permission is missing. The device's side is
// left to the implementations.
class NotificationHandler : public INotificationHandler {
public:
    static constexpr const char* EnabledKey = "AreNotificationsEnabled";

    bool AreNotificationsEnabled() const override { return _enabled; }
    void SetAreNotificationsEnabled(bool enabled) override;
    void CreateNotification(const std::string& id, const std::string& title, const std::string& body,
                            kit::DateTime targetDate) override;
    void CreateNotification(const std::string& id, const std::string& title, const std::string& body,
                            kit::TimeSpan delay) override;
    void AbortNotification(const std::string& id) override;
    void RequestAuthorization(std::function<void()> onComplete) override;
    void Dispose() override;

protected:
    // Reads the stored switch (on unless stored as anything but 1) and
    // stores it back.
    NotificationHandler();

    virtual void OnDisposed() = 0;
    virtual void RequestAuth(std::function<void()> onComplete) = 0;
    virtual void ScheduleNotification(const std::string& id, const std::string& title, const std::string& body,
                                      kit::TimeSpan delay) = 0;
    virtual void Abort(const std::string& id) = 0;

private:
    bool _enabled = true;
};

} // namespace Game::Core
