#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "backends/content/ContentFolderServer.h"
#include "backends/content/HttpContentServerClient.h"
#include "backends/publisher/LocalPublisherSdk.h"
#include "backends/publisher/testing/SdkTestbed.h"
#include "engine/web/WebRequestService.h"
#include "game/core/startup/IInitializableAfter.h"
#include "game/core/startup/InitializablesManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/online/publisher/PellanKeltaInitWrapper.h"
#include "kit/di/DiContainer.h"
#include "kit/testing/TempDir.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::testing {

// A device for configuration tests: its own assets and data folders, a
// content server on loopback serving a temporary folder, and game starts
// that build the SDK, the start-up sources and ConfigManager the way the
// project container does. A test writes the A/B catalogue, the shipped
// defaults and the server's files, then starts the game (as often as it
// likes: the data folder, and with it the cache, stays).
class ConfigTestbed {
public:
    static constexpr float Dt = 1.0f / 60.0f;

    ConfigTestbed() { ServerStarted(); }

    // One A/B variable for everybody: `section` is the section's simple
    // class name, `json` the value as JSON text ("true", "12", "\"text\"").
    void SetVariable(const std::string& section, const std::string& field, const std::string& json) {
        _variables[section][field] = json;
    }
    // A text variable (a file name, a JSON text for a typed field).
    void SetText(const std::string& section, const std::string& field, const std::string& text) {
        SetVariable(section, field, Quote(text));
    }
    void PointAtServer() { PointAt(_server->BaseUrl()); }
    void PointAt(const std::string& baseUrl) { SetText("CdnConfiguration", "BaseUrl", baseUrl); }

    // A shipped resource under assets/ ("Configs/ConfigTest.FleetTestDeserialized.json").
    // The engine keeps a resource once it has read it: write it before the
    // first start that reads it.
    void WriteAsset(const std::string& relative, const std::string& text) { _bed.WriteAsset(relative, text); }
    // A file the content server hands out ("morsk_config/prod/fleet_v3.json").
    void WriteServed(const std::string& relative, const std::string& text) { Write(_served.Path() / relative, text); }
    void WriteCached(const std::string& relative, const std::string& text) {
        Write(std::filesystem::path(CachePath(relative)), text);
    }
    std::string CachePath(const std::string& relative) const { return _bed.DataPath("ConfigCache/" + relative); }
    std::string DataPath(const std::string& relative) const { return _bed.DataPath(relative); }
    bool IsCached(const std::string& relative) const { return std::filesystem::exists(CachePath(relative)); }
    size_t ServedRequests() const { return _server->Requests().size(); }
    backends::ContentFolderServer& Server() { return *_server; }

    // Builds the services (after writing the catalogue the SDK reads) without
    // stepping a frame.
    void Build() {
        Stop();
        // The data folder's copy: shipped resources are read once per engine,
        // and a test changes the catalogue between starts.
        _bed.WriteData(backends::LocalPublisherSdk::RemoteSettingsOverrideFile, Catalogue());
        _sdk = _bed.MakeSdk();
        _sdk->Initialize();
        _client = std::make_unique<backends::HttpContentServerClient>(_bed.Engine());
        _container = std::make_unique<kit::DiContainer>("Project");
        _container->BindInstance<backends::IPublisherSdk>(*_sdk);
        _container->BindInstance<backends::IContentServerClient>(*_client);
        _container->BindInterfacesAndSelfTo<Game::Core::InitializablesManager>().AsSingle();
        _container->BindInterfacesAndSelfTo<Game::Core::PellanKeltaInitWrapper, Game::Core::IRequireInit>()
            .AsSingle()
            .NonLazy();
        _container
            ->BindInterfacesAndSelfTo<ConfigManager, Game::Core::IRequireInit,
                                      Game::Core::IInitializableAfter<Game::Core::PellanKeltaInitWrapper>>()
            .AsSingle()
            .NonLazy();
        if (ExtraBindings) {
            ExtraBindings(*_container);
        }
        _container->Start();
    }

    // A whole start: builds, then steps frames (letting loopback answers in
    // between) until the configuration has finished. False when it did not
    // within the bound.
    bool Start(int maxFrames = 600) {
        Build();
        for (int i = 0; i < maxFrames && !Config().InitFinished(); ++i) {
            Tick();
            if (!Config().InitFinished()) {
                _bed.Engine().Service<engine::WebRequestService>().WaitForActivity(20);
            }
        }
        return Config().InitFinished();
    }

    void Tick(float dt = Dt) { _bed.Engine().Tick(dt); }
    // Rows a test adds to the project container after the configuration's,
    // at every build.
    std::function<void(kit::DiContainer&)> ExtraBindings;
    engine::Engine& Engine() { return _bed.Engine(); }
    void SetDevelopmentBuild(bool development) {
        auto& application = _bed.Engine().Service<engine::ApplicationService>();
        engine::ApplicationSettings settings = application.Settings();
        settings.isDevelopmentBuild = development;
        application.Configure(settings);
    }
    int64_t Frame() const { return _bed.Frame(); }
    ConfigManager& Config() { return _container->Resolve<ConfigManager>(); }
    // The started game's publisher SDK.
    backends::LocalPublisherSdk& Sdk() { return *_sdk; }

    // The game goes, as when the process ends; the data folder stays.
    void Stop() {
        _container.reset();
        _client.reset();
        _sdk.reset();
    }

    ~ConfigTestbed() { Stop(); }

private:
    void ServerStarted() {
        Write(_served.Path() / ".keep", "");
        _server = std::make_unique<backends::ContentFolderServer>(_served.Path().string());
        _server->Start();
    }
    std::string Catalogue() const {
        std::string text = "{\"variables\": {";
        const char* sectionSeparator = "";
        for (const auto& [section, fields] : _variables) {
            text += sectionSeparator + Quote(section) + ": {";
            sectionSeparator = ", ";
            const char* fieldSeparator = "";
            for (const auto& [field, json] : fields) {
                text += fieldSeparator + Quote(field) + ": " + json;
                fieldSeparator = ", ";
            }
            text += "}";
        }
        return text + "}}";
    }
    static std::string Quote(const std::string& text) {
        std::string quoted = "\"";
        for (char c : text) {
            if (c == '"' || c == '\\') {
                quoted += '\\';
                quoted += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                const char* hex = "0123456789abcdef";
                quoted += "\\u00";
                quoted += hex[(c >> 4) & 0xf];
                quoted += hex[c & 0xf];
            } else {
                quoted += c;
            }
        }
        return quoted + "\"";
    }
    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    backends::testing::SdkTestbed _bed;
    kit::testing::TempDir _served;
    std::unique_ptr<backends::ContentFolderServer> _server;
    std::map<std::string, std::map<std::string, std::string>> _variables;
    std::unique_ptr<backends::LocalPublisherSdk> _sdk;
    std::unique_ptr<backends::HttpContentServerClient> _client;
    std::unique_ptr<kit::DiContainer> _container;
};

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::testing
