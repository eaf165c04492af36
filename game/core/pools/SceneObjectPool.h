#pragma once

#include <algorithm>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/pools/IPoolItem.h"
#include "kit/core/Log.h"

// A plain stack of clones of a component (the menus' reward fly-to
// animations), apart from the studio's pools of whole scene objects in
// Lumarth::ObjectPooling. Clones are made and kept under one parent.
//
// A clone that is already idle is not pushed again (logged): stacked twice,
// it would be pulled by two owners at once.
template <class T>
class SceneObjectPool {
    static_assert(std::is_base_of_v<engine::Component, T> && std::is_base_of_v<IPoolItem, T>,
                  "the plain scene-object pool holds components that are pool items");

public:
    SceneObjectPool(T* templateComponent, engine::Transform* parent) : _template(templateComponent), _parent(parent) {}

    const std::vector<engine::Ref<T>>& Alive() const { return _alive; }
    const std::vector<engine::Ref<T>>& Pool() const { return _pool; }
    T* Template() const { return _template.Get(); }
    const std::type_info& GetRealType() const {
        T* templateComponent = _template.Get();
        return templateComponent ? typeid(*templateComponent) : typeid(T);
    }

    // An idle clone, else a new one under the parent; renamed only when a
    // name is given; active, then told InitItem. Null when the template is gone.
    T* Pull(const std::string& name = {}) {
        T* item = nullptr;
        while (!item && !_pool.empty()) {
            item = _pool.back().Get();
            _pool.pop_back();
        }
        if (!item) {
            T* templateComponent = _template.Get();
            if (!templateComponent) {
                kit::Log::Error("SceneObjectPool: the template is gone; nothing to pull");
                return nullptr;
            }
            item = engine::Object::Instantiate(templateComponent, _parent.Get());
        }
        _alive.emplace_back(item);
        if (!name.empty()) {
            item->gameObject()->SetName(name);
        }
        item->gameObject()->SetActive(true);
        static_cast<IPoolItem*>(item)->InitItem();
        return item;
    }

    void Push(T* value) {
        if (!value || value->IsDestroyed()) {
            kit::Log::Error("value can't be null");
            return;
        }
        if (std::any_of(_pool.begin(), _pool.end(), [value](const engine::Ref<T>& idle) { return idle.Get() == value; })) {
            kit::Log::Error("SceneObjectPool: " + value->name() + " is already in the pool; not pushed again");
            return;
        }
        const int id = value->GetInstanceID();
        std::erase_if(_alive, [id](const engine::Ref<T>& alive) { return !alive || alive->GetInstanceID() == id; });
        TakeBack(*value);
    }

    void PushAllAlive() {
        const std::vector<engine::Ref<T>> alive = std::move(_alive);
        _alive.clear();
        for (const engine::Ref<T>& item : alive) {
            if (T* value = item.Get()) {
                TakeBack(*value);
            }
        }
    }

private:
    void TakeBack(T& value) {
        value.gameObject()->SetActive(false);
        value.transform()->SetParent(_parent.Get(), true);
        static_cast<IPoolItem&>(value).TerminateItem();
        _pool.emplace_back(&value);
    }

    std::vector<engine::Ref<T>> _pool;
    std::vector<engine::Ref<T>> _alive;
    engine::Ref<T> _template;
    engine::Ref<engine::Transform> _parent;
};
