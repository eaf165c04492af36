#pragma once

#include "game/core/containers/Context.h"

namespace Game::Core {

// The context of one scene: when it starts (its first frame active), it makes
// sure the project container exists, then builds the scene's container under
// it from the installers on its own object and injects the scene's objects.
// Its container goes with it, before the project's.
class SceneContext final : public Context {
public:
    SceneContext() = default;
    SceneContext(const SceneContext& other) = default;
    ~SceneContext() override;

    // What Start does; a second call does nothing.
    void Run();
    // Drops the container now (the project context does this to every scene
    // context before its own container goes).
    void DropContainer();

protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace Game::Core
