#pragma once

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UISettings.h"
#include "game/meta/shop/types/IShopScreen.h"

namespace Game::Menus::Testing {

// Where the menus send the player: the shop's own screen lies above the
// menus, so their rigs open this one in its place and read what it was
// given (any properties, as the menus pass them). A panel, not a section of
// the navigation, so rigs without the main menu can open it.
class ShopScreenDouble final : public Lumarth::UIFramework::UIScreen<>, public Meta::Shop::IShopScreen {
public:
    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        return Lumarth::UIFramework::ScreenType::Panel;
    }
    void ScrollToSection(Meta::Shop::ShopSectionType sectionType) override { scrolledTo = sectionType; }

    Meta::Shop::ShopSectionType scrolledTo = Meta::Shop::ShopSectionType::None;

    // Into the panel layer, as the game registers the shop.
    static void Register(engine::Engine& engine, Lumarth::UIFramework::UISettings& settings) {
        engine.Prefabs().Register("ShopScreen", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<ShopScreenDouble>();
        });
        for (Lumarth::UIFramework::LayerInfo& layer : settings.layers) {
            if (layer.Name == Core::GameUISettings::PanelLayer) {
                Lumarth::UIFramework::ScreenInfo shop;
                shop.Template = engine.Prefabs().Get("ShopScreen");
                shop.LoadOnDemand = true;
                layer.Screens.push_back(shop);
            }
        }
    }
};

} // namespace Game::Menus::Testing
