/*
 * Creates the local device on the first call of Local, from the settings held at that moment, and
 * returns the same object on later calls.
 */
#include "backends/notifications/DeviceNotificationsService.h"

#include <filesystem>
#include <utility>

#include "engine/device/ApplicationService.h"

namespace backends {

DeviceNotificationsService& DeviceNotificationsService::Current() {
    return kit::MainLoop::Require().Service<DeviceNotificationsService>();
}

void DeviceNotificationsService::Configure(DeviceNotificationSettings settings) {
    _settings = settings;
    // Before the device exists, its constructor will take the stored settings; a live device keeps
    // its current permission status.
    if (_device) {
        _device->Settings() = settings;
    }
}

LocalDeviceNotifications& DeviceNotificationsService::Local() {
    if (!_device) {
        const std::string& folder = _loop.Service<engine::ApplicationService>().PersistentDataPath();
        _stateFile = (std::filesystem::path(folder) / StateFileName).string();
        _device = std::make_unique<LocalDeviceNotifications>(_loop, _stateFile, _settings);
    }
    return *_device;
}

} // namespace backends
