/*
 * Holds a container's start-up in two stages: one coroutine per source waits and then tells that
 * source's listeners, and one more waits for all of those before the after-all round. Initialize
 * must come first, because it fills the lists in the shared State that the coroutines then read.
 * Each coroutine owns a reference to that State, and Dispose talks to them through its disposed
 * flag as well as by killing the tasks. A separate watchdog coroutine only reads the sources and
 * logs; it changes nothing the rounds depend on.
 */
#include "game/core/startup/InitializablesManager.h"

#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/core/startup/IInitializableAfterAll.h"
#include "game/core/startup/IRequireInit.h"
#include "game/core/startup/InitListenerRegistry.h"
#include "game/core/startup/StartupTrace.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"
#include "kit/tasks/WhenAll.h"

namespace Game::Core {

// Shared with the waits, which may still be on the stack when the container
// goes (a listener that tears down its own scene): they hold the state, never
// the manager, and stop as soon as it is disposed.
struct InitializablesManager::State {
    kit::DiContainer* container = nullptr;
    std::string containerName;
    std::vector<IRequireInit*> sources;
    // Those bound in the container itself: the ones its watchdog reports.
    std::vector<IRequireInit*> ownSources;
    std::vector<IInitializableAfterAll*> afterAll;
    // Keyed by the source's run-time class, so two sources of one class share an entry and each
    // tells the whole list.
    std::unordered_map<std::type_index, std::vector<InitListener>> listeners;
    bool initialized = false;
    bool allInitFinished = false;
    bool disposed = false;
};

namespace {

using State = InitializablesManager::State;

void Trace(const State& state, StartupEvent::Kind kind, std::string source, std::string listener) {
    if (!StartupTrace::HasSubscribers()) {
        return;
    }
    StartupEvent event;
    event.kind = kind;
    event.container = state.containerName;
    event.source = std::move(source);
    event.listener = std::move(listener);
    StartupTrace::Publish(std::move(event));
}

// Takes the state by value: the coroutine's own reference keeps it alive after the manager is
// gone.
kit::Task<> WaitForInit(std::shared_ptr<State> state, IRequireInit* source) {
    // A source that is already finished skips the polling and goes straight to the one-frame gap
    // below.
    if (!source->InitFinished()) {
        std::function<bool()> finished = [source] { return source->InitFinished(); };
        co_await kit::WaitUntil(finished);
    }
    // Taken now, as the list stood at Initialize; the entry always exists.
    const std::vector<InitListener> listeners = state->listeners[std::type_index(typeid(*source))];
    const std::string sourceName = StartupTrace::ShortName(typeid(*source));
    Trace(*state, StartupEvent::Kind::SourceFinished, sourceName, {});
    co_await kit::NextFrame();
    for (const InitListener& listener : listeners) {
        // Checked before each call, not once, because the previous listener may have disposed the
        // container that owns the rest. The local copy of the list stays valid even though Dispose
        // clears the map.
        if (state->disposed) {
            co_return;
        }
        Trace(*state, StartupEvent::Kind::ListenerCalled, sourceName, StartupTrace::ShortName(listener.name));
        listener.call(*source);
    }
}

kit::Task<> WaitForAll(std::shared_ptr<State> state) {
    std::vector<kit::Task<>> waits;
    waits.reserve(state->sources.size());
    for (IRequireInit* source : state->sources) {
        waits.push_back(WaitForInit(state, source));
    }
    kit::Task<> all = kit::WhenAll(std::move(waits));
    // A listener's exception comes out of this await and ends the coroutine, so neither the
    // after-all round nor the flag is reached.
    co_await all;
    // With no sources this is the only gap, so the round comes in frame 1 after the start; a
    // finished source adds its own gap and moves it to frame 2.
    co_await kit::NextFrame();
    const std::vector<IInitializableAfterAll*> afterAll = state->afterAll;
    for (IInitializableAfterAll* listener : afterAll) {
        if (state->disposed) {
            co_return;
        }
        Trace(*state, StartupEvent::Kind::AfterAllListenerCalled, {}, StartupTrace::ShortName(typeid(*listener)));
        listener->OnAllInitFinished();
    }
    // The last listener may have disposed the container, and the loop's check does not run again
    // after it.
    if (state->disposed) {
        co_return;
    }
    // Set after the loop, so a listener that asks from inside OnAllInitFinished still gets false.
    state->allInitFinished = true;
    Trace(*state, StartupEvent::Kind::AllInitFinished, {}, {});
}

// A scene container sees the project's sources too; only the project's
// manager reports them, so one stuck source is one line.
kit::Task<> Watchdog(std::shared_ptr<State> state) {
    auto wait = kit::Delay(InitializablesManager::WatchdogSeconds, kit::DelayType::Unscaled);
    co_await wait;
    if (state->disposed) {
        co_return;
    }
    std::string waiting;
    for (IRequireInit* source : state->ownSources) {
        // Asks each source afresh, so those that finished during the delay are left out; if none
        // is left, nothing is logged.
        if (!source->InitFinished()) {
            waiting += (waiting.empty() ? "" : ", ") + StartupTrace::ShortName(typeid(*source));
        }
    }
    if (!waiting.empty()) {
        kit::Log::Error("Start-up of the " + state->containerName + " container has waited " +
                        std::to_string(static_cast<int>(InitializablesManager::WatchdogSeconds)) +
                        " s for: " + waiting + "; still waiting");
    }
}

} // namespace

InitializablesManager::InitializablesManager(kit::DiContainer& container)
    : _state(std::make_shared<State>()), _tasks(std::make_unique<kit::TaskGroup>()) {
    _state->container = &container;
    _state->containerName = container.Name();
}

InitializablesManager::~InitializablesManager() {
    Dispose();
}

void InitializablesManager::Initialize() {
    // A second run would tell every listener twice, and after disposal the container pointer is
    // null.
    if (_state->initialized || _state->disposed) {
        kit::Log::Warning("InitializablesManager of container '" + _state->containerName +
                          "' cannot be initialised twice or after disposal");
        return;
    }
    _state->initialized = true;
    // Must precede both tasks, which read the lists it fills.
    FindInitializables();
    _tasks->Run(WaitForAll(_state), "InitializablesManager.WaitForAll (" + _state->containerName + ")");
    if (!_state->ownSources.empty()) {
        _tasks->Run(Watchdog(_state), "InitializablesManager.Watchdog (" + _state->containerName + ")");
    }
}

void InitializablesManager::FindInitializables() {
    kit::DiContainer& container = *_state->container;
    // Sources come from the parents too, but after-all listeners only from this container;
    // otherwise a scene's manager would tell the project's listeners again.
    _state->sources = container.ResolveAll<IRequireInit>(kit::Lookup::WithParents);
    _state->ownSources = container.ResolveAll<IRequireInit>(kit::Lookup::Local);
    _state->afterAll = container.ResolveAll<IInitializableAfterAll>(kit::Lookup::Local);
    for (IRequireInit* source : _state->sources) {
        // A second source of the same class gets the same list again.
        _state->listeners[std::type_index(typeid(*source))] = InitListenerRegistry::Resolve(container, typeid(*source));
    }
}

void InitializablesManager::Dispose() {
    if (_state->disposed) {
        return;
    }
    // Raised before the tasks are killed, so a round that is on the stack during this call stops
    // when its listener returns.
    _state->disposed = true;
    // A wait that outlived its container would call listeners that are gone.
    _tasks->KillAll();
    _state->container = nullptr;
    _state->sources.clear();
    _state->ownSources.clear();
    _state->afterAll.clear();
    _state->listeners.clear();
}

bool InitializablesManager::AllInitFinished() const {
    return _state->allInitFinished;
}

} // namespace Game::Core
