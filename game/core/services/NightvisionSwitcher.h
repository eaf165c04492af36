#pragma once

#include "engine/render/ScriptableRendererData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Game::Core {

// Holds the first feature of a renderer on or off, every frame (a scene's
// authored switch for the night vision).
class NightvisionSwitcher : public engine::MonoBehaviour {
public:
    bool enableNightVision = false;
    engine::Ref<engine::ScriptableRendererData> feature;

protected:
    void Update() override;
};

} // namespace Game::Core
