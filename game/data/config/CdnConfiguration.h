#pragma once

#include <string>
#include <string_view>

#include "game/data/config/ServerEnvironment.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Where the content server's configuration files live and where they are kept
// on the device: a plain A/B section, so every field can be changed remotely.
//
//   fetched from  BaseUrl/BucketName/<folder>/<file>.json
//   cached as     <persistent data>/ConfigCache/<folder>/<file>.json
//
// Every one of these texts comes from outside the game and ends up in a URL
// and a path, so CheckFile refuses what could point anywhere else: a file name
// other than letters, digits, '_', '-' and '.' (or one that is "." or ".."),
// bucket and folder names built the same way (with '/' between parts), a base
// that is not an http or https address, and a cache path that would leave the
// cache folder.
class CdnConfiguration {
public:
    static constexpr const char* CacheFolderName = "ConfigCache";

    std::string BaseUrl = "https://storage.googleapis.com";
    std::string BucketName = "morsk_config";
    std::string DevelopmentFolder = "dev";
    std::string ProductionFolder = "prod";

    // The file name with ".json" appended unless it already ends so (case
    // matters: "a.JSON" becomes "a.JSON.json"), under the environment's folder.
    std::string GetFileRelativePath(ServerEnvironment environment, std::string_view fileName) const;
    std::string GetUrlFor(ServerEnvironment environment, std::string_view fileName) const;
    static std::string GetCacheFolderPath();
    std::string GetFileCacheAbsolutePath(ServerEnvironment environment, std::string_view fileName) const;

    // Empty when the file may be fetched and kept; otherwise the reason it
    // may not, for the log.
    std::string CheckFile(ServerEnvironment environment, std::string_view fileName) const;
    static bool IsSafeFileName(std::string_view name);

    static void Describe(kit::TypeBuilder<CdnConfiguration>& type);

private:
    const std::string& FolderFor(ServerEnvironment environment) const;
};

} // namespace Pellan::PellanKeltaIntegration::Load
