#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backends/gameserver/GameServer.h"
#include "backends/gameserver/GameServerClient.h"
#include "backends/signin/SignInSettings.h"
#include "engine/core/Engine.h"
#include "engine/web/WebRequestService.h"
#include "kit/testing/TempDir.h"

namespace backends::testing {

// A game server on a free loopback port with its database in a temporary
// folder, a fixed clock, seeded tokens and a known sign-in secret, plus the
// engine its clients run on. Tests step frames; waits for network answers are
// bounded by a frame count so a broken test fails instead of hanging.
class GameServerTestRig {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;
    static constexpr int DefaultMaxFrames = 600;
    static constexpr int64_t StartTime = 1700000000;
    static constexpr const char* Secret = "rig-sign-in-secret-0123456789";

    // Settings for tests that plant server copies the engine would refuse
    // (an empty or damaged value), as another device could not write them.
    static void AcceptAnyStorageValue(GameServerSettings& s) { s.acceptAnyStorageValue = true; }

    explicit GameServerTestRig(std::function<void(GameServerSettings&)> adjust = nullptr) {
        _settings.databasePath = _folder / "server.sqlite";
        _settings.signInSecret = Secret;
        _settings.randomSeed = 42;
        // Slow on purpose in play; a few rounds prove the same in a test.
        _settings.passwordIterations = 64;
        _settings.clock = [this] { return _now.load(); };
        _settings.log = [this](kit::LogLevel level, const std::string& line) {
            std::lock_guard lock(_logMutex);
            _log.push_back(std::string(kit::Log::LevelName(level)) + " " + line);
        };
        if (adjust) {
            adjust(_settings);
        }
        _server = std::make_unique<GameServer>(_settings);
        _started = _server->Start();
    }

    bool Started() const { return _started; }
    GameServer& Server() { return *_server; }
    const GameServerSettings& Settings() const { return _settings; }
    engine::Engine& Engine() { return _engine; }
    const kit::testing::TempDir& Folder() const { return _folder; }

    void SetNow(int64_t now) { _now = now; }
    int64_t Now() const { return _now; }

    // The sign-in stand-ins' settings that this server accepts.
    SignInSettings SignIn() const {
        SignInSettings s;
        s.secret = Secret;
        s.clock = [this] { return _now.load(); };
        return s;
    }

    std::unique_ptr<GameServerClient> NewClient(double timeoutSeconds = 5.0) {
        return std::make_unique<GameServerClient>(_engine,
                                                  GameServerClientSettings{_server->BaseUrl(), timeoutSeconds});
    }

    // Steps frames until `done` holds, letting answers arrive between frames.
    // A call the server parked answers nothing until the test releases it, so
    // while every call on its way is parked the frames run without waiting:
    // a client's time-out is frames of loop time, not wall time.
    bool PumpUntil(const std::function<bool()>& done, int maxFrames = DefaultMaxFrames) {
        auto& web = _engine.Service<engine::WebRequestService>();
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) {
                return true;
            }
            _engine.Tick(FrameTime);
            if (!done() && web.PendingCount() > _server->Faults().HeldCount()) {
                web.WaitForActivity(10);
            }
        }
        return done();
    }

    // The server process stops and starts again on its port and file, as
    // after a crash (`between` runs while it is down, e.g. to damage the file).
    bool Restart(const std::function<void(const std::string& databasePath)>& between = nullptr) {
        _server->Stop();
        if (between) {
            between(_settings.databasePath);
        }
        return _server->Start();
    }

    // Starts a call and pumps frames until its callback ran. An unanswered call
    // comes back as a Timeout error saying so, after the test's frame budget.
    template <typename T>
    ServerResult<T> Await(const std::function<void(GameServerClient::Callback<T>)>& start,
                          int maxFrames = DefaultMaxFrames) {
        // Shared, so an answer that comes after the budget lands somewhere alive.
        auto result = std::make_shared<std::optional<ServerResult<T>>>();
        start([result](const ServerResult<T>& r) { *result = r; });
        if (!PumpUntil([&] { return result->has_value(); }, maxFrames)) {
            ServerResult<T> none;
            none.error = {ServerErrorKind::Timeout, ServerStatus::DeadlineExceeded, 0,
                          "no answer within the test's frames"};
            return none;
        }
        return **result;
    }

    // Steps frames without waiting for the network.
    void Step(int frames) { _engine.Run(frames, FrameTime); }

    std::vector<std::string> ServerLog() {
        std::lock_guard lock(_logMutex);
        return _log;
    }

private:
    kit::testing::TempDir _folder;
    std::atomic<int64_t> _now{StartTime};
    std::mutex _logMutex;
    std::vector<std::string> _log;
    GameServerSettings _settings;
    std::unique_ptr<GameServer> _server;
    bool _started = false;
    // Destroyed first: clients' transfers end before the server stops.
    engine::Engine _engine;
};

} // namespace backends::testing
