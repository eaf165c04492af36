#include "app/Runner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "app/GameSession.h"
#include "backends/gameserver/GameServerOptions.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiTreeDump.h"
#include "kit/core/Log.h"

namespace app {

Runner::Runner(RunnerOptions options) : _options(std::move(options)) {}

int Runner::Run() {
    kit::StreamLogSink console(stdout);
    kit::Log::AddSink(&console);
    std::unique_ptr<kit::StreamLogSink> file;
    if (!_options.logFile.empty()) {
        file = std::make_unique<kit::StreamLogSink>(_options.logFile);
        if (!file->Ok()) {
            std::fprintf(stderr, "game_runner: cannot write the log file '%s'\n", _options.logFile.c_str());
            kit::Log::RemoveSink(&console);
            return 2;
        }
        kit::Log::AddSink(file.get());
    }
    const int status = RunSession();
    if (file) {
        kit::Log::RemoveSink(file.get());
    }
    kit::Log::RemoveSink(&console);
    return status;
}

int Runner::RunSession() {
    GameSessionSettings settings;
    settings.dataDir = _options.dataDir;
    settings.assetsDir = _options.assetsDir;
    settings.seed = _options.seed;
    settings.serverUrl = _options.serverUrl;
    settings.waitForNetwork = !_options.realtime;
    if (!_options.secretFile.empty()) {
        // Read the way the standalone server reads it, so one file serves both.
        backends::GameServerOptions secret;
        secret.secretFile = _options.secretFile;
        std::string error;
        if (!backends::GameServerCommandLine::LoadSecret(secret, error)) {
            std::fprintf(stderr, "game_runner: %s\n", error.c_str());
            return 2;
        }
        settings.signInSecret = secret.settings.signInSecret;
    }

    int64_t frames = DefaultFrames;
    if (_options.frames) {
        frames = *_options.frames;
    } else if (_options.seconds) {
        frames = static_cast<int64_t>(std::llround(*_options.seconds / FrameTime));
    }

    GameSession session(settings);
    engine::SteadyClock wall;
    if (_options.realtime) {
        session.SetClock(&wall);
    }
    if (!session.Start()) {
        return 1;
    }
    engine::Engine& engine = session.Engine();
    const auto started = std::chrono::steady_clock::now();
    auto last = started;
    for (int64_t i = 0; i < frames; ++i) {
        float dt = FrameTime;
        if (_options.realtime) {
            auto next = last + std::chrono::duration<double>(FrameTime);
            std::this_thread::sleep_until(next);
            auto now = std::chrono::steady_clock::now();
            // A stall (debugger, suspended terminal) must not turn into a burst
            // of hundreds of fixed steps.
            dt = std::min(0.25f, std::chrono::duration<float>(now - last).count());
            last = now;
        }
        session.Step(dt);
    }
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    if (!session.ReachedTitleScene()) {
        kit::Log::Info("The title scene was not reached in " + std::to_string(frames) + " frames");
    }
    char summary[160];
    std::snprintf(summary, sizeof summary, "Session ended: %lld frames, %.2f simulated seconds, %.3f wall seconds",
                  static_cast<long long>(engine.GetTime().frameCount), engine.GetTime().unscaledTime, wallSeconds);
    kit::Log::Info(summary);
    if (_options.dumpUi) {
        const std::string tree = engine::UiTreeDump::Dump();
        std::fputs("UI tree at exit:\n", stdout);
        std::fputs(tree.empty() ? "(no open canvas)\n" : tree.c_str(), stdout);
        std::fflush(stdout);
    }
    return 0;
}

} // namespace app
