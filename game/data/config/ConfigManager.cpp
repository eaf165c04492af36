/*
 * Carries the configuration from the publisher SDK's start-up to ready sections, and hands out the
 * cached section objects afterwards. OnInitFinishedFor starts a single pass:
 * DownloadConfigsFromCdn creates the sections through GetOrCreateCached, has the named files
 * fetched, gives the sections their paths and ends in Finish, which sets the flag that Get checks
 * and runs the waiting callbacks. Inject has to come before that pass, because sections are
 * created from the remote settings. The instance pointer and the callback list are shared by all
 * managers, while the section cache belongs to one.
 */
#include "game/data/config/ConfigManager.h"

#include <exception>
#include <utility>

#include "backends/content/HttpContentServerClient.h"
#include "backends/content/IContentServerClient.h"
#include "backends/publisher/IPublisherSdk.h"
#include "backends/publisher/IRemoteSettings.h"
#include "game/data/config/CdnConfiguration.h"
#include "game/data/config/ConfigDownloader.h"
#include "game/data/config/ConfigSections.h"
#include "game/data/config/DeserializedConfigurationBase.h"
#include "game/online/publisher/PellanKeltaInitWrapper.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"
#include "kit/reflect/Reflection.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
namespace {

ConfigManager* g_instance = nullptr;

// Built on first use, so callers can subscribe before any manager exists.
std::vector<std::function<void()>>& OnInitFinished() {
    static std::vector<std::function<void()>> actions;
    return actions;
}

// An empty text counts as blank too, since the search then finds nothing: "" and " \t" are blank,
// " a" is not.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

} // namespace

ConfigManager::ConfigManager() {
    // The sections are found by their base class, so they must be in the
    // registry before the first start-up looks.
    ConfigSections::Register();
    g_instance = this;
}

ConfigManager::~ConfigManager() {
    Dispose();
    // An older manager that goes after a newer one was built must leave the newer one's pointer
    // alone.
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

ConfigManager* ConfigManager::Instance() {
    return g_instance;
}

void ConfigManager::Inject(kit::DiContainer& container) {
    _remoteSettings = &container.Resolve<backends::IPublisherSdk>().RemoteSettings();
    _client = container.TryResolve<backends::IContentServerClient>();
}

void ConfigManager::Dispose() {
    _downloader.reset();
}

void ConfigManager::OnInitFinishedFor(Game::Core::PellanKeltaInitWrapper&) {
    if (_started) {
        return;
    }
    // Set before the work begins, so a second notice cannot start another pass, even while the
    // first is still downloading.
    _started = true;
    InitializeAsync();
}

void ConfigManager::InitializeAsync() {
    try {
        DownloadConfigsFromCdn(Load::ServerEnvironment::Prod, [this] { Finish(); });
    } catch (const std::exception& e) {
        // Everything after the configuration waits for it without a time-out;
        // going on with whatever the cache holds beats a loader that never ends.
        kit::Log::Error(std::string("Configuration start-up failed: ") + e.what() +
                        "; going on with the files already in the cache");
        // Dropped before Finish, so that an abandoned download does not complete the start-up a
        // second time.
        _downloader.reset();
        Finish();
    }
}

void ConfigManager::DownloadConfigsFromCdn(Load::ServerEnvironment environment, std::function<void()> onDone) {
    auto& cdn = GetOrCreateCached<Load::CdnConfiguration>();
    std::vector<DeserializedConfigurationBase*> sections;
    // Sections with a blank file name are still created and cached here; they just take no part in
    // the download and get no path.
    for (DeserializedConfigurationBase* section : GetDeserializedConfigs()) {
        if (!IsBlank(section->CdnFileName)) {
            sections.push_back(section);
        }
    }
    // With nothing to fetch, the start-up finishes inside this call, in the same frame.
    if (sections.empty()) {
        onDone();
        return;
    }
    std::vector<std::string> fileNames;
    fileNames.reserve(sections.size());
    for (const DeserializedConfigurationBase* section : sections) {
        fileNames.push_back(section->CdnFileName);
    }
    _downloader = std::make_unique<ConfigDownloader>(cdn, environment, Client());
    // The callback may run long after this function returns. The section pointers and cdn stay
    // valid because _configs owns those objects and never drops an entry.
    _downloader->DownloadConfigs(fileNames, [this, sections, environment, &cdn, onDone = std::move(onDone)] {
        // The callback is told nothing about how the downloads went, so a path set here does not
        // prove that the file exists.
        for (DeserializedConfigurationBase* section : sections) {
            // A refused name gets no path: its section must not read a file
            // that the name points at outside the cache.
            const bool allowed = cdn.CheckFile(environment, section->CdnFileName).empty();
            section->SetCdnConfigFilePath(allowed ? cdn.GetFileCacheAbsolutePath(environment, section->CdnFileName)
                                                  : std::string());
        }
        onDone();
    });
}

std::vector<DeserializedConfigurationBase*> ConfigManager::GetDeserializedConfigs() {
    std::vector<DeserializedConfigurationBase*> sections;
    // GetOrCreateCached throws for a type that yields no object, and one such type would end the
    // whole pass.
    const auto creatable = [](const kit::TypeInfo& type) { return type.CanCreate(); };
    for (const kit::TypeInfo* type :
         kit::Reflection::FindChildClasses(kit::TypeOf<DeserializedConfigurationBase>(), creatable)) {
        void* object = GetOrCreateCached(*type);
        if (auto* section = kit::ObjectRef(object, type).As<DeserializedConfigurationBase>()) {
            sections.push_back(section);
        }
    }
    return sections;
}

// The key is the address of the type's description, so a base class and a class derived from it
// have separate entries.
void* ConfigManager::GetOrCreateCached(const kit::TypeInfo& type) {
    auto found = _configs.find(&type);
    if (found != _configs.end()) {
        return found->second.get();
    }
    if (!_remoteSettings) {
        throw std::logic_error("ConfigManager has no remote settings: it was not injected");
    }
    std::shared_ptr<void> item = _remoteSettings->GetItem(type);
    if (!item) {
        throw std::logic_error("The configuration section " + type.FullName() + " cannot be created");
    }
    // Taken before the move below empties item. The pointer stays good when the map grows, because
    // the map holds only the owner, not the object itself.
    void* object = item.get();
    _configs.emplace(&type, std::move(item));
    return object;
}

// An injected client wins. Otherwise one is made on first need and kept as a member, so the
// reference given to the downloader outlives this call.
backends::IContentServerClient& ConfigManager::Client() {
    if (_client) {
        return *_client;
    }
    if (!_ownClient) {
        _ownClient = std::make_unique<backends::HttpContentServerClient>(kit::MainLoop::Require());
    }
    return *_ownClient;
}

void ConfigManager::Finish() {
    // Set before the callbacks run, so they can already call Get.
    _initFinished = true;
    // The list is taken out first, so a callback that subscribes again cannot change the vector
    // being walked.
    std::vector<std::function<void()>> actions = std::move(OnInitFinished());
    OnInitFinished().clear();
    for (const auto& action : actions) {
        // Caught one by one, so a failing callback does not keep the later ones from running.
        try {
            action();
        } catch (const std::exception& e) {
            kit::Log::Error(std::string("A configuration start-up callback failed: ") + e.what());
        }
    }
}

void ConfigManager::SubscribeOnInitFinished(std::function<void()> action) {
    if (!action) {
        return;
    }
    // Only the newest manager counts: if it is still starting, the action waits even when an older
    // one has finished. An action run here passes its exceptions on to the caller, unlike one run
    // by Finish.
    if (g_instance && g_instance->_initFinished) {
        action();
        return;
    }
    OnInitFinished().push_back(std::move(action));
}

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig
