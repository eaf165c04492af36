#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Game::Core {

// Shows an object only on Android (androidOnly) or only elsewhere. Other
// platforms are left as the scene has them.
class PlatformDependentActive : public engine::MonoBehaviour {
public:
    // Its own object when empty.
    engine::Ref<engine::GameObject> gameObjectToActivate;
    bool androidOnly = false;

    void Activate();

protected:
    void Awake() override { Activate(); }
};

} // namespace Game::Core
