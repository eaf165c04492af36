#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/IMenuScreen.h"
#include "game/core/ui/ITopPanelHUD.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UISettings.h"
#include "game/meta/shop/screen/ShopScreen.h"
#include "game/meta/shop/testing/RewardRig.h"

namespace {

using Lumarth::UIFramework::ScreenType;

class MenuDouble final : public Lumarth::UIFramework::UIScreen<>, public Game::Core::IMenuScreen {
public:
    ScreenType GetScreenType() const override { return ScreenType::NavChild; }
};
class TopPanelDouble final : public Lumarth::UIFramework::UIScreen<>, public Game::Core::ITopPanelHUD {
public:
    ScreenType GetScreenType() const override { return ScreenType::Panel; }
    void SetBackButtonState(Game::Menus::TopPanelButtonState) override {}
};

template <class T> Lumarth::UIFramework::ScreenInfo Plain(engine::Engine& engine, const std::string& name) {
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<T>();
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

// Layers with another name are left as they are, so the panel layer must already be in the
// settings when this runs.
void AddScreens(Lumarth::UIFramework::UISettings& settings, engine::Engine& engine) {
    for (Lumarth::UIFramework::LayerInfo& layer : settings.layers) {
        if (layer.Name == Game::Core::GameUISettings::PanelLayer) {
            layer.Screens.push_back(Plain<MenuDouble>(engine, "MenuDouble"));
            layer.Screens.push_back(Plain<TopPanelDouble>(engine, "TopPanelDouble"));
            layer.Screens.push_back(Game::Meta::Shop::ShopScreen::RegisterTemplate(engine));
        }
    }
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
        // The condition is tested before each step, so one that already holds costs no frame.
        // After 60 frames the wait ends whether it holds or not.
        for (int frame = 0; !done() && frame < 60; ++frame) {
            rig.Step(1);
        }
    };
    auto inState = [shop](Lumarth::UIFramework::ScreenState wanted) {
        // The inner lambda copies the wanted state because it is called after inState has
        // returned. A null shop counts as done.
        return [shop, wanted] { return !shop || shop->GetState() == wanted; };
    };
    stepUntil(inState(Lumarth::UIFramework::ScreenState::Opened));
    rig.ui->Close<IShopScreen>();
    stepUntil(inState(Lumarth::UIFramework::ScreenState::Closed));
    for (auto _ : state) {
        rig.ui->Open<IShopScreen>(props);
        stepUntil([shop] { return !shop || shop->LayoutSettled(); });
        state.PauseTiming();
        // The layout can settle before the screen reports Opened, so the opening is run out before
        // the close, and the close before the next timed open.
        stepUntil(inState(Lumarth::UIFramework::ScreenState::Opened));
        rig.ui->Close<IShopScreen>();
        stepUntil(inState(Lumarth::UIFramework::ScreenState::Closed));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShopOpenToSettledLayout)->Unit(benchmark::kMillisecond);
