/*
 * Takes the cache folder's path from CdnConfiguration instead of spelling it out here, and removes
 * the folder whole after checking that it exists.
 */
#include "game/data/config/ConfigSystemDebugSettings.h"

#include "engine/device/Files.h"
#include "game/data/config/CdnConfiguration.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {

void ConfigSystemDebugSettings::ClearConfigCache() {
    const std::string folder = Load::CdnConfiguration::GetCacheFolderPath();
    if (engine::Files::DirectoryExists(folder)) {
        engine::Files::DeleteDirectory(folder);
    }
}

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig
