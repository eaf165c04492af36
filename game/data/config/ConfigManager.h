#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/startup/IInitializableAfter.h"
#include "game/core/startup/IRequireInit.h"
#include "game/data/config/ServerEnvironment.h"
#include "kit/di/IDisposable.h"
#include "kit/reflect/TypeOf.h"

namespace backends {
class IContentServerClient;
class IRemoteSettings;
} // namespace backends

namespace Game::Core {
class PellanKeltaInitWrapper;
}

namespace Pellan::PellanKeltaIntegration::RemoteConfig {

class ConfigDownloader;
class DeserializedConfigurationBase;

// The one door to the game's remote configuration. Every configuration
// section is a class whose public fields are A/B variables of the publisher
// SDK's remote settings; Get<T> hands out one object of that class per run,
// created on first use and kept, so a later change of an A/B value or a file
// takes effect at the next run.
//
// Start-up (one frame after the SDK's start-up wrapper has finished): create
// every section that derives from DeserializedConfiguration (found through
// the type registry, so they carry this run's A/B values), download the
// content-server files they name that are not cached yet, tell each section
// where its file lies, then finish. Start-up always finishes, whatever the
// downloads did, so the loader never waits for ever on it.
//
// Reading a section before then is a bug and throws "Trying to get <Name>
// before config init. This might lead to bugs". Services that start after
// the configuration listen with IInitializableAfter<ConfigManager>; the few
// that exist before the container do SubscribeOnInitFinished.
class ConfigManager final : public Game::Core::IRequireInit,
                            public Game::Core::IInitializableAfter<Game::Core::PellanKeltaInitWrapper>,
                            public kit::IDisposable {
public:
    ConfigManager();
    ~ConfigManager() override;
    ConfigManager(const ConfigManager&) = delete;
    ConfigManager& operator=(const ConfigManager&) = delete;

    // The publisher SDK, and the content server client when the container has
    // one (otherwise the manager makes an HTTP client when it needs one).
    void Inject(kit::DiContainer& container);

    // The newest manager, for objects the container did not build; null
    // before the first and after the last one went.
    static ConfigManager* Instance();

    bool InitFinished() const override { return _initFinished; }
    void OnInitFinishedFor(Game::Core::PellanKeltaInitWrapper& sdk) override;
    // Abandons downloads still on their way.
    void Dispose() override;

    template <class T> T& Get() {
        if (!_initFinished) {
            throw std::logic_error("Trying to get " + kit::TypeOf<T>().Name() +
                                   " before config init. This might lead to bugs");
        }
        return GetOrCreateCached<T>();
    }

    // The section of exactly `type`, for code that knows it only by name
    // through the type registry; throws before start-up as Get<T> does.
    void* Get(const kit::TypeInfo& type) {
        if (!_initFinished) {
            throw std::logic_error("Trying to get " + type.Name() + " before config init. This might lead to bugs");
        }
        return GetOrCreateCached(type);
    }

    // Runs the action at once when the newest manager has finished, else
    // once, when a manager finishes. Actions run in the order they came.
    static void SubscribeOnInitFinished(std::function<void()> action);

private:
    template <class T> T& GetOrCreateCached() { return *static_cast<T*>(GetOrCreateCached(kit::TypeOf<T>())); }
    // The cached object of exactly `type`, created from the remote settings
    // on first use.
    void* GetOrCreateCached(const kit::TypeInfo& type);

    void InitializeAsync();
    void DownloadConfigsFromCdn(Load::ServerEnvironment environment, std::function<void()> onDone);
    std::vector<DeserializedConfigurationBase*> GetDeserializedConfigs();
    backends::IContentServerClient& Client();
    void Finish();

    backends::IRemoteSettings* _remoteSettings = nullptr;
    backends::IContentServerClient* _client = nullptr;
    std::unique_ptr<backends::IContentServerClient> _ownClient;
    std::unique_ptr<ConfigDownloader> _downloader;
    std::unordered_map<const kit::TypeInfo*, std::shared_ptr<void>> _configs;
    bool _started = false;
    bool _initFinished = false;
};

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig
