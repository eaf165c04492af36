#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/core/ui/IMenuScreen.h"
#include "game/meta/progression/testing/TrophyRig.h"
#include "game/meta/progression/trophy/LootboxAssetsProvider.h"
#include "game/meta/progression/trophy/TrophyRoadScreen.h"
#include "game/meta/progression/types/ITrophyRoadScreen.h"

namespace {

std::string ShippedPictures() {
    std::ifstream file(std::string(PK_ASSETS_DIR) + "/LootboxAssetsProvider.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

// One opening of the trophy road screen with the shipped pictures and a
// player far enough along for the whole range of pairs (thirty behind, thirty
// ahead), every level carrying both boxes and half of them earned. Closing
// and letting the close finish is untimed. Target: under 5 ms (Release).
static void BM_TrophyRoadOpening(benchmark::State& state) {
    Game::Meta::testing::TrophyRig rig;
    rig.screens.roadStand = false;
    rig.screens.menuStand = true;
    rig.screens.panels.push_back(
        [](engine::Engine& engine) { return Game::Meta::TrophyRoadScreen::RegisterTemplate(engine); });
    if (!rig.Start()) {
        state.SkipWithError("the rig did not start");
        return;
    }
    rig.Road({"trophy-small|ammo-small"},
             {"trophy-small|ammo-small", "trophy-medium|random-small", "trophy-big|ammo-medium"});
    rig.StartAt(1);
    for (int level = 2; level <= 60; level += 2) {
        rig.MenuOpensAt(level);
    }
    rig.progress.SetLevel(60);
    auto pictures = Game::Meta::LootboxAssetsProvider::FromJson(ShippedPictures(), "LootboxAssetsProvider");
    rig.screens.ui->Open<Game::Core::IMenuScreen>();
    rig.Step(30);
    size_t pairs = 0;
    for (auto _ : state) {
        rig.screens.ui->Open<Game::Meta::ITrophyRoadScreen>();
        state.PauseTiming();
        auto* road = dynamic_cast<Game::Meta::TrophyRoadScreen*>(
            rig.screens.ui->GetScreen<Game::Meta::ITrophyRoadScreen>());
        if (road && !road->lootboxAssets) {
            road->lootboxAssets = pictures;
        }
        pairs = road ? road->Pairs().size() : 0;
        rig.screens.ui->TryClose<Game::Meta::ITrophyRoadScreen>();
        rig.Step(30);
        state.ResumeTiming();
    }
    state.counters["pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_TrophyRoadOpening)->Unit(benchmark::kMillisecond);
