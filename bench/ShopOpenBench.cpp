#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "game/core/ui/IMenuScreen.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UISettings.h"
#include "game/meta/shop/screen/ShopScreen.h"
#include "game/meta/shop/testing/RewardRig.h"
#include "game/meta/shop/testing/ShopNavigationScreens.h"

namespace {

void AddScreens(Lumarth::UIFramework::UISettings& settings, engine::Engine& engine) {
    Game::Meta::Shop::testing::AddShopNavigation(settings, engine, {&Game::Meta::Shop::ShopScreen::RegisterTemplate});
}

} // namespace

// Opening the game's own shop over the shipped store products, from the
// open to its settled layout (the sections filled, the row rebuilt and
// scrolled to the fuel section). The screen is made before the rounds; each
// round closes it untimed. Target: under 5 ms in Release.
static void BM_ShopOpenToSettledLayout(benchmark::State& state) {
    using namespace Game::Meta::Shop;
    testing::RewardRig rig({}, {}, {}, AddScreens);
    rig.ui->Open<Game::Core::IMenuScreen>();
    rig.Step(2);
    auto props = std::make_shared<ShopScreenProperties>(ShopSectionType::Fuel);
    auto* shop = dynamic_cast<ShopScreen*>(rig.ui->Open<IShopScreen>(props));
    // The sections' grow-in and shrink-away run on past the settled layout.
    auto stepUntil = [&rig](auto done) {
        for (int frame = 0; !done() && frame < 60; ++frame) {
            rig.Step(1);
        }
    };
    auto inState = [shop](Lumarth::UIFramework::ScreenState wanted) {
        return [shop, wanted] { return !shop || shop->GetState() == wanted; };
    };
    stepUntil(inState(Lumarth::UIFramework::ScreenState::Opened));
    rig.ui->Close<IShopScreen>();
    stepUntil(inState(Lumarth::UIFramework::ScreenState::Closed));
    for (auto _ : state) {
        rig.ui->Open<IShopScreen>(props);
        stepUntil([shop] { return !shop || shop->LayoutSettled(); });
        state.PauseTiming();
        stepUntil(inState(Lumarth::UIFramework::ScreenState::Opened));
        rig.ui->Close<IShopScreen>();
        stepUntil(inState(Lumarth::UIFramework::ScreenState::Closed));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShopOpenToSettledLayout)->Unit(benchmark::kMillisecond);
