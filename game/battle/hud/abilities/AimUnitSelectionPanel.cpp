/*
 * Picks the enemy ship closest to the camera's line of sight and keeps a crosshair on it.
 * OnOpening starts a task that waits for the mission camera and then sets up two separate updates:
 * ChooseTarget, which stores the choice, and UpdateSelectionImage, which reads it and places or
 * hides the marker. They share the state's selectedTarget, a reference that also reads as null
 * once the ship is destroyed. StopUpdates ends the task and both updates, on closing as well as on
 * destruction, since their callbacks hold a pointer to the panel.
 */
#include "game/battle/hud/abilities/AimUnitSelectionPanel.h"

#include <span>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/hud/aim/AimSelectionView.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/player/PlayerCameraController.h"
#include "kit/di/DiContainer.h"
#include "kit/reactive/Observables.h"
#include "kit/tasks/Waits.h"

namespace Game::Core::UI {

namespace {

bool IsEnemyShip(Units::CoreGameUnit* unit) {
    // Tolerates a null unit, and needs both conditions: an enemy aircraft or a friendly ship is
    // left out.
    return unit && unit->GetUnitBehaviour() == Units::UnitBehaviour::Enemy &&
           unit->NavigationSpace() == Units::UnitNavigationSpace::Naval;
}

} // namespace

void AimUnitSelectionPanel::Inject(kit::DiContainer& container) {
    State& state = *_state;
    state.unitContainer = container.TryResolve<Units::IUnitsContainer>();
    state.cameraController = container.TryResolve<VirtualCameraController>();
    state.playerCameraController = container.TryResolve<Weapons::PlayerCameraController>();
}

Units::CoreGameUnit* AimUnitSelectionPanel::SelectedTarget() const {
    return _state->selectedTarget.Get();
}

void AimUnitSelectionPanel::OnOpening() {
    HudViews::InjectFromMission(*this, TemplateName);
    _state->isInitialized = false;
    if (AimSelectionView* marker = selectionImage.Get()) {
        marker->SetState(false);
    }
    // Ends a wait left from an earlier opening, so that two Initialize tasks cannot both subscribe
    // the updates.
    _state->tasks.KillAll();
    _state->tasks.Run(Initialize(), "AimUnitSelectionPanel.Initialize");
}

kit::Task<> AimUnitSelectionPanel::Initialize() {
    // The brain and its camera come with the mission scene's cameras, which
    // may still be on their way when the screen opens.
    while (!_state->cameraController || !_state->cameraController->CameraBrain()) {
        co_await kit::NextFrame();
    }
    // The brain is looked up afresh after each wait, because it may have gone in the frame
    // between. When the loop ends, brain and camera both exist, and nothing suspends before they
    // are used below.
    while (!_state->cameraController->CameraBrain() || !_state->cameraController->CameraBrain()->OutputCamera()) {
        co_await kit::NextFrame();
    }
    engine::Camera* camera = _state->cameraController->CameraBrain()->OutputCamera();
    // Camera and transform are kept as references and looked up at each update, so both updates
    // can cope with the camera being destroyed later.
    _state->camera = camera;
    _state->cameraTransform = camera->transform();
    _state->unitSelectionUpdateHandle = kit::Observables::EveryEndOfFrame().Subscribe([this](int64_t frame) {
        // The first choice comes 5 frames after the start, as every later one.
        if ((frame + 1) % SelectionInterval == 0) {
            ChooseTarget();
        }
    });
    _state->selectionImageUpdateHandle =
        kit::Observables::EveryLateUpdate().Subscribe([this](int64_t) { UpdateSelectionImage(); });
    _state->isInitialized = true;
}

void AimUnitSelectionPanel::ChooseTarget() {
    State& state = *_state;
    // Cleared before anything else, so each early return below leaves no target rather than an
    // outdated one.
    state.selectedTarget = nullptr;
    engine::Transform* cameraTransform = state.cameraTransform.Get();
    if (!state.unitContainer || !cameraTransform) {
        return;
    }
    // Fills the panel's fixed buffer of 32 slots, so a choice needs no list of its own; only the
    // first count entries are read.
    const int count = state.unitContainer->ReturnUnitsNonAlloc(std::span(state.unitBuffer), IsEnemyShip);
    if (count <= 0) {
        return;
    }
    const engine::Vector3 origin = cameraTransform->position();
    const engine::Vector3 forward = cameraTransform->forward();
    // Starting from the threshold makes one comparison do two jobs: a ship must lie inside the
    // cone and also beat the best so far.
    float best = SelectionThreshold;
    for (int i = 0; i < count; ++i) {
        Units::CoreGameUnit* unit = state.unitBuffer[static_cast<size_t>(i)];
        const engine::Vector3 offset = unit->transform()->position() - origin;
        const float length = glm::length(offset);
        // A ship practically at the camera's position has no direction. The zero vector avoids
        // dividing by zero and gives an alignment of 0, which never passes 0.975.
        const engine::Vector3 direction = length > 1e-5f ? offset / length : engine::Vector3(0.0f);
        // With both vectors of length 1 this is the cosine of the angle between them, so distance
        // plays no part. A ship 5 degrees off gives about 0.996 and beats one at 10 degrees with
        // 0.985; one at 15 degrees gives 0.966 and is out.
        const float alignment = glm::dot(direction, forward);
        // Strictly greater: of two ships on one line the earlier stays.
        if (alignment > best) {
            state.selectedTarget = unit;
            best = alignment;
        }
    }
    // The buffer holds plain pointers, which would not notice a ship being destroyed, so none are
    // kept between choices.
    state.unitBuffer.fill(nullptr);
}

void AimUnitSelectionPanel::UpdateSelectionImage() {
    State& state = *_state;
    AimSelectionView* marker = selectionImage.Get();
    if (!marker) {
        return;
    }
    VirtualCamera* playerCamera = state.playerCameraController ? state.playerCameraController->ActiveCamera() : nullptr;
    VirtualCamera* filmed = state.cameraController ? state.cameraController->ActiveCamera() : nullptr;
    Units::CoreGameUnit* target = state.selectedTarget.Get();
    engine::Camera* camera = state.camera.Get();
    // The check for a player camera matters: with both controllers missing, the two null cameras
    // would compare as equal.
    if (playerCamera && playerCamera == filmed && target && camera) {
        marker->ActivateCrosshair();
        marker->SetPosition(camera->WorldToScreenPoint(target->transform()->position()));
    } else {
        marker->DeactivateCrosshair();
    }
}

void AimUnitSelectionPanel::StopUpdates() {
    State& state = *_state;
    // Covers a panel closed while Initialize is still waiting; the task would otherwise go on and
    // subscribe the updates after closing.
    state.tasks.KillAll();
    state.selectionImageUpdateHandle.Dispose();
    state.unitSelectionUpdateHandle.Dispose();
}

void AimUnitSelectionPanel::OnClosed() {
    StopUpdates();
    // Makes SelectedTarget return null from here on, as no later choice would replace the old one.
    _state->selectedTarget = nullptr;
}

void AimUnitSelectionPanel::OnDestroy() {
    // Also needed for a panel destroyed without being closed first. The panel's own updates end
    // before the base class cleans up.
    StopUpdates();
    UIScreen<>::OnDestroy();
}

Lumarth::UIFramework::ScreenInfo AimUnitSelectionPanel::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        // Anchors at opposite corners with no extra size stretch the panel over its whole parent.
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        auto* panel = root.AddComponent<AimUnitSelectionPanel>();
        panel->selectionImage = AimSelectionView::Create(rect);
    });
    Lumarth::UIFramework::ScreenInfo info;
    // The template has to be registered before it can be fetched for the screen info.
    info.Template = engine.Prefabs().Get(name);
    // Made when first opened: only a vehicle with a strike ability needs it.
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Core::UI
