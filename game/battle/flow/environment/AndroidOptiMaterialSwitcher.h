#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Game {

// Swaps a renderer's material for its cheaper one when the remote
// configuration asks for the optimised shader set.
class AndroidOptiMaterialSwitcher : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Material> _optiMaterial;
    engine::Ref<engine::MeshRenderer> _renderer;

protected:
    void Start() override;
};

} // namespace Game
