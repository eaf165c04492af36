#include "engine/core/Engine.h"

#include <stdexcept>

#include "engine/scene/ComponentScheduler.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

Engine::Engine()
    : _objects(std::make_unique<ObjectStore>(*this)),
      _components(std::make_unique<ComponentScheduler>(*this)),
      _scenes(std::make_unique<SceneSystem>(*this)),
      _prefabs(std::make_unique<PrefabRegistry>(*this)) {}

Engine::~Engine() {
    // Scene objects get their OnDisable / OnDestroy while every facility they
    // might call is still there; then templates and assets go.
    _scenes->Shutdown();
    _objects->DestroyEverything();
    _prefabs.reset();
    _scenes.reset();
    _components.reset();
    _objects.reset();
}

Engine* Engine::Current() { return dynamic_cast<Engine*>(kit::MainLoop::Current()); }

Engine& Engine::Require() {
    Engine* current = Current();
    if (!current) {
        throw std::logic_error("No engine is running");
    }
    return *current;
}

} // namespace engine
