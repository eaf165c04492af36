/*
 * Renders a reflection probe on request: Inject finds the probe and the bus, RunUpdateLighting
 * starts a task, and that task waits for the right frame before it renders. Inject must run before
 * ListenTo, which does nothing without a bus.
 */
#include "game/core/services/ReflectionProbeController.h"

#include "engine/render/ReflectionProbe.h"
#include "engine/scene/GameObject.h"
#include "kit/di/DiContainer.h"
#include "kit/tasks/Waits.h"

namespace Game::Core {

void ReflectionProbeController::Inject(kit::DiContainer& container) {
    _signalBus = container.TryResolve<kit::SignalBus>();
    _probe = GetComponent<engine::ReflectionProbe>();
    if (_probe) {
        _probe->refreshMode = engine::ReflectionProbeRefreshMode::ViaScripting;
    }
}

void ReflectionProbeController::RunUpdateLighting() {
    _tasks->Run(UpdateLighting(), "ReflectionProbeController");
}

kit::Task<> ReflectionProbeController::UpdateLighting() {
    engine::Ref<engine::GameObject> object(gameObject());
    // The condition holds a Ref to the object and tests it first, so a null object counts as not
    // active.
    auto isActive = [object] { return object && object->activeInHierarchy(); };
    co_await kit::WaitUntil(isActive);
    co_await kit::WaitForEndOfFrame();
    co_await kit::NextFrame(kit::Phase::EndOfFrame);
    if (_probe) {
        _probe->RenderProbe();
    }
}

void ReflectionProbeController::OnDestroy() {
    // The subscription ends first, so no later signal can start a task after the running ones are
    // killed.
    _subscription->Dispose();
    _tasks->KillAll();
}

} // namespace Game::Core
