#pragma once

#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/types/IZoomPanel.h"
#include "game/battle/hud/types/ZoomSliderScale.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "game/core/util/scene/ISceneObject.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/reactive/ReactiveProperty.h"
#include "kit/signals/SignalsFwd.h"

namespace engine {
class Engine;
class GameObject;
class RectTransform;
class RigCamera;
class Slider;
} // namespace engine

namespace Game {
class VirtualCameraController;
}
namespace Game::Core::Panels {
class NumberView;
}
namespace Game::Player {
class IUpgradeController;
}
namespace Game::Weapons {
class PlayerCameraController;
}

// What both zoom panels share: a slider whose value is the field of view of
// the player's active camera, from 80 degrees down to the narrowest the zoom
// upgrade allows, and the zoom factor it makes on a digit display. Every
// opening starts at 80 and follows the player's camera when it changes.
class ZoomPanelBase : public Lumarth::UIFramework::UIScreen<>,
                      public Game::Core::UI::IZoomPanel,
                      public Game::Core::ISceneObject {
public:
    static constexpr float WidestFov = 80.0f;

    // Editor fields.
    engine::Ref<engine::Slider> _zoomSlider;
    engine::Ref<Game::Core::Panels::NumberView> _xZoomText;
    engine::Ref<engine::GameObject> _cameraModeChangeIndicator;

    // The slider's scale at a field of view (the aim's and the armory's too).
    static constexpr float GetSliderValue(float fieldOfView) {
        return Game::Core::UI::ZoomSliderScale::GetSliderValue(fieldOfView);
    }

    void Inject(kit::DiContainer& container);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }
    const kit::IReadOnlyReactiveProperty<float>& CurrentFov() const override { return _state->currentFov; }
    float MaxZoom() const override { return _state->maxZoom; }
    float MinZoom() const override { return _state->minZoom; }
    engine::Transform* Transform() const override;
    engine::GameObject* SceneObject() const override;

    // The slider's handler.
    void Zoom(engine::Slider& slider);
    void ZoomButtonUpdate(float fov);
    void UpdateActiveCam();

    // The camera-mode hint as the camera configuration says, for a test
    // without a started configuration.
    void UseCameraConfiguration(bool thirdPersonCameraEnabled);

    // Lays out a panel's tree under its screen's root (the slider, the zoom
    // factor's digits and the camera-mode hint); the variants build on it.
    static void BuildTree(ZoomPanelBase& panel, engine::RectTransform& root);
    // A template of `TPanel` under `name`, for a layer of the settings.
    template <class TPanel>
    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine, std::string_view name);

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnClosing() override;

private:
    static Lumarth::UIFramework::ScreenInfo Register(engine::Engine& engine, std::string_view name,
                                                     ZoomPanelBase& (*add)(engine::GameObject&));

    struct State {
        Game::Player::IUpgradeController* upgradeController = nullptr;
        Game::VirtualCameraController* virtualCameraController = nullptr;
        Game::Weapons::PlayerCameraController* playerCameraController = nullptr;
        kit::SignalBus* signalBus = nullptr;
        kit::FloatReactiveProperty currentFov{WidestFov};
        float maxZoom = WidestFov;
        float minZoom = WidestFov;
        engine::Ref<engine::RigCamera> activeCam;
        kit::CompositeDisposable compositeDisposable;
        kit::Disposable sliderListener;
    };
    engine::Transient<State> _state;
};

template <class TPanel>
Lumarth::UIFramework::ScreenInfo ZoomPanelBase::RegisterTemplate(engine::Engine& engine, std::string_view name) {
    return Register(engine, name,
                    [](engine::GameObject& root) -> ZoomPanelBase& { return *root.AddComponent<TPanel>(); });
}
