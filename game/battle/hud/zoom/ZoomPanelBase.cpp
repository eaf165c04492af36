/*
 * Keeps one field of view in step between a slider, a digit display and the player's camera lens.
 * OnCreated resolves the services and attaches the slider listener once per panel, while OnOpening
 * resets the range and subscribes to camera changes for as long as the panel is open. Slider moves
 * go through Zoom, which stores the value in currentFov, and the digits and the lens are then
 * updated from it. Register and BuildTree produce the template from which panels are made.
 */
#include "game/battle/hud/zoom/ZoomPanelBase.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/RigCamera.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/flow/types/ActiveCameraChangedSignal.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/hud/zoom/PhysicalNumberView.h"
#include "game/battle/player/types/IUpgradeController.h"
#include "game/battle/weapons/player/PlayerCameraController.h"
#include "game/core/ui/UITransition.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/CoreGameplayCameraConfiguration.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

using Game::Core::UI::HudViews;
using Pellan::PellanKeltaIntegration::Load::CoreGameplayCameraConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

namespace {

constexpr const char* PanelName = "ZoomPanelBase";
constexpr int ZoomDigits = 1;

// Passes a missing camera on as a null lens, so callers can store the result without a check of
// their own.
engine::RigCamera* LensOf(Game::VirtualCamera* camera) {
    return camera ? camera->VCam() : nullptr;
}

} // namespace

void ZoomPanelBase::Inject(kit::DiContainer& container) {
    // Any of these may be absent. The code that uses them tests each pointer first, so without an
    // upgrade controller, for instance, the panel still opens, with no zoom range.
    _state->upgradeController = container.TryResolve<Game::Player::IUpgradeController>();
    _state->virtualCameraController = container.TryResolve<Game::VirtualCameraController>();
    _state->playerCameraController = container.TryResolve<Game::Weapons::PlayerCameraController>();
    _state->signalBus = container.TryResolve<kit::SignalBus>();
}

engine::Transform* ZoomPanelBase::Transform() const {
    return transform();
}

engine::GameObject* ZoomPanelBase::SceneObject() const {
    return gameObject();
}

void ZoomPanelBase::OnCreated() {
    HudViews::InjectFromMission(*this, PanelName);
    if (engine::Slider* slider = _zoomSlider.Get()) {
        engine::Ref<engine::Slider> ref = slider;
        // The handler ignores the value it is given and lets Zoom read the slider itself, so the
        // explicit call in OnOpening and a drag by the player take the same path.
        _state->sliderListener = slider->onValueChanged.Subscribe([this, ref](float) {
            if (engine::Slider* live = ref.Get()) {
                Zoom(*live);
            }
        });
    }
    // The configuration may finish loading after this panel is gone, so the callback holds a Ref
    // and checks it instead of capturing a bare pointer.
    engine::Ref<ZoomPanelBase> self = this;
    ConfigManager::SubscribeOnInitFinished([self] {
        ConfigManager* config = ConfigManager::Instance();
        if (ZoomPanelBase* panel = self.Get(); panel && config) {
            panel->UseCameraConfiguration(config->Get<CoreGameplayCameraConfiguration>().ThirdPersonCameraEnabled);
        }
    });
}

void ZoomPanelBase::UseCameraConfiguration(bool thirdPersonCameraEnabled) {
    if (engine::GameObject* indicator = _cameraModeChangeIndicator.Get()) {
        indicator->SetActive(thirdPersonCameraEnabled);
    }
}

void ZoomPanelBase::OnOpening() {
    State& state = *_state;
    state.currentFov.SetValue(WidestFov);
    // The names follow zoom strength, not degrees: minZoom is the widest angle and maxZoom the
    // narrowest, so minZoom is the larger number.
    state.minZoom = WidestFov;
    float narrowest = state.upgradeController ? state.upgradeController->GetMaxedZoom() : WidestFov;
    // Before any battle has set it the upgrade answers 0; a field of view of
    // 0 (or past the widest) is no zoom range.
    if (!(narrowest > 0.0f && narrowest <= WidestFov)) {
        // Because the range test is negated as a whole, NaN ends up here too, as comparisons with
        // it are false. Both limits are then 80 and the slider has no travel.
        narrowest = WidestFov;
    }
    state.maxZoom = narrowest;
    if (engine::Slider* slider = _zoomSlider.Get()) {
        slider->SetMaxValue(WidestFov);
        slider->SetMinValue(state.maxZoom);
        slider->SetValue(WidestFov);
        // Calling Zoom directly refreshes currentFov and the digits even when the slider already
        // stood at 80 and SetValue had nothing to change.
        Zoom(*slider);
    }
    // Dropping the previous opening's subscription first keeps a reopened panel from handling each
    // camera change twice.
    state.compositeDisposable.Clear();
    state.activeCam = state.virtualCameraController ? LensOf(state.virtualCameraController->ActiveCamera()) : nullptr;
    // The Zoom call above wrote to whichever lens activeCam held before, so the one just looked up
    // needs the value written here.
    if (engine::RigCamera* lens = state.activeCam.Get()) {
        lens->lens.fieldOfView = state.currentFov.Value();
    }
    if (kit::SignalBus* bus = state.signalBus) {
        state.compositeDisposable.Add(
            bus->Subscribe<Game::ActiveCameraChangedSignal>([this](const Game::ActiveCameraChangedSignal& signal) {
                Game::Weapons::PlayerCameraController* player = _state->playerCameraController;
                // The null test on ActivatedCamera matters: without it, a signal with no camera
                // would match a player who has no active camera. Activations of other cameras
                // leave activeCam as it was.
                if (player && signal.ActivatedCamera && signal.ActivatedCamera == player->ActiveCamera()) {
                    _state->activeCam = LensOf(signal.ActivatedCamera);
                    UpdateActiveCam();
                }
            }));
    }
}

void ZoomPanelBase::OnClosing() {
    _state->compositeDisposable.Clear();
}

void ZoomPanelBase::Zoom(engine::Slider& slider) {
    // The value is stored first because UpdateActiveCam takes it from currentFov, not from the
    // slider.
    _state->currentFov.SetValue(slider.value());
    ZoomButtonUpdate(_state->currentFov.Value());
    UpdateActiveCam();
}

void ZoomPanelBase::ZoomButtonUpdate(float fov) {
    if (Game::Core::Panels::NumberView* text = _xZoomText.Get()) {
        // The factor grows as the field of view narrows: 80 degrees shows 1, 50 shows 3 and 10
        // shows 7.
        text->SetTextFields(GetSliderValue(fov));
    }
}

void ZoomPanelBase::UpdateActiveCam() {
    if (engine::RigCamera* lens = _state->activeCam.Get()) {
        lens->lens.fieldOfView = _state->currentFov.Value();
    }
}

void ZoomPanelBase::BuildTree(ZoomPanelBase& panel, engine::RectTransform& root) {
    root.SetSizeDelta(engine::Vector2(160.0f, 720.0f));
    engine::Slider* slider = engine::UiFactory::CreateSlider("_zoomSlider", &root);
    slider->SetDirection(engine::Slider::Direction::BottomToTop);
    HudViews::Place(slider->rectTransform(), engine::Vector2(0.0f, -40.0f), engine::Vector2(72.0f, 600.0f));
    // Both ends start at 80, so the built slider cannot move until OnOpening lowers its minimum to
    // the upgrade's limit.
    slider->SetMaxValue(WidestFov);
    slider->SetMinValue(WidestFov);
    slider->SetValueWithoutNotify(WidestFov);
    Game::Core::Panels::PhysicalNumberView* digits =
        Game::Core::Panels::PhysicalNumberView::Create("_xZoomText", &root, ZoomDigits);
    HudViews::Place(engine::RectTransform::Of(digits->transform()), engine::Vector2(0.0f, 310.0f),
                    engine::RectTransform::Of(digits->transform())->sizeDelta());
    // Beside the digits, not among them: every label under the view is a digit.
    engine::Text* times = engine::UiFactory::CreateText("ZoomX", &root, "x");
    HudViews::Place(times->rectTransform(), engine::Vector2(-40.0f, 310.0f), engine::Vector2(28.0f, 40.0f));
    times->SetFontSize(28.0f);
    engine::RectTransform* indicator = engine::UiFactory::CreateRect("_cameraModeChangeIndicator", &root);
    HudViews::Place(indicator, engine::Vector2(0.0f, -350.0f), engine::Vector2(96.0f, 32.0f));
    indicator->gameObject()->SetActive(false);
    // OnCreated finds the slider through this field when it attaches the listener, so the
    // references must be filled in while the tree is being built.
    panel._zoomSlider = slider;
    panel._xZoomText = digits;
    panel._cameraModeChangeIndicator = indicator->gameObject();
}

Lumarth::UIFramework::ScreenInfo ZoomPanelBase::Register(engine::Engine& engine, std::string_view name,
                                                         ZoomPanelBase& (*add)(engine::GameObject&)) {
    const std::string templateName(name);
    // The builder keeps only `add`, a plain function pointer, so it depends on nothing local to
    // this call. The RectTransform is added before the panel, and BuildTree then lays the children
    // out under it.
    engine.Prefabs().Register(templateName, [add](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        ZoomPanelBase& panel = add(root);
        BuildTree(panel, *rect);
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(templateName);
    info.LoadOnDemand = true;
    return info;
}
