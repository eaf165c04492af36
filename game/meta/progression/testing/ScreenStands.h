#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transient.h"
#include "engine/ui/RectTransform.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/IMenuScreen.h"
#include "game/core/ui/ITopPanelHUD.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UISettings.h"
#include "game/core/ui/UITransition.h"
#include "game/meta/progression/types/ITrophyRoadScreen.h"
#include "game/meta/shop/lootbox/ILootBoxView.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Meta::testing {

// The loot box screen as its openers see it: it opens with their
// properties and stays open until the test closes it.
class LootBoxStand final : public Lumarth::UIFramework::UIScreen<Shop::LootBoxViewProperties>,
                           public Shop::ILootBoxView {
public:
    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Popup; }
    void SetButtonsEnabled(bool) override {}
    void SetOnLootBoxClosed(std::function<void()>) override {}
};

// The trophy road's screen as its claims and analytics see it.
class RoadStand final : public Lumarth::UIFramework::UIScreen<>, public ITrophyRoadScreen {
public:
    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }
    Core::ObservableEvent<int32_t>& OnRewardClaimed() override { return *_claimed; }

private:
    engine::Transient<Core::ObservableEvent<int32_t>> _claimed;
};

// The main menu, the root the navigation stack puts its screens over.
class MenuStand final : public Lumarth::UIFramework::UIScreen<>, public Core::IMenuScreen {
public:
    bool ShowBackground() const override { return false; }
    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::NavChild; }
};

// The top pane the navigation stack sets its back button on.
class TopHudStand final : public Lumarth::UIFramework::UIScreen<>, public Core::ITopPanelHUD {
public:
    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }
    void SetBackButtonState(Menus::TopPanelButtonState) override {}
};

// A project container's screens for the progression's tests: the project
// signals on its bus, the container registered as the project's, and a UI
// frame holding the two stands. Bind inside the container's bindings; Start
// once the container is built.
class ProjectScreens {
public:
    // Real screens' templates for the panel layer, registered at Bind.
    std::vector<std::function<Lumarth::UIFramework::ScreenInfo(engine::Engine&)>> panels;
    // Real screens' templates for the popup layer, registered at Bind.
    std::vector<std::function<Lumarth::UIFramework::ScreenInfo(engine::Engine&)>> popups;
    // Off for a test that opens the real road screen.
    bool roadStand = true;
    // The main menu and the top pane, for navigation screens.
    bool menuStand = false;

    void Bind(kit::DiContainer& container, engine::Engine& engine) {
        _container = &container;
        kit::SignalBusInstaller::Install(container);
        Core::ProjectSignals::DeclareSignals(container);
        Core::PKSceneContext::InitSceneContext(container, Core::SceneContextType::Project);
        _settings = Core::GameUISettings::Create();
        Register<LootBoxStand>(engine, "LootBoxStand", Core::GameUISettings::PopupLayer);
        if (roadStand) {
            Register<RoadStand>(engine, "RoadStand", Core::GameUISettings::PanelLayer);
        }
        if (menuStand) {
            Register<MenuStand>(engine, "MenuStand", Core::GameUISettings::PanelLayer);
            Register<TopHudStand>(engine, "TopHudStand", Core::GameUISettings::PanelLayer);
        }
        for (const auto& [makers, layer] : {std::pair{&panels, Core::GameUISettings::PanelLayer},
                                            std::pair{&popups, Core::GameUISettings::PopupLayer}}) {
            for (const auto& make : *makers) {
                const Lumarth::UIFramework::ScreenInfo screen = make(engine);
                for (Lumarth::UIFramework::LayerInfo& info : _settings->layers) {
                    if (info.Name == layer) {
                        info.Screens.push_back(screen);
                    }
                }
            }
        }
        container.BindInstance(*_settings->BuildUIFrame());
        container.BindInterfacesAndSelfTo<Core::UIManager>().AsSingle().NonLazy();
    }
    void Start() {
        ui = &_container->Resolve<Core::UIManager>();
        bus = &_container->Resolve<kit::SignalBus>();
        bool showArmory = false;
        ui->StartAfterPlayerData(showArmory);
    }
    // Before the container goes.
    void Release() {
        if (_container) {
            Core::PKSceneContext::RemoveContainer(*_container);
            _container = nullptr;
        }
    }
    ~ProjectScreens() { Release(); }

    // The properties the open loot box screen was opened with, or none.
    std::shared_ptr<Shop::LootBoxViewProperties> OpenBox() {
        if (!ui->IsOpen<Shop::ILootBoxView>()) {
            return nullptr;
        }
        return std::dynamic_pointer_cast<Shop::LootBoxViewProperties>(
            ui->GetScreen<Shop::ILootBoxView>()->PropertiesBase());
    }

    Core::UIManager* ui = nullptr;
    kit::SignalBus* bus = nullptr;

private:
    template <class TScreen> void Register(engine::Engine& engine, const std::string& name, const std::string& layer) {
        engine.Prefabs().Register(name, [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<TScreen>();
        });
        for (Lumarth::UIFramework::LayerInfo& info : _settings->layers) {
            if (info.Name == layer) {
                Lumarth::UIFramework::ScreenInfo screen;
                screen.Template = engine.Prefabs().Get(name);
                info.Screens.push_back(screen);
            }
        }
    }

    kit::DiContainer* _container = nullptr;
    std::shared_ptr<Lumarth::UIFramework::UISettings> _settings;
};

} // namespace Game::Meta::testing
