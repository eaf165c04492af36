#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transient.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/hud/testing/HudRig.h"
#include "game/battle/hud/types/IZoomPanel.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UISettings.h"
#include "game/core/ui/UITransition.h"
#include "kit/di/DiContainer.h"
#include "kit/reactive/ReactiveProperty.h"

namespace Game::Core::UI::Testing {

// A zoom panel whose limits and field of view the test sets: the shipped
// panel's MinZoom is the widest view (80) and MaxZoom the narrowest.
class FakeZoomPanel final : public Lumarth::UIFramework::UIScreen<>, public IZoomPanel {
public:
    static constexpr const char* TemplateName = "Fake.ZoomPanel";

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }
    const kit::IReadOnlyReactiveProperty<float>& CurrentFov() const override { return _state->fov; }
    float MaxZoom() const override { return _state->maxZoom; }
    float MinZoom() const override { return _state->minZoom; }
    void SetLimits(float minZoom, float maxZoom) {
        _state->minZoom = minZoom;
        _state->maxZoom = maxZoom;
    }
    void SetFov(float fov) { _state->fov.SetValue(fov); }

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

private:
    struct State {
        kit::FloatReactiveProperty fov{80.0f};
        float minZoom = 80.0f;
        float maxZoom = 20.0f;
    };
    engine::Transient<State> _state;
};

// The HUD's mission with the game's UI manager in the project container, as
// in the game, over a frame of the shipped layers whose panel layer holds
// the screens `screens` registers on the rig's engine (and its popup layer
// those of `popupScreens`). Views and screens that
// open or find other screens through the manager run here.
class HudScreensRig {
public:
    using Screens = std::function<std::vector<Lumarth::UIFramework::ScreenInfo>(engine::Engine&)>;

    explicit HudScreensRig(Screens screens) : _screens(std::move(screens)) {
        hud.projectExtras = [this](kit::DiContainer& project) {
            ProjectSignals::DeclareSignals(project);
            std::shared_ptr<Lumarth::UIFramework::UISettings> settings = GameUISettings::Create();
            for (Lumarth::UIFramework::LayerInfo& layer : settings->layers) {
                if (layer.Name == GameUISettings::PanelLayer) {
                    for (const Lumarth::UIFramework::ScreenInfo& screen : _screens(hud.rig.engine)) {
                        layer.Screens.push_back(screen);
                    }
                }
                if (layer.Name == GameUISettings::PopupLayer && popupScreens) {
                    for (const Lumarth::UIFramework::ScreenInfo& screen : popupScreens(hud.rig.engine)) {
                        layer.Screens.push_back(screen);
                    }
                }
            }
            Lumarth::UIFramework::UIFrame* frame = settings->BuildUIFrame();
            // Built before the rig loads the mission's scene, which it outlives.
            engine::Object::DontDestroyOnLoad(frame->gameObject());
            project.BindInstance(*frame);
            project.BindInterfacesAndSelfTo<UIManager>().AsSingle().NonLazy();
            if (projectExtras) {
                projectExtras(project);
            }
        };
    }

    void Start() {
        hud.Start();
        ui = &hud.rig.project.Resolve<UIManager>();
        bool showArmory = false;
        ui->StartAfterPlayerData(showArmory);
        hud.Step();
    }
    void Step(int frames = 1) { hud.Step(frames); }

    // A template of a screen that is only its component, under `name`.
    template <class TScreen>
    static Lumarth::UIFramework::ScreenInfo Template(engine::Engine& engine, const char* name) {
        engine.Prefabs().Register(name, [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<TScreen>();
        });
        Lumarth::UIFramework::ScreenInfo info;
        info.Template = engine.Prefabs().Get(name);
        info.LoadOnDemand = true;
        return info;
    }

    // Bindings a test adds to the project before it starts.
    std::function<void(kit::DiContainer&)> projectExtras;
    // The screens of the popup layer, when the test has any.
    Screens popupScreens;
    HudRig hud;
    UIManager* ui = nullptr;

private:
    Screens _screens;
};

inline Lumarth::UIFramework::ScreenInfo FakeZoomPanel::RegisterTemplate(engine::Engine& engine) {
    return HudScreensRig::Template<FakeZoomPanel>(engine, TemplateName);
}

} // namespace Game::Core::UI::Testing
