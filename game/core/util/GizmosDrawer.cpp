/*
 * Keeps a list of draw callbacks on one scene object and runs them in order of registration.
 * Register hands back a disposable that removes its own entry by id.
 */
#include "game/core/util/GizmosDrawer.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace Game::Core {

// Searches the scene on every call and creates the object only when none is found;
// DontDestroyOnLoad then carries it across scene changes.
GizmosDrawer* GizmosDrawer::Instance() {
    if (auto* existing = engine::Object::FindObjectOfType<GizmosDrawer>(true)) {
        return existing;
    }
    auto* object = engine::GameObject::Create("GizmosDrawer");
    auto* drawer = object->AddComponent<GizmosDrawer>();
    engine::Object::DontDestroyOnLoad(object);
    return drawer;
}

kit::Disposable GizmosDrawer::Register(std::function<void()> callback) {
    if (!*_drawCallbacks) {
        *_drawCallbacks = std::make_shared<std::vector<Entry>>();
    }
    const int id = ++_nextId;
    (*_drawCallbacks)->push_back(Entry{id, std::move(callback)});
    // A weak reference lets the disposable outlive the list: disposing then does nothing.
    std::weak_ptr<std::vector<Entry>> weak = *_drawCallbacks;
    return kit::Disposable([weak, id] {
        if (auto list = weak.lock()) {
            std::erase_if(*list, [id](const Entry& e) { return e.id == id; });
        }
    });
}

void GizmosDrawer::DrawGizmos() {
    if (!*_drawCallbacks) {
        return;
    }
    // Callbacks may register or dispose while drawing, so the loop walks a copy; such changes show
    // from the next pass.
    const auto snapshot = **_drawCallbacks;
    for (const Entry& entry : snapshot) {
        if (entry.callback) {
            entry.callback();
        }
    }
}

} // namespace Game::Core
