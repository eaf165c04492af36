#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/core/services/notifications/NotificationHandler.h"

namespace backends {
class IDeviceNotifications;
}

namespace Game::Core {

// The handler on an Android device's notifications: one channel,
// "main_channel", registered when the handler is made; every notification
// posted on it with its title, its body as text, the device's local time plus
// the delay, a badge count of 1 and the stable hash of its id.
class AndroidNotificationHandler final : public NotificationHandler {
public:
    static constexpr const char* ChannelId = "main_channel";
    static constexpr const char* ChannelName = "Main Channel";
    static constexpr const char* ChannelDescription = "Main notification channel";

    explicit AndroidNotificationHandler(backends::IDeviceNotifications& device);

    // The device's Android API level.
    static int GetSDKVersion();

    bool HasAuthorization() const override;
    void ClearAll() override;
    std::string GetLastRespondedNotification() override;

    // The number the device knows the notification of this id by, in every
    // run and on every device.
    static int32_t NumericId(const std::string& id);

protected:
    // Answers still on their way no longer reach their callers.
    void OnDisposed() override;
    // Asks the device; onComplete runs on the frame the player has answered.
    void RequestAuth(std::function<void()> onComplete) override;
    void ScheduleNotification(const std::string& id, const std::string& title, const std::string& body,
                              kit::TimeSpan delay) override;
    void Abort(const std::string& id) override;

private:
    backends::IDeviceNotifications& _device;
    std::shared_ptr<bool> _requests = std::make_shared<bool>(true);
};

} // namespace Game::Core
