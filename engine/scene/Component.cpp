/*
 * Keeps a component's Awake, OnEnable and OnDisable in step with its object and enabled flag.
 * RefreshState compares the wanted state with _awoken and _live, tells the ComponentScheduler
 * about a change, then runs the callback through Invoke. Name and tag come from the owning object,
 * with a fallback while there is none.
 */
#include "engine/scene/Component.h"

#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/ComponentScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectStore.h"
#include "kit/core/Log.h"

namespace engine {

// The object pointer, lifecycle flags and scheduler slots keep their defaults, so a copy starts
// unattached, not awoken and in no list.
Component::Component(const Component& other) : Object(other), _cloner(other._cloner), _callbacks(other._callbacks) {}

Component::~Component() = default;

Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }

const std::string& Component::name() const { return _gameObject ? _gameObject->name() : Object::name(); }

void Component::SetName(std::string name) {
    if (_gameObject) {
        _gameObject->SetName(std::move(name));
    } else {
        Object::SetName(std::move(name));
    }
}

const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return _gameObject ? _gameObject->tag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const { return _gameObject && _gameObject->CompareTag(tag); }

void Component::Invoke(void (Component::*callback)(), const char* what) {
    // A failing callback is reported and the frame goes on, as the engine
    // the game is written for does; the message is the exception's own.
    try {
        (this->*callback)();
    } catch (const std::exception& e) {
        kit::Log::Error(e.what());
    } catch (...) {
        kit::Log::Error(std::string("Unknown exception in ") + what + " of '" + name() + "'");
    }
}

void Component::RefreshState() {
    if (_dead || !_gameObject) {
        return;
    }
    GameObject& go = *_gameObject;
    Engine& engine = go.engine();
    ObjectStore::CallbackScope scope(engine.Objects());
    if (!_awoken && !_removing && go.activeInHierarchy()) {
        // Set before the call, so a RefreshState reached from inside Awake does not run Awake
        // again.
        _awoken = true;
        Invoke(&Component::Awake, "Awake");
        if (_dead) {
            return;
        }
    }
    // Awake may have changed the object or the switch; decide afresh.
    const bool shouldLive = !_removing && go.activeInHierarchy() && EnabledFlag();
    if (shouldLive && !_live) {
        // _live changes before OnEnable runs. If OnEnable disables the component, the nested
        // RefreshState then sees it as live and runs OnDisable.
        _live = true;
        engine.Components().OnEnabled(this);
        Invoke(&Component::OnEnable, "OnEnable");
    } else if (!shouldLive && _live) {
        _live = false;
        engine.Components().OnDisabled(this);
        Invoke(&Component::OnDisable, "OnDisable");
    }
}

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    // Disabling a live component runs its OnDisable before this call returns.
    RefreshState();
}

bool Behaviour::isActiveAndEnabled() const { return _enabled && IsLive(); }

} // namespace engine
