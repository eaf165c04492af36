#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backends/liveops/LiveOpsClient.h"
#include "backends/liveops/LiveOpsServer.h"
#include "engine/core/Engine.h"
#include "engine/web/WebRequestService.h"
#include "kit/testing/TempDir.h"

namespace backends::testing {

// A live-ops service on a free loopback port, with its content copied into a
// temporary folder (tests may change it), its state beside it, a clock the
// test sets and seeded player ids, plus an engine whose client talks to it.
// Tests step frames; waits for answers are bounded by a frame count, and
// while every call is held by the server the frames run without waiting.
class LiveOpsTestRig {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;
    static constexpr int DefaultMaxFrames = 600;
    static constexpr int64_t StartTime = 1700000000;

    explicit LiveOpsTestRig(const std::string& contentFrom,
                            std::function<void(LiveOpsServerSettings&)> adjust = nullptr) {
        std::filesystem::copy(contentFrom, ContentFolder(), std::filesystem::copy_options::recursive);
        _settings.contentFolder = ContentFolder();
        _settings.statePath = StatePath();
        _settings.randomSeed = 7;
        _settings.clock = [this] { return _now.load(); };
        _settings.log = [this](kit::LogLevel level, const std::string& line) {
            std::lock_guard lock(_logMutex);
            _log.push_back(std::string(kit::Log::LevelName(level)) + " " + line);
        };
        if (adjust) {
            adjust(_settings);
        }
        _server = std::make_unique<LiveOpsServer>(_settings);
        _started = _server->Start();
        _engine = NewEngine();
    }

    bool Started() const { return _started; }
    LiveOpsServer& Server() { return *_server; }
    engine::Engine& Engine() { return *_engine; }
    LiveOpsClient& Client() { return _engine->Service<LiveOpsClient>(); }
    std::string ContentFolder() const { return (_folder.Path() / "content").string(); }
    std::string StatePath() const { return (_folder.Path() / "liveops_state.json").string(); }
    std::string DeviceFolder() const { return (_folder.Path() / "device").string(); }

    void SetNow(int64_t now) { _now = now; }
    void Advance(int64_t seconds) { _now += seconds; }
    int64_t Now() const { return _now; }

    // A fresh engine (a new run of the game on the same device folder), its
    // client pointed at the service.
    std::unique_ptr<engine::Engine> NewEngine(const std::string& deviceFolder = {}, double startTimeoutSeconds = 2.0) {
        auto made = std::make_unique<engine::Engine>();
        LiveOpsClientSettings client;
        client.baseUrl = _server->BaseUrl();
        client.dataFolder = deviceFolder.empty() ? DeviceFolder() : deviceFolder;
        client.startTimeoutSeconds = startTimeoutSeconds;
        made->Service<LiveOpsClient>().Configure(client);
        return made;
    }
    // The game quits and starts again, on the same device or another one.
    void Relaunch(const std::string& deviceFolder = {}) {
        _engine.reset();
        _engine = NewEngine(deviceFolder);
    }

    LiveOpsConfiguration Configuration(std::function<void(const LiveOpsReadyResult&)> onReady) const {
        LiveOpsConfiguration configuration;
        configuration.gameId = _settings.credentials.gameId;
        configuration.publicKey = _settings.credentials.publicKey;
        configuration.onReady = std::move(onReady);
        return configuration;
    }

    // Starts the client and steps frames until its ready callback ran.
    std::optional<LiveOpsReadyResult> StartClient(std::function<void(LiveOpsConfiguration&)> adjust = nullptr,
                                                  int maxFrames = DefaultMaxFrames) {
        auto result = std::make_shared<std::optional<LiveOpsReadyResult>>();
        LiveOpsConfiguration configuration = Configuration([result](const LiveOpsReadyResult& r) { *result = r; });
        if (adjust) {
            adjust(configuration);
        }
        Client().Start(std::move(configuration));
        PumpUntil([&] { return result->has_value(); }, maxFrames);
        return *result;
    }

    // Steps frames until `done` holds, letting answers arrive between frames.
    bool PumpUntil(const std::function<bool()>& done, int maxFrames = DefaultMaxFrames) {
        auto& web = _engine->Service<engine::WebRequestService>();
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) {
                return true;
            }
            _engine->Tick(FrameTime);
            if (!done() && web.PendingCount() > _server->HeldCalls()) {
                web.WaitForActivity(10);
            }
        }
        return done();
    }
    // Steps frames until no call of the client is on its way, and one more
    // for what the answers left to do.
    bool Settle(int maxFrames = DefaultMaxFrames) {
        _engine->Tick(FrameTime);
        const bool settled = PumpUntil([this] { return Client().PendingCalls() == 0; }, maxFrames);
        _engine->Tick(FrameTime);
        return settled && Client().PendingCalls() == 0;
    }

    // One call as a client of another make would send it.
    struct RawCall {
        engine::HttpMethod method = engine::HttpMethod::Get;
        std::string path;
        std::string body;
        std::string playerId;
        bool withKey = true;
        std::string key; // empty: the service's own
    };
    engine::WebResponse Raw(const RawCall& call) {
        engine::WebRequest request;
        request.method = call.method;
        request.url = _server->BaseUrl() + call.path;
        request.timeoutSeconds = 5.0;
        request.body = call.body;
        request.headers.emplace_back(LiveOpsProtocol::GameIdHeader, _settings.credentials.gameId);
        if (call.withKey) {
            request.headers.emplace_back(LiveOpsProtocol::PublicKeyHeader,
                                         call.key.empty() ? _settings.credentials.publicKey : call.key);
        }
        if (!call.playerId.empty()) {
            request.headers.emplace_back(LiveOpsProtocol::PlayerHeader, call.playerId);
        }
        if (!call.body.empty()) {
            request.headers.emplace_back("Content-Type", "application/json");
        }
        auto response = std::make_shared<std::optional<engine::WebResponse>>();
        _engine->Service<engine::WebRequestService>().Send(
            std::move(request), [response](const engine::WebResponse& r) { *response = r; });
        PumpUntil([&] { return response->has_value(); });
        return response->value_or(engine::WebResponse{});
    }

    // The service stops and starts again on its port and files, as after a
    // crash (`between` runs while it is down).
    bool Restart(const std::function<void()>& between = nullptr) {
        _server->Stop();
        if (between) {
            between();
        }
        return _server->Start();
    }

    std::vector<std::string> ServerLog() {
        std::lock_guard lock(_logMutex);
        return _log;
    }
    size_t ServerLogCount(const std::string& text) {
        std::lock_guard lock(_logMutex);
        size_t n = 0;
        for (const auto& line : _log) {
            n += line.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }

private:
    kit::testing::TempDir _folder;
    std::atomic<int64_t> _now{StartTime};
    std::mutex _logMutex;
    std::vector<std::string> _log;
    LiveOpsServerSettings _settings;
    std::unique_ptr<LiveOpsServer> _server;
    bool _started = false;
    // Destroyed first: the client's calls end before the server stops.
    std::unique_ptr<engine::Engine> _engine;
};

} // namespace backends::testing
