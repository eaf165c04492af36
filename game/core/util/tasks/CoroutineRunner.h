#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"

namespace Game::Core {

class CoroutineRunner;

// A frame-stepped routine running on a scene object. Default: none. Stopping
// a routine kills it where it waits (its locals' destructors run).
class Coroutine {
public:
    Coroutine() = default;
    bool IsRunning() const;
    void Stop();
    explicit operator bool() const { return !_entry.expired(); }

private:
    friend class CoroutineRunner;
    struct Entry {
        kit::TaskGroup group;
    };
    explicit Coroutine(std::weak_ptr<Entry> entry) : _entry(std::move(entry)) {}
    std::weak_ptr<Entry> _entry;
};

// Runs the routines that components start on their object, the way the
// engine's own coroutines behave: they can only start while the object is
// active, and they all stop when the object is deactivated or destroyed. Added
// to an object on first use.
class CoroutineRunner : public engine::MonoBehaviour {
public:
    // The runner of the component's object (added when missing).
    static CoroutineRunner& Of(const engine::Component& component);

    // Makes and starts the routine; an inactive object logs the error
    // "Coroutine couldn't be started because the game object '<name>' is
    // inactive!" and starts nothing (the routine is not even made).
    Coroutine Start(const std::function<kit::Task<>()>& routine, std::string name = {});
    void StopAll();
    // Routines still running.
    size_t Count() const;

protected:
    void OnDisable() override { StopAll(); }
    void OnDestroy() override { StopAll(); }

private:
    engine::Transient<std::vector<std::shared_ptr<Coroutine::Entry>>> _routines;
};

} // namespace Game::Core
