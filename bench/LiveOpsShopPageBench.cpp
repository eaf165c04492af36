/*
 * Times the rebuilding of a large store page in the shop's interface, with real content from an
 * embedded service. AddBenchPage writes the page into a temporary copy of the shipped content, the
 * server serves that copy, and a client fetches it over loopback. A hand-built canvas then shows
 * the page once, untimed, before the loop refreshes it again and again. Both phases learn that a
 * build is over from the same counter, which the page's finish callback raises.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "backends/liveops/LiveOpsClient.h"
#include "backends/liveops/LiveOpsPage.h"
#include "backends/liveops/LiveOpsServer.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/web/WebRequestService.h"
#include "game/meta/shop/liveops/ContentHolder.h"
#include "game/meta/shop/liveops/LiveOpsMain.h"
#include "game/meta/shop/liveops/PageView.h"
#include "kit/testing/TempDir.h"

namespace {

constexpr int SlotCount = 50;
// A fixed step makes the frame counts independent of how fast the machine runs.
constexpr float Dt = 1.0f / 60.0f;

// The shipped content with one more page of fifty store slots of one look.
void AddBenchPage(const std::filesystem::path& content) {
    std::ifstream in(content / "Store.json", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Closed here because the same path is opened for writing at the end.
    in.close();
    std::string records = R"({"Id": "page.bench", "Model": "MyStorePage", "Name": "bench", "Slots": [)";
    for (int i = 0; i < SlotCount; ++i) {
        // Only the first name goes without a leading comma, which gives "slot.bench0",
        // "slot.bench1" and so on. The names must match the Ids written in the loop below.
        records += (i ? ", \"slot.bench" : "\"slot.bench") + std::to_string(i) + "\"";
    }
    records += "]},";
    for (int i = 0; i < SlotCount; ++i) {
        records += R"({"Id": "slot.bench)" + std::to_string(i) +
                   R"(", "Model": "MyCustomSlot", "StoreItem": "si.hammers_large", "SlotType": 2, "Discount": 33,)"
                   R"( "UIData": "look.currency"},)";
    }
    // Goes in right after the first bracket, which has to be the one that opens the record list.
    // Each new record ends in a comma, so the list needs at least one record of its own to follow
    // them.
    text.insert(text.find('[') + 1, records);
    std::ofstream(content / "Store.json", std::ios::binary | std::ios::trunc) << text;
}

} // namespace

// A store page of fifty slots rebuilt with its templates loaded already: the
// old views cleared, fifty slot views made from the content's template and
// drawn (texts, badge, discount, reward view, buy button), frames stepped
// until the page reports finished.
static void BM_LiveOpsShopPageRebuild(benchmark::State& state) {
    // Declared first and so destroyed last, after the engine and the server that use files in it.
    kit::testing::TempDir folder;
    const std::filesystem::path content = folder / "content";
    // The bench page is added to this copy, so the shipped assets stay unchanged.
    std::filesystem::copy(std::string(PK_ASSETS_DIR) + "/LiveOps", content, std::filesystem::copy_options::recursive);
    AddBenchPage(content);
    backends::LiveOpsServerSettings settings;
    settings.contentFolder = content.string();
    settings.statePath = folder / "liveops_server.json";
    settings.log = [](kit::LogLevel, const std::string&) {};
    backends::LiveOpsServer server(settings);
    if (!server.Start()) {
        state.SkipWithError("the service did not start");
        return;
    }
    engine::Engine engine;
    backends::LiveOpsClient& client = engine.Service<backends::LiveOpsClient>();
    client.Configure({server.BaseUrl(), folder / "device"});
    // The models are registered before the start, because the client makes its records from the
    // content while starting, the bench page and its slots among them.
    Game::Meta::Shop::Main::RegisterModels(client.Models());
    std::optional<bool> ready;
    backends::LiveOpsConfiguration configuration;
    configuration.gameId = settings.credentials.gameId;
    configuration.publicKey = settings.credentials.publicKey;
    configuration.onReady = [&](const backends::LiveOpsReadyResult& r) { ready = r.success; };
    client.Start(std::move(configuration));
    auto& web = engine.Service<engine::WebRequestService>();
    // Gives up after 6000 frames, 100 s of game time. The second look at ready skips the wait when
    // the tick has just delivered the answer.
    for (int frame = 0; !ready && frame < 6000; ++frame) {
        engine.Tick(Dt);
        if (!ready) {
            web.WaitForActivity(5);
        }
    }
    const auto* page = client.Find<backends::LiveOpsPage>("page.bench");
    // The order matters: ready is read only once it holds a value. A start that timed out, one
    // that failed and a page that was not found all end here.
    if (!ready || !*ready || !page) {
        state.SkipWithError("the client's start failed");
        return;
    }

    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas");
    engine::RectTransform* section = engine::UiFactory::CreateRect("Section", canvas->transform());
    auto* view = section->gameObject()->AddComponent<Game::Meta::Shop::PageView>();
    auto* holder = engine::UiFactory::CreateRect("Content", section)->gameObject()->AddComponent<Game::Meta::Shop::ContentHolder>();
    engine::RectTransform* row = engine::UiFactory::CreateRect("Row", canvas->transform());
    row->SetSizeDelta(engine::Vector2(1000.0f, 10.0f));
    row->gameObject()->AddComponent<Game::Meta::Shop::TakeSizeFromContent>();
    row->gameObject()->SetActive(false);
    // The inactive row serves as the holder's element. It and the content holder are set before
    // Init, which starts the first build.
    holder->element = row->gameObject();
    view->content = holder;
    int finished = 0;
    view->Init(nullptr, *page, [&finished] { ++finished; }, {});
    // Ticks until the page has finished the wanted number of times, or gives up after 600 frames,
    // 10 s of game time.
    auto settle = [&](int wanted) {
        for (int frame = 0; finished < wanted && frame < 600; ++frame) {
            engine.Tick(Dt);
        }
        return finished >= wanted;
    };
    // This first build gets the template loading out of the way before timing starts, and the
    // count shows that all fifty slots are there, so the loop measures full pages.
    if (!settle(1) || view->allSlots.size() != static_cast<size_t>(SlotCount)) {
        state.SkipWithError("the page did not build its fifty slots");
        return;
    }
    int64_t frames = 0;
    for (auto _ : state) {
        // Read before Refresh, so that a finish reported during the call itself also counts. With
        // one build done, wanted is 2.
        const int wanted = finished + 1;
        view->Refresh(*page);
        while (finished < wanted) {
            engine.Tick(Dt);
            ++frames;
        }
        benchmark::DoNotOptimize(view->allSlots.data());
    }
    // The old views go at the end of the frame they were cleared in.
    engine.Tick(Dt);
    // Frames for one rebuild on average: 300 ticks over 100 iterations show as 3.
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LiveOpsShopPageRebuild)->Unit(benchmark::kMillisecond);
