/*
 * Switches a scene's objects on and off in answer to SceneChangedSignal. Awake hides them, Inject
 * subscribes to the bus, and Start falls back to the latest container if no injection came.
 * OnSceneChange then routes each signal to OnSceneShow or OnSceneHide, which subclasses extend,
 * until OnDestroy ends the subscription.
 */
#include "game/core/flow/SceneController.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core {

SceneController::~SceneController() = default;

void SceneController::Inject(kit::DiContainer& container) {
    if (IsSubscribed()) {
        return;
    }
    if (auto* bus = container.TryResolve<kit::SignalBus>()) {
        Subscribe(*bus);
    }
}

void SceneController::SetActivationDependentObjects(const std::vector<engine::GameObject*>& objects) {
    // Replaces the list without touching the objects: set after Awake, they keep their state until
    // the next show or hide.
    _activationDependentObjects.assign(objects.begin(), objects.end());
}

void SceneController::Awake() {
    for (auto& object : _activationDependentObjects) {
        if (object) {
            object->SetActive(false);
        }
    }
    OnAwake();
}

void SceneController::Start() {
    if (IsSubscribed()) {
        return;
    }
    if (kit::DiContainer* container = PKSceneContext::GetContainerFor(SceneContextType::Latest)) {
        Inject(*container);
    }
    // Checked again because Inject leaves the controller unsubscribed when the container has no
    // bus.
    if (!IsSubscribed()) {
        kit::Log::Error("The " + std::string(SceneTypeName(ControllerSceneType())) +
                        " scene controller has no signal bus and will not follow scene changes");
    }
}

void SceneController::OnDestroy() {
    // The callback holds a bare this, so it is cut off before the subclass cleans up.
    _subscription->Dispose();
    OnDestroyed();
}

void SceneController::Subscribe(kit::SignalBus& bus) {
    *_subscription =
        bus.Subscribe<SceneChangedSignal>([this](const SceneChangedSignal& signal) { OnSceneChange(signal); });
}

void SceneController::OnSceneChange(const SceneChangedSignal& signal) {
    if (IsDestroyed() || gameObject()->IsDestroyed()) {
        kit::Log::Error("The " + std::string(SceneTypeName(ControllerSceneType())) +
                        " scene controller was destroyed but still hears scene changes");
    }
    // The visible flag starts true although Awake hid the objects, so a first change between two
    // other scenes still runs OnSceneHide once. That clears the flag, and further changes of that
    // kind are ignored.
    if (signal.ActivatedScene == ControllerSceneType()) {
        OnSceneShow(signal.DeactivatedScene);
    } else if (signal.DeactivatedScene == ControllerSceneType() || _isVisible) {
        OnSceneHide(signal.ActivatedScene);
    }
}

void SceneController::OnSceneShow(SceneType) {
    for (auto& object : _activationDependentObjects) {
        if (object) {
            object->SetActive(true);
        }
    }
    _isVisible = true;
}

void SceneController::OnSceneHide(SceneType) {
    for (auto& object : _activationDependentObjects) {
        if (object) {
            object->SetActive(false);
        }
    }
    _isVisible = false;
}

} // namespace Game::Core
