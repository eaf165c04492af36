/*
 * Lets the player pick an enemy ship from the top view and fire at it. Opening brings up the unit
 * selection screen and starts a task that waits for that screen and the camera, then opens the
 * zoom and pan panels and hooks up the buttons. From then on three flows share the state:
 * selection changes drive the marker and the fire button, pans move the top view inside a box that
 * is recalculated at intervals, and clicks go to the callbacks. Closing stops the task first, then
 * undoes what it set up.
 */
#include "game/battle/hud/abilities/TopViewUnitSelectionPanel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/RigCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/hud/abilities/SkipBombMiscIndicator.h"
#include "game/battle/hud/abilities/UnitSelectionView.h"
#include "game/battle/hud/types/IPanGesturePanel.h"
#include "game/battle/hud/types/IUnitSelectionScreen.h"
#include "game/battle/hud/types/IZoomPanel.h"
#include "game/battle/hud/types/UnitSelectionScreenProperties.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/ui/UIManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/reactive/Observables.h"
#include "kit/tasks/Waits.h"

namespace Game::Core::UI {

namespace {

// Fields of view are kept in degrees, while std::tan takes radians.
constexpr float DegreesToRadians = 3.14159265358979f / 180.0f;

using Lumarth::UIFramework::ScreenPropertiesBase;
using Lumarth::UIFramework::ScreenState;

// The screen now open, or null. A screen the game never registered counts
// as one that did not open: the panel's own error says so, nothing throws.
template <class T> T* TryOpenScreen(UIManager* ui, std::shared_ptr<ScreenPropertiesBase> properties = nullptr) {
    if (!ui) {
        return nullptr;
    }
    try {
        T* screen = nullptr;
        // A successful call is not enough: the screen is handed out only if it also counts as open
        // afterwards.
        if (ui->TryOpen<T>(std::move(properties), screen) && ui->IsOpen<T>()) {
            return screen;
        }
    } catch (const std::invalid_argument&) {
    }
    return nullptr;
}

// Looks up without opening. No manager, no such screen, a screen that is not open and a type the
// manager rejects with invalid_argument all give null, so callers need one check.
template <class T> T* OpenScreen(UIManager* ui) {
    if (!ui) {
        return nullptr;
    }
    try {
        T* screen = nullptr;
        return ui->TryGetScreen(screen) && ui->IsOpen<T>() ? screen : nullptr;
    } catch (const std::invalid_argument&) {
        return nullptr;
    }
}

template <class T> void CloseIfOpen(UIManager* ui) {
    if (OpenScreen<T>(ui)) {
        ui->TryClose<T>();
    }
}

void SetActive(const engine::Ref<engine::RectTransform>& rect, bool active) {
    if (engine::RectTransform* live = rect.Get()) {
        live->gameObject()->SetActive(active);
    }
}

} // namespace

// Each of these may be null, and their users check. Without a units container the pan box ignores
// ships; without a vehicle handler it centres on the top view itself.
void TopViewUnitSelectionPanel::Inject(kit::DiContainer& container) {
    State& state = *_state;
    state.uiManager = container.TryResolve<UIManager>();
    state.cameraController = container.TryResolve<VirtualCameraController>();
    state.unitsContainer = container.TryResolve<Units::IUnitsContainer>();
    state.vehicleHandler = container.TryResolve<Weapons::PlayerVehicleInitializationHandler>();
}

void TopViewUnitSelectionPanel::OnOpening() {
    HudViews::InjectFromMission(*this, TemplateName);
    State& state = *_state;
    // Ends a task left from an earlier opening, which could otherwise hook up listeners alongside
    // the new one.
    state.tasks.KillAll();
    SetFireButtonInteractable(false);
    state.isInitialized = false;
    ShowSelectionImage(false);

    // The first two filters accept enemy units and naval units, and both reject null. The third
    // callback holds this panel's address, which is why the selection screen is closed along with
    // the panel.
    auto properties = std::make_shared<UnitSelectionScreenProperties>(
        [](Units::CoreGameUnit* unit) { return unit && unit->GetUnitBehaviour() == Units::UnitBehaviour::Enemy; },
        [](Units::CoreGameUnit* unit) { return unit && unit->NavigationSpace() == Units::UnitNavigationSpace::Naval; },
        [this](Units::CoreGameUnit* unit, bool isSelected) { OnUnitSelectionChanged(unit, isSelected); }, false, true);
    if (TryOpenScreen<IUnitSelectionScreen>(state.uiManager, properties)) {
        state.tasks.Run(Initialize(), "TopViewUnitSelectionPanel.Initialize");
    } else {
        state.tasks.Run(Dismiss("Couldn't open unit selection screen!"), "TopViewUnitSelectionPanel.Dismiss");
    }
}

// A screen cannot close inside its own opening, and the dismissal's listener
// may close it too: both wait until the opening has finished.
kit::Task<> TopViewUnitSelectionPanel::Dismiss(std::string error) {
    kit::Log::Error(error);
    while (GetState() == ScreenState::Opening) {
        co_await kit::NextFrame();
    }
    // The callback is copied before the call, so it stays alive even if the listener replaces or
    // clears the stored one while it runs.
    if (const std::function<void()> dismissed = _state->onScreenDismissed) {
        dismissed();
    }
    CloseSelf();
}

// Runs over several frames, and KillAll can end it at a wait. The button listeners and
// subscriptions it makes are kept in the state for OnClosed to release.
kit::Task<> TopViewUnitSelectionPanel::Initialize() {
    State& state = *_state;
    for (;;) {
        // Looked up afresh on each frame instead of being held across the wait, so a screen that
        // closes meanwhile is not reached through an old pointer.
        IUnitSelectionScreen* selection = OpenScreen<IUnitSelectionScreen>(state.uiManager);
        if (selection && selection->IsInitialized()) {
            break;
        }
        co_await kit::NextFrame();
    }
    // The controller, its brain and the output camera are tested in that order, each guarding the
    // next; the line after the loop relies on all three.
    while (!state.cameraController || !state.cameraController->CameraBrain() ||
           !state.cameraController->CameraBrain()->OutputCamera()) {
        co_await kit::NextFrame();
    }
    state.camera = state.cameraController->CameraBrain()->OutputCamera();
    if (engine::Button* fire = fireButton.Get()) {
        state.fireListener = fire->onClick.AddListener([this] { OnFireButtonClicked(); });
    }

    IZoomPanel* zoomPanel = TryOpenScreen<IZoomPanel>(state.uiManager);
    if (!zoomPanel) {
        // The top view cannot work without its zoom panel, so the whole panel is dismissed; the
        // return keeps the steps below from running.
        co_await Dismiss("Couldn't open zoom panel!");
        co_return;
    }
    // The smallest zoom is the widest field of view, for example 80 degrees against 20 when zoomed
    // in. The pan box is sized for that widest view.
    state.cameraMaxFov = zoomPanel->MinZoom();
    if (engine::Button* exit = exitButton.Get()) {
        state.exitListener = exit->onClick.AddListener([this] { OnExitButtonClicked(); });
    }

    // Without the pan gesture the top view stays where it is.
    if (IPanGesturePanel* pan = TryOpenScreen<IPanGesturePanel>(state.uiManager)) {
        // Calculated once before subscribing, so the first pan already has limits to be held to.
        CalculateCameraLimits();
        state.panHandle = pan->OnPan().Subscribe([this](engine::Vector2 delta) { OnPan(delta); });
        state.cameraLimitCalculationUpdateHandle = kit::Observables::EveryEndOfFrame().Subscribe([this](int64_t frame) {
            // With an interval of 10 this would run at frames 9, 19, 29 and so on. Repeating it
            // lets the box follow the vehicle and the ships as they move.
            if ((frame + 1) % PanningBoxInterval == 0) {
                CalculateCameraLimits();
            }
        });
    }
    // Set last: until then UpdateSelectionImage leaves the marker where it is.
    state.isInitialized = true;
}

// Builds the box in which OnPan may place the top view: an area round the vehicle, widened to
// reach each enemy ship. Without a top view camera the former limits stay in force.
void TopViewUnitSelectionPanel::CalculateCameraLimits() {
    State& state = *_state;
    VirtualCamera* topView = Properties ? Properties->TopViewCamera.Get() : nullptr;
    engine::RigCamera* rig = topView ? topView->VCam() : nullptr;
    if (!rig) {
        return;
    }
    const engine::Vector3 rigPosition = rig->transform()->position();
    // Without a vehicle, the view round where the top view looks now.
    engine::Transform* vehicle = state.vehicleHandler ? state.vehicleHandler->PlayerVehicleTransform() : nullptr;
    const engine::Vector3 centre = vehicle ? vehicle->position() : rigPosition;
    const float height = rigPosition.y;
    // Height times the tangent of half the angle is half the ground depth seen from straight
    // above, and three quarters of that is used. At height 100 and 60 degrees: 100 × 0.577 × 0.75,
    // about 43; an aspect of 2 makes the half width about 87.
    const float halfDepth = height * std::tan(state.cameraMaxFov * 0.5f * DegreesToRadians) * 0.75f;
    // The rig's lens takes its aspect from the camera it is filmed through.
    const engine::Camera* camera = state.camera.Get();
    const float halfWidth = halfDepth * (camera ? camera->aspect() : 1.0f);
    float minX = centre.x - halfWidth;
    float maxX = centre.x + halfWidth;
    float minZ = centre.z - halfDepth;
    float maxZ = centre.z + halfDepth;
    if (state.unitsContainer) {
        // Ships can only push the edges outwards. With x running from -87 to 87, a ship at 150
        // moves the right edge to 150 and leaves the left one alone.
        for (Units::CoreGameUnit* ship : state.unitsContainer->EnemyShips()) {
            const engine::Vector3 position = ship->transform()->position();
            minX = std::min(minX, position.x);
            maxX = std::max(maxX, position.x);
            minZ = std::min(minZ, position.z);
            maxZ = std::max(maxZ, position.z);
        }
    }
    // Both corners get the same height, so holding a position between them also pins the view to
    // the height it had at this calculation.
    state.minPoint = engine::Vector3(minX, height, minZ);
    state.maxPoint = engine::Vector3(maxX, height, maxZ);
}

// Turns a drag in pixels into a move over the ground, so that the movement matches the scale of
// the picture. The start position is read from the output camera, but the result is written to the
// top view's rig.
void TopViewUnitSelectionPanel::OnPan(engine::Vector2 delta) {
    State& state = *_state;
    const engine::Camera* camera = state.camera.Get();
    VirtualCamera* topView = Properties ? Properties->TopViewCamera.Get() : nullptr;
    engine::RigCamera* rig = topView ? topView->VCam() : nullptr;
    if (!camera || !rig) {
        return;
    }
    const engine::Rect pixels = camera->pixelRect();
    // A camera of no pixels has no pixel to move by: the pan does nothing,
    // rather than sending the top view to infinity.
    if (!(pixels.width > 0.0f) || !(pixels.height > 0.0f)) {
        return;
    }
    const engine::Vector3 position = camera->transform()->position();
    // The ground depth in view at the current zoom. At height 100 and 60 degrees it is about 115
    // units, so a drag of 108 pixels on a picture 1080 pixels high moves the view by about 11.5.
    const float visibleHeight = 2.0f * position.y * std::tan(camera->fieldOfView * 0.5f * DegreesToRadians);
    const float x = position.x + visibleHeight * camera->aspect() * delta.x / pixels.width;
    const float z = position.z + visibleHeight * delta.y / pixels.height;
    // A NaN or infinite input would spread into the rig's position, and later pans start from
    // there, so such a pan is dropped.
    if (!std::isfinite(x) || !std::isfinite(z)) {
        return;
    }
    // Written with min and max because std::clamp is undefined when the low bound exceeds the high
    // one; here the high bound wins.
    const auto hold = [](float value, float low, float high) { return std::min(std::max(value, low), high); };
    rig->transform()->SetPosition(engine::Vector3(hold(x, state.minPoint.x, state.maxPoint.x),
                                                  hold(position.y, state.minPoint.y, state.maxPoint.y),
                                                  hold(z, state.minPoint.z, state.maxPoint.z)));
}

// The unit passed in is ignored: the marker and the fire button work with the first selected unit,
// asked for when needed.
void TopViewUnitSelectionPanel::OnUnitSelectionChanged(Units::CoreGameUnit*, bool isSelected) {
    State& state = *_state;
    if (isSelected) {
        // A second selection keeps the running subscription, so the marker is not updated twice
        // per frame.
        if (!state.selectionImageUpdateHandle.Active()) {
            state.selectionImageUpdateHandle =
                kit::Observables::EveryLateUpdate().Subscribe([this](int64_t) { UpdateSelectionImage(); });
        }
        SetFireButtonInteractable(true);
        // Off and on again: the marker's arrival plays anew.
        ShowSelectionImage(false);
        ShowSelectionImage(true);
        return;
    }
    // Losing one unit does not mean that none is left, so the marker and the fire button go off
    // only when the selection is empty.
    if (!FirstSelectedUnit()) {
        ShowSelectionImage(false);
        SetFireButtonInteractable(false);
    }
}

// Keeps the marker on the unit as ship and camera move. It runs in the late update, after the
// ordinary updates of the frame, and does nothing while the marker is hidden.
void TopViewUnitSelectionPanel::UpdateSelectionImage() {
    const State& state = *_state;
    engine::RectTransform* marker = selectionImage.Get();
    const engine::Camera* camera = state.camera.Get();
    Units::CoreGameUnit* unit = FirstSelectedUnit();
    if (!state.isInitialized || !marker || !marker->gameObject()->activeSelf() || !camera || !unit) {
        return;
    }
    marker->SetPosition(camera->WorldToScreenPoint(unit->transform()->position()));
}

// Asks the selection screen each time instead of storing the unit, so the panel holds no pointer
// that could outlive it. A closed screen counts as no selection.
Units::CoreGameUnit* TopViewUnitSelectionPanel::FirstSelectedUnit() const {
    IUnitSelectionScreen* selection = OpenScreen<IUnitSelectionScreen>(_state->uiManager);
    if (!selection) {
        return nullptr;
    }
    const std::vector<Units::CoreGameUnit*> selected = selection->SelectedUnits();
    return selected.empty() ? nullptr : selected.front();
}

void TopViewUnitSelectionPanel::OnFireButtonClicked() {
    Units::CoreGameUnit* unit = FirstSelectedUnit();
    if (!unit) {
        // The selection can be gone by the time of the click; the button then turns itself off and
        // nobody is told.
        SetFireButtonInteractable(false);
        return;
    }
    // Only reports the unit: unlike the exit button, firing does not close the panel from here.
    if (const std::function<void(Units::CoreGameUnit*)> selected = _state->onUnitSelected) {
        selected(unit);
    }
}

void TopViewUnitSelectionPanel::OnExitButtonClicked() {
    if (const std::function<void()> dismissed = _state->onScreenDismissed) {
        dismissed();
    }
    // The listener may already have closed the panel; CloseSelf then sees the closing or closed
    // state and returns.
    CloseSelf();
}

void TopViewUnitSelectionPanel::CloseSelf() {
    const ScreenState state = GetState();
    if (state == ScreenState::Closing || state == ScreenState::Closed) {
        return;
    }
    if (_state->uiManager) {
        // Closed through the manager by its interface, the type it is asked for there; without a
        // manager the panel closes itself directly.
        _state->uiManager->TryClose<ISkipBombingPanel>();
    } else {
        UI_Close();
    }
}

void TopViewUnitSelectionPanel::SetFireButtonInteractable(bool interactable) {
    if (engine::Button* fire = fireButton.Get()) {
        fire->SetInteractable(interactable);
    }
}

void TopViewUnitSelectionPanel::ShowSelectionImage(bool show) {
    SetActive(selectionImage, show);
}

void TopViewUnitSelectionPanel::ReleasePanPanel() {
    State& state = *_state;
    // Unsubscribed before the pan screen closes, so nothing sent during its closing can still move
    // the view.
    state.panHandle.Dispose();
    CloseIfOpen<IPanGesturePanel>(state.uiManager);
}

void TopViewUnitSelectionPanel::OnClosed() {
    State& state = *_state;
    // Comes first, so that Initialize cannot open a screen or add a listener after the cleanup
    // below.
    state.tasks.KillAll();
    ReleasePanPanel();
    CloseIfOpen<IUnitSelectionScreen>(state.uiManager);
    CloseIfOpen<IZoomPanel>(state.uiManager);
    state.cameraLimitCalculationUpdateHandle.Dispose();
    state.selectionImageUpdateHandle.Dispose();
    // Only the panel's own: whoever else listens to its buttons (a tutorial,
    // the crawl) still hears the click that closed it.
    if (engine::Button* fire = fireButton.Get()) {
        // The stored id is set to zero in the same step, so a later close does not hand in an id
        // that is no longer this panel's.
        fire->onClick.RemoveListener(std::exchange(state.fireListener, 0));
    }
    if (engine::Button* exit = exitButton.Get()) {
        exit->onClick.RemoveListener(std::exchange(state.exitListener, 0));
    }
}

// The containers may have gone first (a reload takes them down before the
// screens): the UI manager is looked up again, never taken from before.
void TopViewUnitSelectionPanel::OnDestroyed() {
    State& state = *_state;
    state.tasks.KillAll();
    // These callbacks hold this panel's address, so they have to end here as well, for a panel
    // destroyed while still open.
    state.panHandle.Dispose();
    state.cameraLimitCalculationUpdateHandle.Dispose();
    state.selectionImageUpdateHandle.Dispose();
    // A closed panel let its screens go when it closed.
    UIManager* ui = nullptr;
    if (GetState() == ScreenState::Closed || !PKSceneContext::TryResolveUsingDi(SceneContextType::Mission, ui)) {
        return;
    }
    CloseIfOpen<IUnitSelectionScreen>(ui);
    CloseIfOpen<IPanGesturePanel>(ui);
}

Lumarth::UIFramework::ScreenInfo TopViewUnitSelectionPanel::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        auto* panel = root.AddComponent<TopViewUnitSelectionPanel>();
        engine::Button* fire = engine::UiFactory::CreateButton("fireButton", rect);
        // Bottom right, where the thumb rests.
        fire->rectTransform()->SetAnchors(engine::Vector2(1.0f, 0.0f), engine::Vector2(1.0f, 0.0f));
        HudViews::Place(fire->rectTransform(), engine::Vector2(-200.0f, 260.0f), engine::Vector2(260.0f));
        engine::Button* exit = engine::UiFactory::CreateButton("exitButton", rect);
        exit->rectTransform()->SetAnchors(engine::Vector2(0.0f, 1.0f), engine::Vector2(0.0f, 1.0f));
        HudViews::Place(exit->rectTransform(), engine::Vector2(120.0f, -160.0f), engine::Vector2(140.0f));
        UnitSelectionView* marker = UnitSelectionView::Create(rect);
        // Hidden until a unit is selected; ShowSelectionImage then switches this same object on.
        marker->gameObject()->SetActive(false);
        SkipBombMiscIndicator* gauge = SkipBombMiscIndicator::Create(rect);
        engine::RectTransform* gaugeRect = engine::RectTransform::Of(gauge->transform());
        gaugeRect->SetAnchors(engine::Vector2(0.0f, 0.5f), engine::Vector2(0.0f, 0.5f));
        HudViews::Place(gaugeRect, engine::Vector2(80.0f, 0.0f), engine::Vector2(60.0f, 1080.0f));
        // The references are set on the template's own children, and the methods above reach the
        // buttons and the marker through them.
        panel->fireButton = fire;
        panel->exitButton = exit;
        panel->selectionImage = engine::RectTransform::Of(marker->transform());
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    // Made when first opened: only the skip bomb on the top view needs it.
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Core::UI
