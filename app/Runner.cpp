#include "app/Runner.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/UiTreeDump.h"
#include "game/core/flow/FlowContent.h"
#include "game/core/startup/StartupContent.h"
#include "game/core/startup/StartupTrace.h"
#include "kit/core/Disposable.h"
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

    int64_t frames = DefaultFrames;
    if (_options.frames) {
        frames = *_options.frames;
    } else if (_options.seconds) {
        frames = static_cast<int64_t>(std::llround(*_options.seconds / FrameTime));
    }

    engine::Engine engine;
    engine::SteadyClock wall;
    if (_options.realtime) {
        engine.SetClock(&wall);
    }
    // Before the first frame: the preferences and resources bind to their
    // folders on first use.
    auto& application = engine.Service<engine::ApplicationService>();
    engine::ApplicationSettings settings = application.Settings();
    settings.persistentDataPath = _options.dataDir;
    settings.assetsPath = _options.assetsDir;
    application.Configure(settings);

    kit::Log::Info("Runner started (seed " + std::to_string(_options.seed) + ")");
    kit::Disposable startupLog = Game::Core::StartupTrace::Subscribe(
        [](const Game::Core::StartupEvent& event) { kit::Log::Info("[Startup] " + event.Describe()); });
    Game::Core::StartupContent::Register(engine);
    // After the loader, which stays the first scene of the build.
    Game::Core::FlowContent::Register(engine);
    engine.Scenes().LoadScene(Game::Core::StartupContent::LoaderScene);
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
        engine.Tick(dt);
    }
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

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

    if (file) {
        kit::Log::RemoveSink(file.get());
    }
    kit::Log::RemoveSink(&console);
    return 0;
}

} // namespace app
