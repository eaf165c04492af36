#pragma once

#include "engine/scene/GameObject.h"

namespace Game::Core {

class SceneObjectExtensions {
public:
    // Off and on again, so that the object's components run their disable
    // and enable steps.
    static void Reset(engine::GameObject& object) {
        object.SetActive(false);
        object.SetActive(true);
    }
};

} // namespace Game::Core
