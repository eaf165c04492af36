/*
 * Starts routines on a scene object and stops them. The runner's list holds the owning pointers to
 * the entries and the handles given to callers hold weak ones, so a handle reads as not running
 * once its entry has left the list. Finished entries stay listed until the next start sweeps them
 * out.
 */
#include "game/core/util/tasks/CoroutineRunner.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "kit/core/Log.h"

namespace Game::Core {

bool Coroutine::IsRunning() const {
    auto entry = _entry.lock();
    return entry && entry->group.Count() > 0;
}

void Coroutine::Stop() {
    if (auto entry = _entry.lock()) {
        // The local shared pointer keeps the entry alive through the kill, even if a destructor
        // run by it empties the runner's list.
        entry->group.KillAll();
    }
    _entry.reset();
}

CoroutineRunner& CoroutineRunner::Of(const engine::Component& component) {
    engine::GameObject* object = component.gameObject();
    if (auto* runner = object->GetComponent<CoroutineRunner>()) {
        return *runner;
    }
    return *object->AddComponent<CoroutineRunner>();
}

Coroutine CoroutineRunner::Start(const std::function<kit::Task<>()>& routine, std::string name) {
    if (!gameObject()->activeInHierarchy()) {
        kit::Log::Error("Coroutine couldn't be started because the game object '" + gameObject()->name() +
                        "' is inactive!");
        return {};
    }
    auto& routines = *_routines;
    std::erase_if(routines, [](const std::shared_ptr<Coroutine::Entry>& e) { return e->group.Count() == 0; });
    auto entry = std::make_shared<Coroutine::Entry>();
    entry->group.Run(routine(), std::move(name));
    if (entry->group.Count() == 0) {
        return {}; // finished without waiting
    }
    routines.push_back(entry);
    return Coroutine(entry);
}

void CoroutineRunner::StopAll() {
    // Moved out first: a routine's destructors may start or stop others.
    auto routines = std::move(*_routines);
    // A moved-from vector has no guaranteed contents, hence the explicit clear.
    _routines->clear();
    for (auto& entry : routines) {
        entry->group.KillAll();
    }
}

size_t CoroutineRunner::Count() const {
    return static_cast<size_t>(
        std::count_if(_routines->begin(), _routines->end(), [](const auto& e) { return e->group.Count() > 0; }));
}

} // namespace Game::Core
