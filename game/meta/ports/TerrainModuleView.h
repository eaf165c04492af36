#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Renderer;
}

namespace Game::Meta {

// An authoring aid on a diorama's terrain piece: it keeps its renderer at
// hand while enabled.
class TerrainModuleView : public engine::MonoBehaviour {
public:
    engine::Renderer* CachedRenderer() const { return _renderer.Get(); }

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::Renderer> _renderer;
};

} // namespace Game::Meta
