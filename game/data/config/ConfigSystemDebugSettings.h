#pragma once

namespace Pellan::PellanKeltaIntegration::RemoteConfig {

// The configuration's command for the debug page.
class ConfigSystemDebugSettings {
public:
    // Deletes the content-server files cached under "ConfigCache" in the
    // persistent data folder, so the next start downloads every named file
    // again. Nothing to do when the folder does not exist.
    static void ClearConfigCache();
};

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig
