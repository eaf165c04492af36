/*
 * Runs an action after a delay as a routine on a component's object, so deactivating that object
 * during the wait drops the action.
 */
#include "game/core/util/tasks/CoroutineUtils.h"

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "kit/tasks/Waits.h"

namespace Game::Core {

Coroutine CoroutineUtils::StartDelayedActionCoroutine(engine::Component& runner, std::function<void()> action,
                                                      float delayInSeconds) {
    engine::Component* target = &runner;
    auto routine = [target, action = std::move(action), delayInSeconds]() {
        return DelayedActionCoroutine(target, action, delayInSeconds);
    };
    return CoroutineRunner::Of(runner).Start(routine, "DelayedActionCoroutine");
}

kit::Task<> CoroutineUtils::DelayedActionCoroutine(engine::Component* runner, std::function<void()> action,
                                                   float delayInSeconds) {
    // Taken before the wait: the component can be destroyed during it while its object, and with
    // it the routine, lives on.
    engine::Ref<engine::Component> alive(runner);
    co_await kit::Delay(delayInSeconds);
    if (action && alive) {
        action();
    }
}

void ComponentExtensions::SafeStop(engine::Component* m, Coroutine& c) {
    if (m && c) {
        c.Stop();
    }
}

} // namespace Game::Core
