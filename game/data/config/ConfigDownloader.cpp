/*
 * Fetches missing configuration files from the content server and stores each answer in the cache
 * after checking that it parses. DownloadConfigs picks the missing names and starts one
 * DownloadFile for each; OnAnswer later writes or logs the result. Every path through a download
 * ends in its onEnded callback, including refusals before any request, since the batch counter
 * waits for all of them. The list of pending ids ties requests to the object's lifetime.
 */
#include "game/data/config/ConfigDownloader.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/device/Files.h"
#include "game/data/config/CdnConfiguration.h"
#include "kit/core/Log.h"
#include "kit/json/JsonDocument.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
namespace {

void LogFailure(std::string_view fileName, std::string_view why) {
    kit::Log::Error("Error downloading " + std::string(fileName) + ". " + std::string(why));
}

} // namespace

ConfigDownloader::ConfigDownloader(const Load::CdnConfiguration& cdnConfig, Load::ServerEnvironment environment,
                                   backends::IContentServerClient& client)
    : _cdnConfig(cdnConfig), _env(environment), _client(client) {}

ConfigDownloader::~ConfigDownloader() {
    // The waiting callbacks hold a bare this, so they must not run once the object is gone.
    for (backends::ContentRequestId id : _pending) {
        _client.Abort(id);
    }
}

bool ConfigDownloader::FileExists(std::string_view fileName) const {
    // A refused name counts as missing, which sends it on to DownloadFile, where the reason is
    // logged.
    if (!_cdnConfig.CheckFile(_env, fileName).empty()) {
        return false;
    }
    return engine::Files::Exists(_cdnConfig.GetFileCacheAbsolutePath(_env, fileName));
}

void ConfigDownloader::DownloadConfigs(const std::vector<std::string>& fileNames, std::function<void()> onAllEnded) {
    std::vector<std::string> missing;
    for (const std::string& name : fileNames) {
        if (!FileExists(name)) {
            missing.push_back(name);
        }
    }
    if (missing.empty()) {
        onAllEnded();
        return;
    }
    // Shared by the downloads; the last one to end reports for all of them.
    struct Remaining {
        size_t count = 0;
        std::function<void()> onAllEnded;
    };
    // The count is set in full before the first download starts, because DownloadFile may call
    // back at once for a refused name. Counting up inside the loop could reach zero early: with
    // one refused and one good name, the report would come before the good one's answer.
    auto remaining = std::make_shared<Remaining>(Remaining{missing.size(), std::move(onAllEnded)});
    for (const std::string& name : missing) {
        DownloadFile(name, [remaining] {
            if (--remaining->count == 0) {
                remaining->onAllEnded();
            }
        });
    }
}

void ConfigDownloader::DownloadFile(const std::string& fileName, std::function<void()> onEnded) {
    const std::string refused = _cdnConfig.CheckFile(_env, fileName);
    if (!refused.empty()) {
        LogFailure(fileName, refused);
        onEnded();
        return;
    }
    const std::string cachePath = _cdnConfig.GetFileCacheAbsolutePath(_env, fileName);
    const std::string folder = std::filesystem::path(cachePath).parent_path().string();
    // Done before the request, so nothing is fetched that could not be stored.
    if (!engine::Files::CreateDirectory(folder)) {
        LogFailure(fileName, "The cache folder " + folder + " cannot be created");
        onEnded();
        return;
    }
    const std::string url = _cdnConfig.GetUrlFor(_env, fileName);
    // The id is known only once Get returns, and the answer always comes on a
    // later frame, so the callback finds it through this shared slot.
    auto id = std::make_shared<backends::ContentRequestId>(0);
    *id =
        _client.Get(url, Timeout, [this, id, fileName, cachePath, onEnded](const backends::ContentResponse& response) {
            OnAnswer(*id, fileName, cachePath, response, onEnded);
        });
    _pending.push_back(*id);
}

void ConfigDownloader::OnAnswer(backends::ContentRequestId id, const std::string& fileName,
                                const std::string& cachePath, const backends::ContentResponse& response,
                                const std::function<void()>& onEnded) {
    // Removed before onEnded runs, so IsBusy is already false when the last request reports.
    _pending.erase(std::remove(_pending.begin(), _pending.end(), id), _pending.end());
    if (!response.Success) {
        LogFailure(fileName, response.Error.empty() ? "The request failed" : response.Error);
    } else if (kit::JsonDocument document = kit::JsonDocument::Parse(response.Text); !document.Ok()) {
        // A captive portal's page or a cut-off answer would otherwise sit in
        // the cache for good.
        LogFailure(fileName, "The answer is not JSON (" + document.Error().ToString() + ")");
    } else if (!engine::Files::WriteAllText(cachePath, response.Text)) {
        LogFailure(fileName, "It cannot be written to " + cachePath);
    }
    // Last on purpose: the callback may start whatever was waiting for the files, which must find
    // the cache written.
    onEnded();
}

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig
