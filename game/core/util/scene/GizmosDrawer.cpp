/*
 * Keeps drawing callbacks on one scene component, found or created on request. Register returns
 * the handle that holds a subscription, and DrawGizmos invokes whatever is subscribed at that
 * moment.
 */
#include "game/core/util/scene/GizmosDrawer.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace Game::Core {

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
    return _drawCallbacks->Subscribe(std::move(callback));
}

void GizmosDrawer::DrawGizmos() {
    _drawCallbacks->Invoke();
}

} // namespace Game::Core
