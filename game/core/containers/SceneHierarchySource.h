#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFwd.h"
#include "kit/di/IHierarchySource.h"

namespace Game::Core {

// The scene behind a container's FromComponentInHierarchy bindings: every
// component of one scene (a scene context's), or of one object and its
// children (the project context's), in hierarchy order, inactive objects
// included.
class SceneHierarchySource final : public kit::IHierarchySource {
public:
    explicit SceneHierarchySource(engine::Scene scene);
    explicit SceneHierarchySource(engine::GameObject& root);

    void VisitComponents(const std::function<bool(kit::IHierarchyObject&)>& visit) override;

private:
    engine::Scene _scene;
    engine::Ref<engine::GameObject> _root;
    bool _byRoot = false;
};

} // namespace Game::Core
