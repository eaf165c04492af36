#pragma once

#include <initializer_list>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/IMenuScreen.h"
#include "game/core/ui/ITopPanelHUD.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UISettings.h"

namespace Game::Meta::Shop::testing {

// The navigation's two ends, so that a shop opens as a section of it.
class MenuDouble final : public Lumarth::UIFramework::UIScreen<>, public Core::IMenuScreen {
public:
    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        return Lumarth::UIFramework::ScreenType::NavChild;
    }
};
class TopPanelDouble final : public Lumarth::UIFramework::UIScreen<>, public Core::ITopPanelHUD {
public:
    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    void SetBackButtonState(Menus::TopPanelButtonState) override {}
};

// A screen that is only its component, loaded when first opened; its
// template is registered once per engine.
template <class T> Lumarth::UIFramework::ScreenInfo PlainScreen(engine::Engine& engine, const std::string& name) {
    if (!engine.Prefabs().Contains(name)) {
        engine.Prefabs().Register(name, [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<T>();
        });
    }
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

using ScreenMaker = Lumarth::UIFramework::ScreenInfo (*)(engine::Engine&);

// The panel layer as the shop opens in it: the menu and the top panel, then
// the shops `shops` make, in their order.
inline void AddShopNavigation(Lumarth::UIFramework::UISettings& settings, engine::Engine& engine,
                              std::initializer_list<ScreenMaker> shops) {
    for (Lumarth::UIFramework::LayerInfo& layer : settings.layers) {
        if (layer.Name == Core::GameUISettings::PanelLayer) {
            layer.Screens.push_back(PlainScreen<MenuDouble>(engine, "MenuDouble"));
            layer.Screens.push_back(PlainScreen<TopPanelDouble>(engine, "TopPanelDouble"));
            for (ScreenMaker make : shops) {
                layer.Screens.push_back(make(engine));
            }
        }
    }
}

} // namespace Game::Meta::Shop::testing
