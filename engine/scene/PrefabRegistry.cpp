/*
 * Stores builders by name and runs each one lazily: Get creates a detached root, lets the builder
 * fill it and caches it, and Instantiate clones that cached object. Lookups scan the entries in
 * registration order.
 */
#include "engine/scene/PrefabRegistry.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneSystem.h"
#include "kit/core/Log.h"

namespace engine {

PrefabRegistry::PrefabRegistry(Engine& engine) : _engine(engine) {}

PrefabRegistry::~PrefabRegistry() = default;

bool PrefabRegistry::Register(std::string name, Builder builder) {
    if (Find(name)) {
        kit::Log::Error("Template '" + name + "' is already registered; the first one stays");
        return false;
    }
    _entries.push_back({std::move(name), std::move(builder), nullptr, nullptr});
    return true;
}

bool PrefabRegistry::Contains(std::string_view name) const {
    for (const auto& entry : _entries) {
        if (entry.name == name) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> PrefabRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : _entries) {
        names.push_back(entry.name);
    }
    return names;
}

PrefabRegistry::Entry* PrefabRegistry::Find(std::string_view name) {
    for (auto& entry : _entries) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

GameObject* PrefabRegistry::Get(std::string_view name) {
    Entry* entry = Find(name);
    if (!entry) {
        kit::Log::Error("Template '" + std::string(name) + "' is not registered");
        return nullptr;
    }
    // Built once; rebuilt only if someone destroyed the template.
    if (entry->built && entry->life && entry->life->object) {
        return entry->built;
    }
    GameObject* root = GameObject::CreateDetached(_engine, entry->name, 0);
    entry->built = root;
    // Tells a later Get whether the template was destroyed without reading through `built`, whose
    // memory may be gone. Both are set before the builder runs, so a builder that asks for its own
    // template gets the one in progress instead of recursing.
    entry->life = root->Life();
    // Gives objects the builder creates the same scene handle 0 as the root.
    SceneSystem::CreationScope creation(_engine.Scenes(), 0);
    if (entry->builder) {
        // If the builder throws, the partly filled root stays cached and is returned; later calls
        // don't run the builder again.
        try {
            entry->builder(*root);
        } catch (const std::exception& e) {
            kit::Log::Error("Building template '" + entry->name + "' failed: " + e.what());
        }
    }
    return root;
}

GameObject* PrefabRegistry::Instantiate(std::string_view name, const InstantiateParams& params) {
    GameObject* original = Get(name);
    return original ? Object::Instantiate(original, params) : nullptr;
}

} // namespace engine
