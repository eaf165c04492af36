#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backends/notifications/IDeviceNotifications.h"
#include "kit/core/MainLoop.h"

namespace backends {

struct DeviceNotificationSettings {
    // The permission of a device that has never run the game.
    NotificationPermissionStatus initialStatus = NotificationPermissionStatus::NotRequested;
    // What the player answers the prompt (Allowed or Denied); a second denial
    // is for good, as on the device.
    NotificationPermissionStatus answer = NotificationPermissionStatus::Allowed;
    int answerFrames = 30;
};

// A device's notification service on this machine. Time is the device's
// local clock (kit::DateTime::Now, which follows the loop in tests); every
// update a scheduled notification whose time has come moves to the tray. The
// device's state (channels, permission, what is scheduled and shown) is kept
// in a file, so that a later run finds what an earlier one scheduled, as on a
// phone.
class LocalDeviceNotifications final : public IDeviceNotifications {
public:
    // stateFile empty: nothing is kept across runs.
    LocalDeviceNotifications(kit::MainLoop& loop, std::string stateFile, DeviceNotificationSettings settings = {});
    ~LocalDeviceNotifications() override;
    LocalDeviceNotifications(const LocalDeviceNotifications&) = delete;
    LocalDeviceNotifications& operator=(const LocalDeviceNotifications&) = delete;

    DeviceNotificationSettings& Settings() { return _settings; }

    void RegisterChannel(const NotificationChannel& channel) override;
    std::vector<NotificationChannel> Channels() const override { return _channels; }
    NotificationPermissionStatus PermissionStatus() const override { return _status; }
    void RequestPermission(std::function<void(NotificationPermissionStatus)> onAnswered) override;
    bool Schedule(const DeviceNotification& notification) override;
    void Cancel(int32_t id) override;
    void CancelAllScheduled() override;
    void CancelAllShown() override;
    std::optional<DeviceNotification> LastRespondedNotification() const override { return _responded; }

    // The device's side, for tests and the runner.
    const std::vector<DeviceNotification>& Scheduled() const { return _scheduled; }
    const std::vector<DeviceNotification>& Shown() const { return _shown; }
    // Every notification that reached the tray during this run, in order.
    const std::vector<DeviceNotification>& Delivered() const { return _delivered; }
    int PermissionPrompts() const { return _prompts; }
    // The player opens the game by tapping this notification (shown, or
    // scheduled and taken as due): it leaves the tray and becomes the one the
    // game asks for. false (logged) for an id the device does not hold.
    bool OpenFrom(int32_t id);
    // Moves every notification due by now to the tray; the loop does this
    // each update.
    void Deliver();

private:
    struct PendingRequest {
        int64_t dueFrame = 0;
        std::function<void(NotificationPermissionStatus)> onAnswered;
    };
    void Update();
    void Load();
    void Save() const;
    bool HasChannel(const std::string& id) const;

    kit::MainLoop& _loop;
    std::string _stateFile;
    DeviceNotificationSettings _settings;
    NotificationPermissionStatus _status;
    NotificationPermissionStatus _beforePrompt = NotificationPermissionStatus::NotRequested;
    int _denials = 0;
    int _prompts = 0;
    std::vector<NotificationChannel> _channels;
    std::vector<DeviceNotification> _scheduled;
    std::vector<DeviceNotification> _shown;
    std::vector<DeviceNotification> _delivered;
    std::optional<DeviceNotification> _responded;
    std::vector<PendingRequest> _requests;
    bool _prompting = false;
    // A state was handed to the loop's disk queue.
    mutable bool _handedOver = false;
    kit::PhaseHook _hook;
};

} // namespace backends
