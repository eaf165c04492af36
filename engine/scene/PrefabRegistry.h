#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CoreFwd.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneFwd.h"

namespace engine {

// Templates (prefabs) by name. A template is a scene object that lives in no
// scene and never runs; its builder fills it on first use. Instantiate copies
// it ("<name>(Clone)") into a scene.
class PrefabRegistry {
public:
    using Builder = std::function<void(GameObject& root)>;

    explicit PrefabRegistry(Engine& engine);
    ~PrefabRegistry();
    PrefabRegistry(const PrefabRegistry&) = delete;
    PrefabRegistry& operator=(const PrefabRegistry&) = delete;

    // A name registered twice keeps its first builder (logged, false).
    bool Register(std::string name, Builder builder);
    bool Contains(std::string_view name) const;
    std::vector<std::string> Names() const;

    // The template itself, built on first use; null (logged) for an unknown name.
    GameObject* Get(std::string_view name);
    // A copy of the template; null (logged) for an unknown name.
    GameObject* Instantiate(std::string_view name, const InstantiateParams& params = {});
    // The copy's first component of type T (null when it has none).
    template <class T>
    T* Instantiate(std::string_view name, const InstantiateParams& params = {});

private:
    struct Entry {
        std::string name;
        Builder builder;
        GameObject* built = nullptr;
        std::shared_ptr<detail::ObjectLife> life;
    };
    Entry* Find(std::string_view name);

    Engine& _engine;
    std::vector<Entry> _entries;
};

} // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {

template <class T>
T* PrefabRegistry::Instantiate(std::string_view name, const InstantiateParams& params) {
    GameObject* copy = Instantiate(name, params);
    return copy ? copy->GetComponent<T>() : nullptr;
}

} // namespace engine
