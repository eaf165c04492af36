/*
 * Switches a model between its intact and damaged objects according to one watched health. Awake
 * finds that health and the mission manager, then each enable subscribes to the depletion event
 * and starts a task that sets the first look once the mission is ongoing. Disabling drops both, so
 * a depletion that happens meanwhile shows only through the task of the next enable.
 */
#include "game/battle/units/helpers/DamageViewHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/tasks/Waits.h"

namespace Game::Units {

void DamageViewHandler::Awake() {
    State& state = *_state;
    if (engine::GameObject* target = _targetObject.Get()) {
        state.target = target->GetComponent<Weapons::IHaveHealthPoints>();
    }
    // Only this component is removed; its object stays, and both looks keep the state they were
    // authored with.
    if (state.target == nullptr) {
        engine::Object::Destroy(this);
        return;
    }
    if (Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        Core::PKSceneContext::TryResolveUsingDi<MissionManager>(Core::SceneContextType::Mission, state.missionManager);
    }
}

void DamageViewHandler::OnEnable() {
    State& state = *_state;
    if (state.target == nullptr) {
        return;
    }
    state.depleted = state.target->OnHealthDepletedEvent().Subscribe([this](const auto&) { SetState(true); });
    state.tasks.Run(SetStateOnceOngoing(), "DamageViewHandler.SetStateOnceOngoing");
}

void DamageViewHandler::OnDisable() {
    _state->depleted.Dispose();
    _state->tasks.KillAll();
}

void DamageViewHandler::OnDestroy() {
    _state->depleted.Dispose();
    _state->tasks.KillAll();
}

kit::Task<> DamageViewHandler::SetStateOnceOngoing() {
    // Without a mission (a model shown on its own) there is nothing to wait
    // for: the look follows the health at once.
    while (_state->missionManager != nullptr && _state->missionManager->CurrentMissionState != MissionState::Ongoing) {
        co_await kit::NextFrame();
    }
    // The health is read after the wait, not before it, so a unit emptied before the mission got
    // under way still gets its damaged look.
    if (Weapons::IHaveHealthPoints* target = _state->target) {
        SetState(!target->IsAlive());
    }
}

void DamageViewHandler::SetState(bool isDestroyed) {
    if (engine::GameObject* normal = _normalView.Get()) {
        normal->SetActive(!isDestroyed);
    }
    if (engine::GameObject* damaged = _damagedView.Get()) {
        damaged->SetActive(isDestroyed);
    }
}

} // namespace Game::Units
