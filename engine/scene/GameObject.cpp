/*
 * Builds scene objects, keeps their active flags in step with the hierarchy, and answers searches
 * by path, tag and relation. Create registers an object with the engine's store, attaches it under
 * its parent and only then refreshes its activation. SetActive ends in the same refresh, which
 * settles the flags of the whole subtree before any component hears of the change. The transform
 * is held twice, as slot 0 of the component list and as a raw pointer, and the two must change
 * together.
 */
#include "engine/scene/GameObject.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/ComponentScheduler.h"
#include "engine/scene/HierarchyPath.h"
#include "engine/scene/LayerNames.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "kit/core/Log.h"
#include "kit/core/ScratchList.h"

namespace engine {
namespace {

// For scene objects the stored flag already covers the ancestors; parentActive matters for
// templates, whose flag is false whatever their switches say.
void CollectActive(GameObject* go, bool parentActive, bool includeInactive, std::vector<GameObject*>& out) {
    // Templates are never active in a scene, but searching one should still
    // tell its switched-off parts from the rest.
    const bool active = go->IsTemplate() ? (go->activeSelf() && parentActive) : go->activeInHierarchy();
    // Ends the whole branch: whatever lies below an inactive object is inactive too, so no active
    // object is missed.
    if (!includeInactive && !active) {
        return;
    }
    out.push_back(go);
    for (Transform* child : go->transform()->children()) {
        CollectActive(child->gameObject(), active, includeInactive, out);
    }
}

// Asks the switches themselves from go up to the root; one that is off anywhere on the way makes
// the answer false.
bool TemplateActive(const GameObject* go) {
    for (const Transform* t = go->transform(); t; t = t->parent()) {
        if (!t->gameObject()->activeSelf()) {
            return false;
        }
    }
    return true;
}

} // namespace

GameObject::GameObject(Engine& engine, std::string name) : _engine(&engine) {
    SetName(std::move(name));
    // Pushed before anything else can be, so the transform gets slot 0, the slot ReplaceTransform
    // later swaps.
    auto transform = std::make_unique<Transform>();
    transform->_cloner = &Component::CloneAs<Transform>;
    transform->_gameObject = this;
    _transform = transform.get();
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

// The result is owned by the store but has no parent and still counts as inactive; the caller
// places it and then refreshes it, as Create does.
GameObject* GameObject::CreateDetached(Engine& engine, std::string name, int sceneHandle) {
    // The constructor is private, which rules out std::make_unique here.
    std::unique_ptr<GameObject> object(new GameObject(engine, std::move(name)));
    object->_sceneHandle = sceneHandle;
    return static_cast<GameObject*>(engine.Objects().Adopt(std::move(object)));
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    if (parent && parent->IsDestroyed()) {
        parent = nullptr;
    }
    Engine& engine = parent ? parent->gameObject()->engine() : Engine::Require();
    // A child takes its parent's scene, handle 0 included, so an object created under a template
    // is part of the template.
    const int sceneHandle = parent ? parent->gameObject()->_sceneHandle : engine.Scenes().CreationHandle();
    GameObject* object = CreateDetached(engine, std::move(name), sceneHandle);
    // Attach first: the refresh reads the parent's active flag and would otherwise treat the
    // object as a root.
    object->_transform->AttachTo(parent, -1);
    object->RefreshActivation();
    return object;
}

Scene GameObject::scene() const { return _engine->Scenes().SceneOf(_sceneHandle); }

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    RefreshActivation();
}

void GameObject::SetTag(std::string tag) { _tag = tag.empty() ? "Untagged" : std::move(tag); }

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        kit::Log::Error("A game object can only be in one layer. The layer needs to be in the range [0...31]");
        return;
    }
    if (!_engine->Service<LayerNames>().IsNamed(layer)) {
        kit::Log::Error("Layer " + std::to_string(layer) + " has no name; '" + name() + "' stays on layer " +
                        std::to_string(_layer));
        return;
    }
    _layer = layer;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    // Has to come before RefreshState: a callback that asks for the new type must not get a miss
    // remembered from before.
    ComponentsChanged();
    raw->RefreshState();
    return raw;
}

// The new transform takes over pose, parent, children and place among the siblings, so the
// hierarchy keeps its shape while the old one is retired.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform* old = _transform;
    Transform* fresh = replacement.get();
    fresh->_gameObject = this;
    fresh->_localPosition = old->_localPosition;
    fresh->_localRotation = old->_localRotation;
    fresh->_localScale = old->_localScale;
    fresh->_parent = old->_parent;
    // The children go stale under the old transform, which counted them.
    for (Transform* child : old->_children) {
        child->MarkWorldStale();
    }
    fresh->_children = std::move(old->_children);
    old->_children.clear();
    for (Transform* child : fresh->_children) {
        child->_parent = fresh;
    }
    fresh->NotifyUi();
    if (auto* siblings = old->Siblings()) {
        // Overwrites the entry in place, which keeps the sibling order.
        for (Transform*& entry : *siblings) {
            if (entry == old) {
                entry = fresh;
            }
        }
    }
    old->_parent = nullptr;
    _transform = fresh;
    // Keeps the old transform alive: assigning straight to slot 0 would delete it, and the calls
    // below still use it.
    std::unique_ptr<Component> retired = std::move(_components[0]);
    _components[0] = std::move(replacement);
    ComponentsChanged();
    retired->_dead = true;
    _engine->Components().Forget(old);
    _engine->Objects().Bury(std::move(retired));
    fresh->RefreshState();
}

// Writes an object's flag before visiting its children, as each child reads its parent's fresh
// value. A root counts as having an active parent. No callbacks run here.
void GameObject::RecomputeActiveFlags() {
    const Transform* parent = _transform->_parent;
    const bool parentActive = parent ? parent->gameObject()->_activeInHierarchy : true;
    _activeInHierarchy = _activeSelf && parentActive && _sceneHandle != 0 && !_dormant && !IsDestroyed();
    for (Transform* child : _transform->_children) {
        child->gameObject()->RecomputeActiveFlags();
    }
}

void GameObject::RefreshActivation() {
    ObjectStore::CallbackScope scope(_engine->Objects());
    RecomputeActiveFlags();
    // Pooled objects go in and out many times a frame: the two lists are
    // reused, not made per call.
    kit::ScratchList<GameObject*> objects;
    // Inactive objects are included, since those just switched off have to hear of it as well.
    CollectHierarchy(*objects, true);
    kit::ScratchList<Component*> components;
    for (GameObject* go : *objects) {
        for (const auto& c : go->_components) {
            components->push_back(c.get());
        }
    }
    // Walks a flat copy of the pointers: a callback may add or remove components, which would
    // invalidate a loop over an object's own list. The check skips those destroyed by an earlier
    // callback.
    for (Component* c : *components) {
        if (!c->IsDestroyed()) {
            c->RefreshState();
        }
    }
}

// Changes handles only. The active flags depend on them, so they stay out of date until the next
// refresh.
void GameObject::SetSceneRecursive(int sceneHandle) {
    _sceneHandle = sceneHandle;
    for (Transform* child : _transform->_children) {
        child->gameObject()->SetSceneRecursive(sceneHandle);
    }
}

void GameObject::CollectHierarchy(std::vector<GameObject*>& out, bool includeInactive) const {
    const Transform* parent = _transform->parent();
    // A search may start in the middle of a template, so the switches above the start count too.
    const bool parentActive = !IsTemplate() || !parent || TemplateActive(parent->gameObject());
    CollectActive(const_cast<GameObject*>(this), parentActive, includeInactive, out);
}

void GameObject::CollectParents(std::vector<GameObject*>& out, bool includeInactive) const {
    for (const Transform* t = _transform; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        const bool active = go->IsTemplate() ? TemplateActive(go) : go->activeInHierarchy();
        // An inactive object is left out but the walk goes on, unlike the downward search: an
        // active ancestor may still follow.
        if (includeInactive || active) {
            out.push_back(go);
        }
    }
}

// The first name may match an active object at any depth; each later name must be an active direct
// child. With "Ship/Keel", every object called Ship is tried until one has such a Keel.
GameObject* GameObject::Find(std::string_view name) {
    Engine* engine = Engine::Current();
    if (!engine) {
        return nullptr;
    }
    const std::vector<std::string_view> parts = SplitHierarchyPath(name, EmptyNames::Skip);
    // Both "" and "/" give no names.
    if (parts.empty()) {
        return nullptr;
    }
    for (GameObject* go : engine->Scenes().LoadedObjects(false)) {
        if (go->name() != parts.front()) {
            continue;
        }
        Transform* t = go->transform();
        for (size_t i = 1; t && i < parts.size(); ++i) {
            Transform* next = nullptr;
            for (Transform* child : t->children()) {
                if (child->gameObject()->activeInHierarchy() && child->name() == parts[i]) {
                    next = child;
                    break;
                }
            }
            // Null when no child matched, which ends this walk and moves on to the next candidate.
            t = next;
        }
        if (t) {
            return t->gameObject();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    Engine* engine = Engine::Current();
    if (!engine) {
        return found;
    }
    for (GameObject* go : engine->Scenes().LoadedObjects(false)) {
        if (go->CompareTag(tag)) {
            found.push_back(go);
        }
    }
    return found;
}

} // namespace engine
