#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/SceneFwd.h"
#include "kit/core/MainLoop.h"

namespace engine {

using kit::Phase;
using kit::PhaseHook;
namespace PhaseOrder = kit::PhaseOrder;

// The headless engine: the main loop plus the engine's own facilities. It owns
// every scene object, component and asset, the scenes and the templates; the
// objects' callbacks run in the loop's phases (fixed step, update, late
// update) and destroyed objects are removed at the end of the frame.
class Engine : public kit::MainLoop {
public:
    Engine();
    ~Engine() override;

    // The most recently constructed engine that is still alive, if the running
    // loop is one. Static accessors (GameObject::Create, SceneManager) use it.
    static Engine* Current();
    // As Current, but throws when there is no engine.
    static Engine& Require();

    ObjectStore& Objects() { return *_objects; }
    ComponentScheduler& Components() { return *_components; }
    SceneSystem& Scenes() { return *_scenes; }
    PrefabRegistry& Prefabs() { return *_prefabs; }

    // Grows whenever a UI rectangle (or anything above one) moves, is
    // re-parented or changes its place among its siblings. The UI system
    // redoes its per-frame work (rectangles, draw order) only when this has
    // grown or something it registers (canvases, graphics, sorting) changed.
    uint64_t UiRevision() const { return _uiRevision; }
    void TouchUiRevision() { ++_uiRevision; }

private:
    std::unique_ptr<ObjectStore> _objects;
    std::unique_ptr<ComponentScheduler> _components;
    std::unique_ptr<SceneSystem> _scenes;
    std::unique_ptr<PrefabRegistry> _prefabs;
    uint64_t _uiRevision = 0;
};

} // namespace engine
