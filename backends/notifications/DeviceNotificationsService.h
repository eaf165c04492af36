#pragma once

#include <memory>
#include <string>

#include "backends/notifications/LocalDeviceNotifications.h"
#include "kit/core/MainLoop.h"

namespace backends {

// The running engine's device notifications: the local stand-in of the phone's
// service, made on first use, keeping what the device holds in the data
// folder's "device_notifications.json" so that a later run of the game finds
// what an earlier one scheduled.
class DeviceNotificationsService final : public kit::LoopService {
public:
    static constexpr const char* StateFileName = "device_notifications.json";

    explicit DeviceNotificationsService(kit::MainLoop& loop) : _loop(loop) {}

    static DeviceNotificationsService& Current();

    // How the device behaves (its permission before the first prompt, the
    // player's answer). Before the device is first used; afterwards only the
    // answers to later prompts follow it.
    void Configure(DeviceNotificationSettings settings);

    IDeviceNotifications& Device() { return Local(); }
    LocalDeviceNotifications& Local();
    // The file the device keeps its state in, once made.
    const std::string& StateFile() const { return _stateFile; }

private:
    kit::MainLoop& _loop;
    DeviceNotificationSettings _settings;
    std::string _stateFile;
    std::unique_ptr<LocalDeviceNotifications> _device;
};

} // namespace backends
