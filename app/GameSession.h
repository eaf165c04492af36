#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/CoreFwd.h"
#include "engine/scene/SceneFwd.h"
#include "kit/core/CoreFwd.h"
#include "kit/core/Log.h"

namespace backends {
class GameServer;
}

namespace Game::Online {
class MemorySecureStorage;
class SignInPlatform;
} // namespace Game::Online

namespace app {

class StartupWatcher;

struct GameSessionSettings {
    std::string dataDir; // empty: the engine's default under the user's data home
    std::string assetsDir = "assets";
    uint32_t seed = 1;
    // Empty: a game server runs embedded in this process, on a free loopback
    // port, its database in the data folder.
    std::string serverUrl;
    // The sign-in secret shared with the game server. Never logged. Empty
    // with the embedded server: a fresh one per run, which both ends know.
    std::string signInSecret;
    // Fast-forward runs wait for the game server's answers between frames, so
    // a run of N frames sees the same answers on the same frames every time.
    // Real-time runs let answers arrive as they come.
    bool waitForNetwork = true;
    // The runner's own installers on the project context, after the game's.
    std::function<void(engine::GameObject& projectContext)> addProjectInstallers;
};

// One run of the whole game in this process, from a cold or warm data folder:
// the engine configured for the folders, the game server (embedded or
// external), the device's sign-in stand-ins, the start-up content and the
// loader scene. The owner steps it frame by frame.
class GameSession {
public:
    // The game server's database inside the data folder.
    static constexpr const char* ServerDatabaseName = "game_server.sqlite";

    explicit GameSession(GameSessionSettings settings);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Brings everything up and loads the loader scene; false (after one
    // logged error) when the embedded game server cannot start.
    bool Start();
    // One frame of dt seconds.
    void Step(float dt);

    engine::Engine& Engine() { return *_engine; }
    void SetClock(const kit::IClock* clock);
    // Whether the game flow has announced the title scene.
    bool ReachedTitleScene() const;
    // The data folder in use, once started.
    const std::string& DataFolder() const { return _dataFolder; }
    // The frame on which the title scene was announced, or -1.
    int64_t TitleSceneFrame() const;

private:
    void ReportSavedState();
    void FlushServerLog();
    void WaitForServerAnswers();

    GameSessionSettings _settings;
    std::string _dataFolder;
    std::string _previousTimeEndpoint;
    // The embedded server logs from its own threads; its lines wait here for
    // the main thread, since the game's log is single-threaded.
    struct ServerLine {
        kit::LogLevel level;
        std::string text;
    };
    std::shared_ptr<std::mutex> _serverLogMutex = std::make_shared<std::mutex>();
    std::shared_ptr<std::vector<ServerLine>> _serverLog = std::make_shared<std::vector<ServerLine>>();
    // Destroyed in reverse: the engine (and the game's server session with
    // it) first, the sign-in stand-ins next, the server last.
    std::unique_ptr<backends::GameServer> _server;
    std::unique_ptr<Game::Online::SignInPlatform> _signIn;
    // The device's keychain lasts as long as the run: a warm start signs in
    // again by the device id kept in the preferences. Its own per session, so
    // two sessions in one process are two runs of the game.
    std::unique_ptr<Game::Online::MemorySecureStorage> _keychain;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<StartupWatcher> _watcher;
};

} // namespace app
