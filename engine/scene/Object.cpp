/*
 * Gives engine objects their identity and passes destruction, copying and adoption on to the
 * engine that owns them. Destruction goes to the object store, copies of scene objects and
 * components go to ObjectCloner, and assets are copied by their own CloneAsset and then adopted by
 * the store. The life block made in the constructors is what IsDestroyed and Refs read, so the
 * entry points test it before they touch an object.
 */
#include "engine/scene/Object.h"

#include <atomic>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "kit/core/Log.h"

namespace engine {
namespace {

// Atomic, so objects constructed on different threads still get different ids. Copies take a new
// number too.
std::atomic<int> g_nextInstanceId{1};

constexpr const char* kNullOriginal = "The Object you want to instantiate is null.";

// Prefers the engine the object belongs to, which matters when one process runs several. Assets
// and components without an object fall back on the current engine, so the result can be null.
Engine* EngineOf(const Object* object) {
    if (auto* go = dynamic_cast<const GameObject*>(object)) {
        return &go->engine();
    }
    if (auto* component = dynamic_cast<const Component*>(object)) {
        if (component->gameObject()) {
            return &component->gameObject()->engine();
        }
    }
    return Engine::Current();
}

} // namespace

Object::Object() : _instanceId(g_nextInstanceId++), _life(std::make_shared<detail::ObjectLife>()) {
    _life->object = this;
}

// The life block must not be shared: destroying the copy would then make Refs to the original read
// as null. A pending destruction is not carried over either.
Object::Object(const Object& other)
    : _name(other._name), _instanceId(g_nextInstanceId++), _life(std::make_shared<detail::ObjectLife>()) {
    _life->object = this;
}

// Refs share the block and may outlive the object, so the pointer is cleared however the object
// comes to be deleted.
Object::~Object() { _life->object = nullptr; }

void Object::Destroy(Object* object, float delay) {
    if (!object || object->IsDestroyed()) {
        return;
    }
    if (Engine* engine = EngineOf(object)) {
        engine->Objects().Destroy(object, delay);
    }
}

void Object::DestroyImmediate(Object* object) {
    if (!object || object->IsDestroyed()) {
        return;
    }
    if (Engine* engine = EngineOf(object)) {
        engine->Objects().DestroyImmediate(object);
    }
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object || object->IsDestroyed()) {
        return;
    }
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        if (auto* component = dynamic_cast<Component*>(object)) {
            go = component->gameObject();
        }
    }
    // Assets are never unloaded with a scene; nothing to do for them.
    if (go) {
        go->engine().Scenes().DontDestroyOnLoad(go);
    }
}

GameObject* Object::Instantiate(const GameObject* original) { return Instantiate(original, InstantiateParams{}); }

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace) {
    InstantiateParams params;
    params.parent = parent;
    params.worldPositionStays = instantiateInWorldSpace;
    return Instantiate(original, params);
}

GameObject* Object::Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    InstantiateParams params;
    params.parent = parent;
    params.position = position;
    params.rotation = rotation;
    return Instantiate(original, params);
}

GameObject* Object::Instantiate(const GameObject* original, const InstantiateParams& params) {
    if (!original || original->IsDestroyed()) {
        kit::Log::Error(kNullOriginal);
        return nullptr;
    }
    return ObjectCloner::Clone(original->engine(), *original, params, nullptr);
}

Component* Object::InstantiateComponent(const Component* original, const InstantiateParams& params) {
    if (!original || original->IsDestroyed() || !original->gameObject()) {
        kit::Log::Error(kNullOriginal);
        return nullptr;
    }
    // Clone reports the copy's counterpart of original through this pointer; it stays null if none
    // is set.
    Component* match = nullptr;
    ObjectCloner::Clone(original->gameObject()->engine(), *original->gameObject(), params, original, &match);
    return match;
}

Object* Object::InstantiateAsset(const Object* original) {
    if (!original || original->IsDestroyed()) {
        kit::Log::Error(kNullOriginal);
        return nullptr;
    }
    std::unique_ptr<Object> copy = original->CloneAsset();
    // The base CloneAsset returns null, so a type that does not override it ends here with an
    // error.
    if (!copy) {
        kit::Log::Error("The Object \"" + original->name() + "\" cannot be instantiated.");
        return nullptr;
    }
    copy->SetName(original->name() + "(Clone)");
    return AdoptAsset(std::move(copy));
}

// The store takes ownership, and the caller gets a pointer it must not delete.
Object* Object::AdoptAsset(std::unique_ptr<Object> asset) { return Engine::Require().Objects().Adopt(std::move(asset)); }

std::vector<Component*> Object::AllComponents(bool includeInactive) {
    std::vector<Component*> found;
    Engine* engine = Engine::Current();
    if (!engine) {
        return found;
    }
    // The order of this list decides which component FindObjectOfType returns, since it takes the
    // first match.
    for (GameObject* go : engine->Scenes().LoadedObjects(includeInactive)) {
        for (const auto& c : go->components()) {
            found.push_back(c.get());
        }
    }
    return found;
}

} // namespace engine
