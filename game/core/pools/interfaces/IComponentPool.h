#pragma once

#include <typeinfo>
#include <vector>

#include "engine/scene/SceneFwd.h"

namespace PoolingSystem::source::Interfaces {

// A pool of clones of one template component, seen without its component
// type. A pool over T answers with T's objects; a component of another type
// handed to DeSpawn is refused with a logged error.
//
// C++ cannot implement an interface member apart from a class's own member
// of the same name, so the untyped view of the spawned list is named
// SpawnedComponents here; the typed pool keeps SpawnedObjects.
class IComponentPool {
public:
    virtual ~IComponentPool() = default;

    // The template's runtime type.
    virtual const std::type_info& PooledObjectType() const = 0;
    // The objects spawned and not despawned, in spawn order, as a new list.
    virtual std::vector<engine::Component*> SpawnedComponents() const = 0;
    virtual engine::Component* Spawn(engine::Transform* parent) = 0;
    virtual void DeSpawn(engine::Component* object) = 0;
    // Elements of another type are skipped without a word.
    virtual void DeSpawn(const std::vector<engine::Component*>& objects) = 0;
    virtual void DisposePooledObjects(float percentage) = 0;
    virtual void Clear() = 0;
};

} // namespace PoolingSystem::source::Interfaces
