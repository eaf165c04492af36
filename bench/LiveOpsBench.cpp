#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "backends/liveops/LiveOpsClient.h"
#include "backends/liveops/LiveOpsContext.h"
#include "backends/liveops/LiveOpsServer.h"
#include "backends/liveops/LiveOpsServerContent.h"
#include "engine/core/Engine.h"
#include "engine/web/WebRequestService.h"
#include "kit/testing/TempDir.h"

namespace {

std::string ShippedContent() {
    return std::string(PK_ASSETS_DIR) + "/LiveOps";
}

} // namespace

// The service reads the shipped content folder: every file parsed, every
// record checked, the answer put together.
static void BM_LiveOpsServiceReadsShippedContent(benchmark::State& state) {
    for (auto _ : state) {
        std::string error;
        auto content = backends::LiveOpsServerContent::Load(ShippedContent(), error);
        if (!content) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(content);
    }
}
BENCHMARK(BM_LiveOpsServiceReadsShippedContent)->Unit(benchmark::kMicrosecond);

// The client makes its records from the service's answer.
static void BM_LiveOpsClientBuildsShippedContent(benchmark::State& state) {
    std::string error;
    auto served = backends::LiveOpsServerContent::Load(ShippedContent(), error);
    if (!served) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Engine engine;
    backends::LiveOpsModelRegistry registry;
    auto context = std::make_shared<backends::LiveOpsContext>(engine);
    for (auto _ : state) {
        auto content = backends::LiveOpsContent::Build(served->AnswerText(), registry, context, error);
        benchmark::DoNotOptimize(content);
    }
}
BENCHMARK(BM_LiveOpsClientBuildsShippedContent)->Unit(benchmark::kMicrosecond);

// The first content load as a run of the game has it: the embedded service
// runs on the shipped content, and a new install's client starts against it
// over loopback until its ready callback (a new player, the content, the
// player's objects), frames stepped and answers let in between them. What
// the service and the device write on the way is written to the disk.
static void BM_LiveOpsFirstContentLoad(benchmark::State& state) {
    kit::testing::TempDir folder;
    backends::LiveOpsServerSettings settings;
    settings.contentFolder = ShippedContent();
    settings.statePath = folder / "liveops_server.json";
    settings.log = [](kit::LogLevel, const std::string&) {};
    backends::LiveOpsServer server(settings);
    if (!server.Start()) {
        state.SkipWithError("the service did not start");
        return;
    }
    int64_t frames = 0;
    int install = 0;
    for (auto _ : state) {
        auto engine = std::make_unique<engine::Engine>();
        backends::LiveOpsClient& client = engine->Service<backends::LiveOpsClient>();
        client.Configure({server.BaseUrl(), folder / ("device" + std::to_string(install++))});
        std::optional<bool> ready;
        backends::LiveOpsConfiguration configuration;
        configuration.gameId = settings.credentials.gameId;
        configuration.publicKey = settings.credentials.publicKey;
        configuration.onReady = [&](const backends::LiveOpsReadyResult& r) { ready = r.success; };
        client.Start(std::move(configuration));
        auto& web = engine->Service<engine::WebRequestService>();
        while (!ready) {
            engine->Tick(1.0f / 60.0f);
            ++frames;
            if (!ready) {
                web.WaitForActivity(5);
            }
        }
        if (!*ready) {
            state.SkipWithError("the client's start failed");
            return;
        }
        // The frame after it writes the device copy.
        engine->Tick(1.0f / 60.0f);
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LiveOpsFirstContentLoad)->Unit(benchmark::kMillisecond);
