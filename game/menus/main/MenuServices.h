#pragma once

#include "game/core/containers/PKSceneContext.h"

namespace Game::Menus {

// The menu's services come from the meta scene's container, which looks in
// the project's too; before that scene (a test's bare project) from the
// project's.
template <class T> T* FindMenuService() {
    T* found = nullptr;
    if (!Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Meta, found)) {
        Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, found);
    }
    return found;
}

} // namespace Game::Menus
