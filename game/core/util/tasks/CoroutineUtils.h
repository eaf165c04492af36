#pragma once

#include <functional>

#include "engine/scene/SceneFwd.h"
#include "game/core/util/tasks/CoroutineRunner.h"

namespace Game::Core {

class CoroutineUtils {
public:
    // Waits `delayInSeconds` of game time on the runner's object, then calls
    // the action (when there is one and the runner still lives).
    static Coroutine StartDelayedActionCoroutine(engine::Component& runner, std::function<void()> action,
                                                 float delayInSeconds);
    static kit::Task<> DelayedActionCoroutine(engine::Component* runner, std::function<void()> action,
                                              float delayInSeconds);
};

class ComponentExtensions {
public:
    // Stops the routine when there is one; the component is the one it runs on.
    static void SafeStop(engine::Component* m, Coroutine& c);
};

} // namespace Game::Core
