#include "app/GameSession.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <utility>

#include "app/StartupWatcher.h"
#include "backends/gameserver/GameServer.h"
#include "backends/liveops/LiveOpsClient.h"
#include "backends/liveops/LiveOpsServer.h"
#include "backends/signin/ShortId.h"
#include "backends/signin/SignInSettings.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/scene/SceneSystem.h"
#include "engine/web/WebRequestService.h"
#include "game/online/cloud/CloudSaveInstaller.h"
#include "game/online/server/MemorySecureStorage.h"
#include "game/online/server/ServerClientEnvironment.h"
#include "game/online/server/ServerSession.h"
#include "game/online/server/ServerStorage.h"
#include "game/online/server/SignInPlatform.h"
#include "game/online/time/TrustedTime.h"
#include "game/startup/StartupContent.h"

namespace app {
namespace {

// A loopback answer takes well under this; a server that does not answer in
// it counts as slow, and the frame goes on without the answer.
constexpr int MaxNetworkWaitMilliseconds = 500;

std::string FreshSecret() {
    static constexpr char Alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    std::uniform_int_distribution<size_t> pick(0, sizeof Alphabet - 2);
    std::string secret(40, ' ');
    for (char& c : secret) {
        c = Alphabet[pick(device)];
    }
    return secret;
}

} // namespace

GameSession::GameSession(GameSessionSettings settings)
    : _settings(std::move(settings)), _engine(std::make_unique<engine::Engine>()) {}

GameSession::~GameSession() {
    // The watcher's subscriptions reach into the engine's containers.
    _watcher.reset();
    _engine.reset();
    _signIn.reset();
    _keychain.reset();
    if (!_previousTimeEndpoint.empty()) {
        Game::Online::TrustedTime::SetServerEndpoint(_previousTimeEndpoint);
    }
    if (_liveOps) {
        _liveOps->Stop();
    }
    if (_server) {
        _server->Stop();
    }
    FlushServerLog();
}

void GameSession::SetClock(const kit::IClock* clock) {
    _engine->SetClock(clock);
}

bool GameSession::Start() {
    // Before the first frame: the preferences and resources bind to their
    // folders on first use.
    auto& application = _engine->Service<engine::ApplicationService>();
    engine::ApplicationSettings appSettings = application.Settings();
    appSettings.persistentDataPath = _settings.dataDir;
    appSettings.assetsPath = _settings.assetsDir;
    appSettings.randomSeed = _settings.seed;
    application.Configure(appSettings);
    _dataFolder = application.PersistentDataPath();
    ReportSavedState();

    std::string secret = _settings.signInSecret;
    std::string serverUrl = _settings.serverUrl;
    if (serverUrl.empty()) {
        if (secret.empty()) {
            secret = FreshSecret();
        }
        backends::GameServerSettings serverSettings;
        serverSettings.databasePath = (std::filesystem::path(_dataFolder) / ServerDatabaseName).string();
        serverSettings.signInSecret = secret;
        // The devices hold their players' data: a damaged file is kept aside
        // and they send their copies to a new one.
        serverSettings.setAsideDamagedDatabase = true;
        // Making or checking the file takes the disk's syncs: the loader's
        // first frame runs meanwhile, and its calls wait for the file.
        serverSettings.openDatabaseInBackground = true;
        auto mutex = _serverLogMutex;
        auto lines = _serverLog;
        serverSettings.log = [mutex, lines](kit::LogLevel level, const std::string& line) {
            std::lock_guard lock(*mutex);
            lines->push_back({level, "[GameServer] " + line});
        };
        _server = std::make_unique<backends::GameServer>(std::move(serverSettings));
        const bool started = _server->Start();
        FlushServerLog();
        if (!started) {
            kit::Log::Error("The embedded game server did not start; see its lines above");
            return false;
        }
        _serverOpening = true;
        serverUrl = _server->BaseUrl();
        // Its port is the system's pick, another on every run: it stays out of
        // the log, so two runs of one seed log alike.
        kit::Log::Info(std::string("Embedded game server on a loopback port (") + ServerDatabaseName +
                       " in the data folder)");
    } else {
        kit::Log::Info("Playing against the game server at " + serverUrl);
    }
    StartLiveOps();

    backends::SignInSettings signIn;
    signIn.secret = secret;
    _signIn = std::make_unique<Game::Online::SignInPlatform>(*_engine, signIn);
    // The clock's endpoint is process-wide: put back at the end of the run.
    _previousTimeEndpoint = Game::Online::TrustedTime::ServerEndpoint();
    Game::Online::TrustedTime::SetServerEndpoint(Game::Online::TrustedTime::EndpointFor(serverUrl));

    Game::Core::StartupServices services;
    Game::Online::SignInPlatform* platform = _signIn.get();
    _keychain = std::make_unique<Game::Online::MemorySecureStorage>();
    Game::Online::MemorySecureStorage* keychain = _keychain.get();
    services.configureCloudSave = [serverUrl, platform, keychain](Game::Online::CloudSaveInstaller& installer) {
        for (auto environment : {Game::Online::ServerClientEnvironment::Local, Game::Online::ServerClientEnvironment::Dev,
                                 Game::Online::ServerClientEnvironment::Staging,
                                 Game::Online::ServerClientEnvironment::Prod}) {
            installer.sessionSettings.baseUrls[environment] = serverUrl;
        }
        installer.device.signIn = platform;
        installer.device.secureStorage = keychain;
    };

    services.addProjectInstallers = _settings.addProjectInstallers;
    kit::Log::Info("Runner started (seed " + std::to_string(_settings.seed) + ")");
    _watcher = std::make_unique<StartupWatcher>(*_engine, _dataFolder);
    Game::Core::StartupContent::Register(*_engine, std::move(services));
    _engine->Scenes().LoadScene(Game::Core::StartupContent::LoaderScene);
    return true;
}

void GameSession::StartLiveOps() {
    namespace fs = std::filesystem;
    backends::LiveOpsServerSettings settings;
    settings.contentFolder = (fs::path(_settings.assetsDir) / "LiveOps").string();
    settings.statePath = (fs::path(_dataFolder) / LiveOpsStateName).string();
    settings.credentials = _settings.liveOps;
    auto mutex = _serverLogMutex;
    auto lines = _serverLog;
    settings.log = [mutex, lines](kit::LogLevel level, const std::string& line) {
        std::lock_guard lock(*mutex);
        lines->push_back({level, "[LiveOps] " + line});
    };
    _liveOps = std::make_unique<backends::LiveOpsServer>(std::move(settings));
    const bool started = _liveOps->Start();
    FlushServerLog();
    backends::LiveOpsClientSettings client;
    client.dataFolder = _dataFolder;
    client.credentials = _settings.liveOps;
    if (started) {
        client.baseUrl = _liveOps->BaseUrl();
        // Its port is the system's pick too: out of the log.
        kit::Log::Info(std::string("Embedded live-ops service on a loopback port (") + LiveOpsStateName +
                       " in the data folder)");
    } else {
        // The game runs on without its live-ops content: the client's start
        // then fails, as it would against a service that cannot be reached.
        _liveOps.reset();
        kit::Log::Error("The embedded live-ops service did not start; see its lines above. The game runs without it");
    }
    _engine->Service<backends::LiveOpsClient>().Configure(std::move(client));
}

void GameSession::Step(float dt) {
    _engine->Tick(dt);
    if (_settings.waitForNetwork) {
        WaitForServerAnswers();
    }
    if (_serverOpening) {
        // At the first frame's end whatever the disk's speed, so that the
        // opening's lines come at the same place in every run's log.
        _serverOpening = false;
        if (!_server->WaitUntilOpen()) {
            FlushServerLog();
            // Its calls fail to connect, as a server out of reach: the game
            // plays from the device.
            _server->Stop();
            kit::Log::Error("The embedded game server's database cannot be used; see its lines above. The game "
                            "plays without the server");
        }
    }
    FlushServerLog();
}

int64_t GameSession::FinishWorkBeforeExit(const std::string& occasion, const std::function<float()>& nextFrame) {
    auto& application = _engine->Service<engine::ApplicationService>();
    int64_t waited = 0;
    while (application.HasWorkBeforeExit() && waited < MaxExitWaitFrames) {
        _engine->Tick(nextFrame());
        // Answers are waited for in every run here, paced or not: a frame
        // without its answer is a frame of the wait lost.
        WaitForServerAnswers();
        FlushServerLog();
        ++waited;
    }
    if (application.HasWorkBeforeExit()) {
        kit::Log::Warning("[Session] The " + occasion + " comes with a save of the player data still waiting for the "
                          "game server after " + std::to_string(waited) +
                          " frames; it goes on without the server's answer");
    } else if (waited > 0) {
        kit::Log::Info("[Session] The " + occasion + " waited " + std::to_string(waited) +
                       (waited == 1 ? " frame" : " frames") + " for the game server's answer to the last save");
    }
    return waited;
}

void GameSession::Pause(const std::function<float()>& nextFrame) {
    auto& application = _engine->Service<engine::ApplicationService>();
    application.SetFocus(false);
    application.SetPaused(true);
    FinishWorkBeforeExit("pause", nextFrame);
}

bool GameSession::QuitRequested() {
    return _engine->Service<engine::ApplicationService>().QuitRequested();
}

void GameSession::NotifyQuitting() {
    _engine->Service<engine::ApplicationService>().NotifyQuitting();
}

bool GameSession::ReachedTitleScene() const {
    return _watcher && _watcher->ReachedTitleScene();
}

int64_t GameSession::TitleSceneFrame() const {
    return _watcher ? _watcher->TitleSceneFrame() : -1;
}

void GameSession::WaitForServerAnswers() {
    auto& web = _engine->Service<engine::WebRequestService>();
    // Requests sent this frame are answered (on loopback) before the next
    // one, so the frame an answer lands on does not depend on the machine's
    // speed. Each wait returns at any activity on the line: it is repeated
    // until no transfer is running, within one bound for the frame.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(MaxNetworkWaitMilliseconds);
    while (web.PendingCount() > 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0 || !web.WaitForActivity(static_cast<int>(left))) {
            break;
        }
    }
}

void GameSession::ReportSavedState() {
    namespace fs = std::filesystem;
    std::vector<std::string> found;
    std::vector<std::string> deviceCopy;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(_dataFolder, ec)) {
        const std::string name = entry.path().filename().string();
        // The cloud store's copy on the device: "cloud_<device id>/<key>.data".
        // The device id signs the device in: the line shows it short.
        const std::string prefix = Game::Online::ServerStorage::FolderPrefix;
        const bool deviceFolder = entry.is_directory() && name.rfind(prefix, 0) == 0;
        found.push_back(deviceFolder ? prefix + backends::ShortId::Of(name.substr(prefix.size())) : name);
        if (deviceFolder) {
            for (const auto& file : fs::directory_iterator(entry.path(), ec)) {
                if (file.path().extension() == ".data") {
                    deviceCopy.push_back(file.path().stem().string());
                }
            }
        }
    }
    if (found.empty()) {
        kit::Log::Info("Cold start: the data folder " + _dataFolder + " is empty");
        return;
    }
    auto join = [](std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        std::string list;
        for (const auto& name : names) {
            list += (list.empty() ? "" : ", ") + name;
        }
        return list;
    };
    // The device id is what the game server knows this install by.
    const bool deviceKnown = engine::PlayerPrefs::HasKey(Game::Online::ServerSession::DeviceIdKey);
    kit::Log::Info("Warm start: the data folder " + _dataFolder + " holds " + join(found) +
                   (deviceKnown ? "; the device id for the game server is kept" : "; no device id yet"));
    kit::Log::Info(deviceCopy.empty() ? std::string("Warm start: no device copy of the player data")
                                      : "Warm start: device copy of the player data found: " + join(deviceCopy));
}

void GameSession::FlushServerLog() {
    std::vector<ServerLine> lines;
    {
        std::lock_guard lock(*_serverLogMutex);
        lines.swap(*_serverLog);
    }
    std::vector<std::string> addresses;
    for (const std::string& address : {_server ? _server->BaseUrl() : std::string(),
                                       _liveOps ? _liveOps->BaseUrl() : std::string()}) {
        if (!address.empty()) {
            addresses.push_back(address);
        }
    }
    for (ServerLine& line : lines) {
        for (const std::string& address : addresses) {
            for (size_t at = line.text.find(address); at != std::string::npos; at = line.text.find(address, at)) {
                line.text.replace(at, address.size(), "loopback");
            }
        }
        kit::Log::Write(line.level, line.text);
    }
}

} // namespace app
