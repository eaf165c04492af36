#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneFwd.h"

namespace PoolingSystem::source::Interfaces {

// Pools of clones of several templates, each under a name, seen without
// their component type. The weapons register every gun, ammunition and
// projectile template here under "<component class>/<blueprint id>" and
// know this interface as IMultiMonoPool.
class IMultiComponentPool {
public:
    virtual ~IMultiComponentPool() = default;

    // The spawned objects of every template, one template after the other.
    virtual std::vector<engine::Component*> SpawnedObjects() const = 0;
    // Null, after a logged error, for a name without a template.
    virtual engine::Component* Spawn(const std::string& name, engine::Transform* parent) = 0;
    // A component of another type than the pool's is left out.
    virtual void AddTemplate(const std::string& name, engine::Component* templateComponent) = 0;
    // An object the pool did not spawn is left as it is.
    virtual void DeSpawn(engine::Component* object) = 0;
    virtual void DeSpawn(const std::vector<engine::Component*>& objects) = 0;
    // Destroys one spawned object for good.
    virtual void DisposeObject(engine::Component* object) = 0;
    // Destroys the share (0..1) of the clones of every template of type U or
    // derived from U: idle clones first, then spawned ones.
    template <class U> void DisposePooledObjects(float percentage) {
        DisposePooledObjectsOf([](const engine::Component& templateComponent) {
            return dynamic_cast<const U*>(&templateComponent) != nullptr;
        }, percentage);
    }
    // Every spawned object goes back, and who came from which template is forgotten.
    virtual void Clear() = 0;
    virtual void Dispose() = 0;

    // The form behind DisposePooledObjects<U>, for pools that forward it.
    using TemplateTest = bool (*)(const engine::Component& templateComponent);
    virtual void DisposePooledObjectsOf(TemplateTest isOfType, float percentage) = 0;
};

using IMultiMonoPool = IMultiComponentPool;

} // namespace PoolingSystem::source::Interfaces
