/*
 * Destruction here has two stages: teardown, which runs callbacks, unlinks the object and clears
 * its life record, and the later freeing of its memory. Destroy only queues life records, which
 * EndOfFrame drains through DestroyNow; DestroyImmediate goes there directly. Torn-down objects
 * wait in `_graveyard` until `_depth`, the number of open CallbackScopes, returns to 0 and Flush
 * frees them. Game objects are owned through `_owned`, while attached components belong to their
 * game object's list.
 */
#include "engine/scene/ObjectStore.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/ComponentScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "kit/core/Log.h"

namespace engine {

ObjectStore::ObjectStore(Engine& engine) : _engine(engine) {
    _endOfFrameHook = engine.AddHook(kit::Phase::EndOfFrame, kit::PhaseOrder::Destruction, [this] { EndOfFrame(); });
}

ObjectStore::~ObjectStore() {
    // The hook captures `this`, so it goes before anything else is taken apart.
    _endOfFrameHook.Reset();
    DestroyEverything();
}

ObjectStore::CallbackScope::CallbackScope(ObjectStore& store) : _store(store) { ++_store._depth; }

ObjectStore::CallbackScope::~CallbackScope() {
    if (--_store._depth == 0) {
        _store.Flush();
    }
}

Object* ObjectStore::Adopt(std::unique_ptr<Object> object) {
    Object* raw = object.get();
    _owned.emplace(raw, std::move(object));
    return raw;
}

void ObjectStore::Destroy(Object* object, float delay) {
    if (!object || object->IsDestroyed()) {
        return;
    }
    // A delayed request leaves `_destroyQueued` unset, so a later call without delay still takes
    // effect this frame. The delayed entry then finds its life record empty and does nothing.
    if (delay > 0.0f) {
        _delayed.push_back({object->Life(), _engine.GetTime().time + delay});
        return;
    }
    if (object->_destroyQueued) {
        return;
    }
    object->_destroyQueued = true;
    _queue.push_back(object->Life());
}

void ObjectStore::DestroyImmediate(Object* object) {
    CallbackScope scope(*this);
    DestroyNow(object);
}

void ObjectStore::DestroyNow(Object* object) {
    if (!object || object->IsDestroyed()) {
        return;
    }
    CallbackScope scope(*this);
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        TearDownGameObject(go);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        TearDownComponent(component);
    } else {
        Release(object);
    }
}

void ObjectStore::EndOfFrame() {
    CallbackScope scope(*this);
    if (!_delayed.empty()) {
        const double now = _engine.GetTime().time;
        std::vector<Delayed> due;
        // Due entries leave `_delayed` before any callback runs, so callbacks can add new delays
        // freely. The tolerance absorbs rounding: an entry due at 2.0 still goes at 1.9999999995.
        std::erase_if(_delayed, [&](const Delayed& d) {
            if (d.due <= now + 1e-9) {
                due.push_back(d);
                return true;
            }
            return false;
        });
        for (const Delayed& d : due) {
            // Skips objects that were destroyed while waiting or are already in the queue.
            if (d.life->object && !d.life->object->_destroyQueued) {
                d.life->object->_destroyQueued = true;
                _queue.push_back(d.life);
            }
        }
    }
    // Destruction callbacks may destroy more; those go in the same pass.
    for (size_t i = 0; i < _queue.size(); ++i) {
        // Copied, not referenced: a callback may append to `_queue` and reallocate it. The loop
        // uses an index for the same reason.
        auto life = _queue[i];
        if (life->object) {
            DestroyNow(life->object);
        }
    }
    _queue.clear();
}

void ObjectStore::TearDownGameObject(GameObject* root) {
    std::vector<GameObject*> objects;
    root->CollectHierarchy(objects, true);

    // Everything below goes inactive first, so each live component hears
    // OnDisable; then every component that woke hears OnDestroy.
    for (GameObject* go : objects) {
        go->_dormant = true;
    }
    root->RecomputeActiveFlags();
    // A snapshot, because callbacks may change the component lists. The pointers stay valid since
    // DestroyNow's scope holds back freeing.
    std::vector<Component*> components;
    for (GameObject* go : objects) {
        for (const auto& c : go->_components) {
            components.push_back(c.get());
        }
    }
    for (Component* c : components) {
        if (!c->_dead) {
            c->RefreshState();
        }
    }
    for (Component* c : components) {
        if (c->_dead) {
            continue;
        }
        // Set before OnDestroy runs, so a callback that destroys the same component again can't
        // trigger a second OnDestroy.
        c->_dead = true;
        _engine.Components().Forget(c);
        if (c->_awoken) {
            c->Invoke(&Component::OnDestroy, "OnDestroy");
        }
    }

    // Unlinks the root only after the callbacks, which still see the hierarchy in place.
    root->_transform->Detach();
    for (GameObject* go : objects) {
        // Life records are cleared only now, so Refs to these components still resolve during
        // every OnDestroy above.
        for (const auto& c : go->_components) {
            c->_life->object = nullptr;
        }
        // Children are unlinked with the root; their transforms only point
        // at each other from here on.
        go->_transform->_children.clear();
        go->_transform->_parent = nullptr;
        Release(go);
    }
}

void ObjectStore::TearDownComponent(Component* component) {
    GameObject* go = component->gameObject();
    if (!go) {
        Release(component);
        return;
    }
    if (component == go->transform()) {
        kit::Log::Error("Can't destroy Transform component of '" + go->name() +
                        "'. If you want to destroy the game object, please call 'Destroy' on the game object "
                        "instead.");
        return;
    }
    component->_removing = true;
    component->RefreshState();
    // RefreshState can run callbacks that destroy this component, so `_dead` is checked after it.
    if (!component->_dead) {
        component->_dead = true;
        _engine.Components().Forget(component);
        if (component->_awoken) {
            component->Invoke(&Component::OnDestroy, "OnDestroy");
        }
    }
    auto& list = go->_components;
    // Looked up only after the callbacks, which may have changed the list or removed the component
    // already; in that case there is nothing left to do.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
    if (it != list.end()) {
        component->_life->object = nullptr;
        // The game object owns the component, so it moves to the graveyard from here instead of
        // through Release.
        _graveyard.push_back(std::move(*it));
        list.erase(it);
        go->ComponentsChanged();
    }
}

void ObjectStore::Release(Object* object) {
    object->_life->object = nullptr;
    // An object that isn't in `_owned` only has its life record cleared; its memory stays with
    // whoever holds it.
    auto it = _owned.find(object);
    if (it != _owned.end()) {
        _graveyard.push_back(std::move(it->second));
        _owned.erase(it);
    }
    if (_depth == 0) {
        Flush();
    }
}

void ObjectStore::Bury(std::unique_ptr<Object> object) {
    // `object` must not be null.
    object->_life->object = nullptr;
    _graveyard.push_back(std::move(object));
    if (_depth == 0) {
        Flush();
    }
}

void ObjectStore::Flush() {
    // Freeing may run destructors that release more; loop until quiet.
    while (!_graveyard.empty()) {
        // Taking the whole list into a local lets destructors append to `_graveyard` while the old
        // entries are being freed.
        auto dead = std::move(_graveyard);
        _graveyard.clear();
        dead.clear();
    }
}

void ObjectStore::DestroyEverything() {
    CallbackScope scope(*this);
    _queue.clear();
    _delayed.clear();
    // Scene objects went with their scenes; what is left are templates,
    // objects of no scene and assets, none of which ever ran.
    std::vector<Object*> remaining;
    remaining.reserve(_owned.size());
    // Copied out first because Release erases from `_owned`, which would invalidate the iteration.
    for (auto& [key, object] : _owned) {
        remaining.push_back(object.get());
    }
    for (Object* object : remaining) {
        // An earlier teardown may have taken this one along as a child; the open scope keeps it
        // readable for the check.
        if (!object->IsDestroyed()) {
            DestroyNow(object);
        }
    }
}

} // namespace engine
