/*
 * Copies a game object tree in two passes, since a Ref may point at an object that is copied later
 * than itself. CopyTree builds dormant copies and maps each original to its copy while a
 * thread-local CloneContext collects the Refs being copied. FixAll then sorts that map and moves
 * the Refs onto the copies. Only after that does Clone place the root, run `beforeAwake` and wake
 * the tree.
 */
#include "engine/scene/ObjectCloner.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/math/Vectors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "kit/core/Log.h"

namespace engine {

namespace detail {
namespace {
thread_local CloneContext* g_context = nullptr;
}

CloneContext* CloneContext::Current() { return g_context; }

void CloneContext::Track(void* ref, FixFn fix) { _tracked.push_back({ref, fix}); }

// Searches from the back because a Ref that dies during copying is usually a recent one.
// `std::next(it).base()` is the forward iterator to the element `it` refers to; for the last
// element that is `end() - 1`.
void CloneContext::Untrack(void* ref) {
    for (auto it = _tracked.rbegin(); it != _tracked.rend(); ++it) {
        if (it->ref == ref) {
            _tracked.erase(std::next(it).base());
            return;
        }
    }
}

void CloneContext::Map(const Object* original, Object* copy) { _map.emplace_back(original, copy); }

Object* CloneContext::Find(const Object* original) const {
    // The binary search needs `_map` sorted by original, which FixAll does, so lookups are valid
    // only from then on.
    auto it = std::lower_bound(_map.begin(), _map.end(), original,
                               [](const auto& entry, const Object* key) { return entry.first < key; });
    return it != _map.end() && it->first == original ? it->second : nullptr;
}

void CloneContext::FixAll() {
    std::sort(_map.begin(), _map.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The list is moved to a local so that nothing done by a fix can change the vector being
    // walked.
    auto tracked = std::move(_tracked);
    _tracked.clear();
    for (const auto& entry : tracked) {
        entry.fix(entry.ref, *this);
    }
}
} // namespace detail

namespace {

// Makes a context current for one block and puts the earlier one back, even on an exception. A
// clone started from within a copy constructor thus tracks its Refs in its own context.
class ContextGuard {
public:
    explicit ContextGuard(detail::CloneContext* context) : _previous(detail::g_context) {
        detail::g_context = context;
    }
    ~ContextGuard() { detail::g_context = _previous; }
    ContextGuard(const ContextGuard&) = delete;
    ContextGuard& operator=(const ContextGuard&) = delete;

private:
    detail::CloneContext* _previous;
};

} // namespace

GameObject* ObjectCloner::Clone(Engine& engine, const GameObject& original, const InstantiateParams& params,
                                const Component* component, Component** match) {
    // Keeps objects torn down by callbacks allocated until Clone returns, so `root` can still be
    // asked whether it was destroyed.
    ObjectStore::CallbackScope scope(engine.Objects());
    Transform* parent = params.parent;
    if (parent && parent->IsDestroyed()) {
        parent = nullptr;
    }
    const int sceneHandle = parent ? parent->gameObject()->_sceneHandle : engine.Scenes().CreationHandle();

    detail::CloneContext context;
    GameObject* root = nullptr;
    {
        // The guard ends before FixAll, so Refs copied later, for example in `beforeAwake`, are
        // not tracked.
        ContextGuard guard(&context);
        root = CopyTree(engine, original, sceneHandle, context);
    }
    context.FixAll();

    root->SetName(original.name() + "(Clone)");
    Transform* t = root->_transform;
    const Transform* source = original._transform;
    if (parent) {
        t->AttachTo(parent, -1);
        if (params.worldPositionStays) {
            t->SetPosition(source->position());
            t->SetRotation(source->rotation());
            const Vector3 parentScale = parent->lossyScale();
            const Vector3 worldScale = source->lossyScale();
            // Divides out the parent's scale to keep the world scale: a world scale of 3 under a
            // parent scale of 2 gives a local 1.5. An axis where the parent's scale is 0 is
            // skipped, as the division has no usable result.
            for (int axis = 0; axis < 3; ++axis) {
                if (parentScale[axis] != 0.0f) {
                    t->_localScale[axis] = worldScale[axis] / parentScale[axis];
                }
            }
            t->MarkWorldStale();
        }
    } else {
        t->AttachTo(nullptr, -1);
        // Without a parent, local and world space are the same, so the source's world position and
        // rotation are stored as local values.
        t->_localPosition = source->position();
        t->_localRotation = source->rotation();
        t->MarkWorldStale();
    }
    // Explicit values come last and so override the placement from either branch.
    if (params.position) {
        t->SetPosition(*params.position);
    }
    if (params.rotation) {
        t->SetRotation(*params.rotation);
    }
    // Needs the map sorted by FixAll. A component that was not copied yields null.
    if (match && component) {
        *match = dynamic_cast<Component*>(context.Find(component));
    }
    if (params.beforeAwake) {
        // An exception here is logged and the copy is still woken and returned.
        try {
            params.beforeAwake(*root);
        } catch (const std::exception& e) {
            kit::Log::Error(e.what());
        }
    }
    if (!root->IsDestroyed()) {
        Wake(*root);
    }
    return root;
}

GameObject* ObjectCloner::CopyTree(Engine& engine, const GameObject& original, int sceneHandle,
                                   detail::CloneContext& context) {
    GameObject* copy = GameObject::CreateDetached(engine, original.name(), sceneHandle);
    copy->_dormant = true;
    copy->_activeSelf = original._activeSelf;
    copy->_tag = original._tag;
    copy->_layer = original._layer;
    context.Map(&original, copy);

    // The transform is copied by its own class too, so a subclass (a UI
    // rectangle) keeps its extra state.
    const Transform* sourceTransform = original._transform;
    std::unique_ptr<Component> transformCopy = sourceTransform->_cloner(*sourceTransform);
    auto* newTransform = static_cast<Transform*>(transformCopy.get());
    newTransform->_gameObject = copy;
    // Slot 0 holds the transform, which is why the loop below starts at 1.
    copy->_components[0] = std::move(transformCopy);
    copy->ComponentsChanged();
    copy->_transform = newTransform;
    context.Map(sourceTransform, newTransform);

    for (size_t i = 1; i < original._components.size(); ++i) {
        const Component* source = original._components[i].get();
        // A skipped component gets no map entry, so Refs to it keep pointing at the original.
        if (!source->_cloner || source->_dead) {
            continue;
        }
        std::unique_ptr<Component> componentCopy = source->_cloner(*source);
        componentCopy->_gameObject = copy;
        context.Map(source, componentCopy.get());
        copy->_components.push_back(std::move(componentCopy));
        copy->ComponentsChanged();
    }

    for (const Transform* child : sourceTransform->_children) {
        if (child->gameObject()->IsDestroyed()) {
            continue;
        }
        GameObject* childCopy = CopyTree(engine, *child->gameObject(), sceneHandle, context);
        // Anything it worked out as a root no longer holds under its parent.
        childCopy->_transform->MarkWorldStale();
        childCopy->_transform->_parent = newTransform;
        newTransform->_children.push_back(childCopy->_transform);
    }
    return copy;
}

void ObjectCloner::Wake(GameObject& root) {
    std::vector<GameObject*> all;
    root.CollectHierarchy(all, true);
    // Clears every flag, inactive objects included, before the one refresh from the root, so
    // activation never meets a half-dormant tree.
    for (GameObject* go : all) {
        go->_dormant = false;
    }
    root.RefreshActivation();
}

} // namespace engine
