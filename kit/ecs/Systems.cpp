/*
 * Takes a list of systems through Created, Initialized and Destroyed, and refuses calls that come
 * in the wrong state or after the world has gone. The list owns the systems, and a second list of
 * plain pointers serves Run. A weak token tells whether the world still lives, without touching
 * it.
 */
#include "kit/ecs/Systems.h"

#include <string>

#include "kit/core/Log.h"
#include "kit/ecs/World.h"

namespace kit::ecs {

Systems::Systems(World& world) : _world(&world), _worldLife(world.LifeToken()) {}

Systems::~Systems() = default;

void Systems::ReportOnce(const char* what) {
    // One flag covers every kind of misuse, so after the first error the group stays silent for
    // good.
    if (_reported) {
        return;
    }
    _reported = true;
    Log::Error(std::string("ECS systems: ") + what);
}

Systems& Systems::Add(std::unique_ptr<ISystem> system) {
    if (!system) {
        return *this;
    }
    if (_state != State::Created) {
        ReportOnce("a system was added after Init; it is not used");
        return *this;
    }
    // Sorted out once here, so that Run needs no cast per frame.
    if (auto* run = dynamic_cast<IRunSystem*>(system.get())) {
        _run.push_back(run);
    }
    _all.push_back(std::move(system));
    return *this;
}

void Systems::Init() {
    if (_state != State::Created) {
        ReportOnce("Init called twice or after Destroy");
        return;
    }
    if (!IsWorldAlive()) {
        ReportOnce("Init on a destroyed world");
        return;
    }
    for (auto& system : _all) {
        if (auto* init = dynamic_cast<IInitSystem*>(system.get())) {
            init->Init(*this);
        }
    }
    _state = State::Initialized;
}

void Systems::Run() {
    if (_state != State::Initialized) {
        ReportOnce(_state == State::Created ? "Run before Init" : "Run after Destroy");
        return;
    }
    if (!IsWorldAlive()) {
        ReportOnce("Run on a destroyed world");
        return;
    }
    for (IRunSystem* system : _run) {
        system->Run(*this);
    }
}

void Systems::Destroy() {
    if (_state == State::Destroyed) {
        return;
    }
    const bool initialized = _state == State::Initialized;
    // Set before the hooks run, so a hook that calls Destroy again returns at once.
    _state = State::Destroyed;
    if (!IsWorldAlive()) {
        ReportOnce("Destroy on a destroyed world; the systems' Destroy was skipped");
    } else if (initialized) {
        for (auto it = _all.rbegin(); it != _all.rend(); ++it) {
            if (auto* destroy = dynamic_cast<IDestroySystem*>(it->get())) {
                destroy->Destroy(*this);
            }
        }
    }
    // These pointers lead into the systems owned by _all, so they go first.
    _run.clear();
    _all.clear();
}

} // namespace kit::ecs
