#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/CoreFwd.h"
#include "engine/scene/SceneFwd.h"
#include "backends/liveops/LiveOpsProtocol.h"
#include "kit/core/CoreFwd.h"
#include "kit/core/Log.h"

namespace backends {
class GameServer;
class LiveOpsServer;
} // namespace backends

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
    // Fast-forward runs wait for the game server's and the live-ops service's
    // answers between frames, so a run of N frames sees the same answers on
    // the same frames every time.
    // Real-time runs let answers arrive as they come.
    bool waitForNetwork = true;
    // The live-ops service's game id and public key, shared by the embedded
    // service and its client: the build's, placeholders unless set. Never
    // logged.
    backends::LiveOpsCredentials liveOps;
    // The runner's own installers on the project context, after the game's.
    std::function<void(engine::GameObject& projectContext)> addProjectInstallers;
};

// One run of the whole game in this process, from a cold or warm data folder:
// the engine configured for the folders, the game server (embedded or
// external), the live-ops content service (embedded) and its client, the
// device's sign-in stand-ins, the start-up content and the loader scene. The
// owner steps it frame by frame.
class GameSession {
public:
    // The game server's database inside the data folder.
    static constexpr const char* ServerDatabaseName = "game_server.sqlite";
    // The live-ops service's players, inside the data folder; its content is
    // the assets' "LiveOps" folder.
    static constexpr const char* LiveOpsStateName = "liveops_server.json";

    explicit GameSession(GameSessionSettings settings);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Brings everything up and loads the loader scene; false (after one
    // logged error) when the embedded game server cannot start.
    bool Start();
    // One frame of dt seconds.
    void Step(float dt);

    // The host's side of a pause, a quit or the end of the run: frames go on
    // (each of the length `nextFrame` gives) while the game holds work back
    // (a save whose answer is on its way), at most MaxExitWaitFrames. Logs
    // what it waited for; returns the frames it stepped.
    int64_t FinishWorkBeforeExit(const std::string& occasion, const std::function<float()>& nextFrame);
    // Ten seconds of game time: two saves' time-outs.
    static constexpr int64_t MaxExitWaitFrames = 600;
    // The device sends the game to the background (focus lost, then paused)
    // and gives it the bounded wait above, as a phone gives an app time to
    // finish before it may kill it.
    void Pause(const std::function<float()>& nextFrame);
    // The game asked to quit (engine::Application::Quit).
    bool QuitRequested();
    // The application quits: the engine's quitting event (preferences saved).
    void NotifyQuitting();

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
    void StartLiveOps();

    GameSessionSettings _settings;
    std::string _dataFolder;
    std::string _previousTimeEndpoint;
    // The embedded servers log from their own threads; their lines wait here
    // for the main thread, since the game's log is single-threaded.
    struct ServerLine {
        kit::LogLevel level;
        std::string text; // with the server's tag
    };
    std::shared_ptr<std::mutex> _serverLogMutex = std::make_shared<std::mutex>();
    std::shared_ptr<std::vector<ServerLine>> _serverLog = std::make_shared<std::vector<ServerLine>>();
    // Destroyed in reverse: the engine (and the game's server session and
    // live-ops client with it) first, the sign-in stand-ins next, the servers
    // last.
    std::unique_ptr<backends::GameServer> _server;
    // The embedded server opens its database while the first frame runs.
    bool _serverOpening = false;
    std::unique_ptr<backends::LiveOpsServer> _liveOps;
    std::unique_ptr<Game::Online::SignInPlatform> _signIn;
    // The device's keychain lasts as long as the run: a warm start signs in
    // again by the device id kept in the preferences. Its own per session, so
    // two sessions in one process are two runs of the game.
    std::unique_ptr<Game::Online::MemorySecureStorage> _keychain;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<StartupWatcher> _watcher;
};

} // namespace app
