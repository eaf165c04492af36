/*
 * Gives input tests a running engine and project container whose UI opens small fake panels. The
 * rig registers each fake as a template, adds it to the settings' panel layer, builds the UI frame
 * from those settings, then binds and starts the services over it. Tests feed input through the
 * fakes' public members and advance time with Step. The layer must be filled before the frame is
 * built, and all bindings must be in place before the container starts.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transient.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/hud/types/IGuidedMissileScreen.h"
#include "game/battle/hud/types/IJoystickPanel.h"
#include "game/battle/hud/types/IPanGesturePanel.h"
#include "game/battle/hud/types/IZoomPanel.h"
#include "game/battle/player/input/InputProviderHandler.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UISettings.h"
#include "game/core/ui/UITransition.h"
#include "kit/core/CallbackList.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Player::Testing {

// Panels the player's input tests open: small screens under the HUD's
// interfaces, since the HUD's own screens sit above the player's systems.
template <class TInterface>
class FakePanel : public Lumarth::UIFramework::UIScreen<>, public TInterface {
public:
    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        return Lumarth::UIFramework::ScreenType::Panel;
    }
    bool ShowBackground() const override { return false; }
};

// A test writes `input` and whoever polls Input() sees it on the next read. Writing it calls no
// subscriber.
class FakeJoystickPanel final : public FakePanel<Core::UI::IJoystickPanel> {
public:
    // There is no joystick widget behind the fake, so callers must manage with Input() and
    // Subscribe().
    Core::UI::DynamicJoystick* Joystick() const override { return nullptr; }
    engine::Vector2 Input() const override { return input; }
    [[nodiscard]] kit::Disposable Subscribe(std::function<void(engine::Vector2)> callback) override {
        return _listeners->Subscribe(std::move(callback));
    }
    engine::Vector2 input{0.0f};

private:
    engine::Transient<kit::CallbackList<engine::Vector2>> _listeners;
};

class FakePanPanel final : public FakePanel<Core::UI::IPanGesturePanel> {
public:
    // This is the same list Subscribe() adds to, so a test that invokes it reaches the panel's
    // subscribers directly. Input() stays at zero whatever is sent this way.
    kit::CallbackList<engine::Vector2>& OnPan() override { return *_onPan; }
    void ResetPanSpeed() override {}
    engine::Vector2 Input() const override { return engine::Vector2(0.0f); }
    [[nodiscard]] kit::Disposable Subscribe(std::function<void(engine::Vector2)> callback) override {
        return _onPan->Subscribe(std::move(callback));
    }

private:
    engine::Transient<kit::CallbackList<engine::Vector2>> _onPan;
};

class FakeZoomPanel final : public FakePanel<Core::UI::IZoomPanel> {
public:
    const kit::IReadOnlyReactiveProperty<float>& CurrentFov() const override { return *fov; }
    // The limits are fields of view, so the strongest zoom is the smaller number: 5 is the
    // narrowest view and 80 the widest.
    float MaxZoom() const override { return 5.0f; }
    float MinZoom() const override { return 80.0f; }
    // 80 at every opening, as the real panel.
    engine::Transient<kit::ReactiveProperty<float>> fov;

protected:
    // A value set before the panel opens is overwritten, so a test has to set `fov` after opening.
    void OnOpening() override { fov->SetValue(80.0f); }
};

// Keeps just the last value of each update. The ratio starts at -1, so a received 0 can be told
// from no update at all; a null projectile can mean either.
class FakeGuidedMissileScreen final : public FakePanel<Core::UI::IGuidedMissileScreen> {
public:
    void UpdateMainProjectile(Weapons::IProjectile* projectile) override { mainProjectile = projectile; }
    void UpdateVelocityRatio(float ratio) override { velocityRatio = ratio; }
    Weapons::IProjectile* mainProjectile = nullptr;
    float velocityRatio = -1.0f;
};

// A project container with the UI manager over the four fake panels and the
// input provider handler; `extraBindings` adds a test's own rows before the
// container starts.
struct InputRig {
    // Declared first and so destroyed last, since the templates, the frame and the screens all
    // live in it.
    engine::Engine engine;
    std::shared_ptr<Lumarth::UIFramework::UISettings> settings = Core::GameUISettings::Create();
    std::unique_ptr<kit::DiContainer> project = std::make_unique<kit::DiContainer>("Project");
    Core::UIManager* ui = nullptr;
    InputProviderHandler* inputs = nullptr;

    // `ui` and `inputs` are filled in only after the container has started, so `extraBindings`
    // must not use them; the engine and settings are ready for it by then.
    explicit InputRig(const std::function<void(InputRig&, kit::DiContainer&)>& extraBindings = {},
                      bool withInputProviders = true) {
        // Only the layer with the panel layer's name gets the fakes; the others keep the screens
        // they came with.
        for (Lumarth::UIFramework::LayerInfo& layer : settings->layers) {
            if (layer.Name == Core::GameUISettings::PanelLayer) {
                layer.Screens.push_back(Template<FakeJoystickPanel>("Fake.Joystick"));
                layer.Screens.push_back(Template<FakePanPanel>("Fake.Pan"));
                layer.Screens.push_back(Template<FakeZoomPanel>("Fake.Zoom"));
                layer.Screens.push_back(Template<FakeGuidedMissileScreen>("Fake.GuidedMissile"));
            }
        }
        Lumarth::UIFramework::UIFrame* frame = settings->BuildUIFrame();
        // As the project's frame: it outlives the scenes a test loads.
        engine::Object::DontDestroyOnLoad(frame->gameObject());
        kit::SignalBusInstaller::Install(*project);
        Core::ProjectSignals::DeclareSignals(*project);
        project->BindInstance(*frame);
        project->BindInterfacesAndSelfTo<Core::UIManager>().AsSingle().NonLazy();
        if (withInputProviders) {
            project->BindInterfacesAndSelfTo<InputProviderHandler>().AsSingle().NonLazy();
        }
        if (extraBindings) {
            extraBindings(*this, *project);
        }
        project->Start();
        ui = &project->Resolve<Core::UIManager>();
        // TryResolve rather than Resolve, because without input providers nothing is bound;
        // `inputs` is then null.
        inputs = project->TryResolve<InputProviderHandler>();
        bool showArmory = false;
        ui->StartAfterPlayerData(showArmory);
        Step();
    }
    // The container goes while the engine and settings still stand. `ui` and `inputs` are invalid
    // from here on.
    ~InputRig() { project.reset(); }

    // Each frame lasts a sixtieth of a second, so Step(30) advances the game by 30 / 60 = 0.5
    // seconds.
    void Step(int frames = 1) { engine.Run(frames, 1.0f / 60.0f); }

    // The name is the registry key the template is fetched by right after registering, so each
    // screen type needs its own. The builder adds the RectTransform before the screen, which can
    // then find it on its object.
    template <class TScreen>
    Lumarth::UIFramework::ScreenInfo Template(const std::string& name) {
        engine.Prefabs().Register(name, [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<TScreen>();
        });
        Lumarth::UIFramework::ScreenInfo info;
        info.Template = engine.Prefabs().Get(name);
        info.LoadOnDemand = true;
        return info;
    }
};

} // namespace Game::Player::Testing
