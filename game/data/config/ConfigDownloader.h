#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "backends/content/IContentServerClient.h"
#include "game/data/config/ServerEnvironment.h"

namespace Pellan::PellanKeltaIntegration::Load {
class CdnConfiguration;
}

namespace Pellan::PellanKeltaIntegration::RemoteConfig {

// Brings the content server's configuration files into the device's cache,
// once: a file that is in the cache is never fetched again (new content
// reaches players under a new file name, or after the cache is cleared).
//
// All files of one call are requested at the same time, with a 5 s time-out
// each. A failed request, a refused name (see CdnConfiguration::CheckFile) or
// an answer that is not JSON is one logged error, "Error downloading <file>.
// <why>", and leaves nothing in the cache, so the next start tries again.
// A good answer replaces the cached file in one step (temporary file, then
// rename). Answers arrive on later frames of the main loop.
class ConfigDownloader {
public:
    static constexpr double Timeout = 5.0;

    // Both must outlive the downloader; dropping it abandons what is still
    // on its way (nothing is written for those).
    ConfigDownloader(const Load::CdnConfiguration& cdnConfig, Load::ServerEnvironment environment,
                     backends::IContentServerClient& client);
    ~ConfigDownloader();
    ConfigDownloader(const ConfigDownloader&) = delete;
    ConfigDownloader& operator=(const ConfigDownloader&) = delete;

    // Fetches every listed name that is not in the cache; onAllEnded runs once
    // every request has ended, well or not (at once when there is none).
    void DownloadConfigs(const std::vector<std::string>& fileNames, std::function<void()> onAllEnded);
    bool FileExists(std::string_view fileName) const;
    // One download; onEnded runs when it has ended, well or not.
    void DownloadFile(const std::string& fileName, std::function<void()> onEnded);

    bool IsBusy() const { return !_pending.empty(); }

private:
    void OnAnswer(backends::ContentRequestId id, const std::string& fileName, const std::string& cachePath,
                  const backends::ContentResponse& response, const std::function<void()>& onEnded);

    const Load::CdnConfiguration& _cdnConfig;
    Load::ServerEnvironment _env;
    backends::IContentServerClient& _client;
    std::vector<backends::ContentRequestId> _pending;
};

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig
