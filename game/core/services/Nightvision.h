#pragma once

#include "engine/math/MathTypes.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/services/NightvisionFeature.h"

namespace Game::Core {

// The night vision for a camera on the engine's older image-effect path
// (also in the editor); it needs a camera on its object.
class Nightvision : public engine::MonoBehaviour {
public:
    NightvisionSettings Settings;

    // The camera's finished image, drawn through the material.
    void OnRenderImage(const engine::RenderTargetIdentifier& source, const engine::RenderTargetIdentifier& destination,
                       engine::CommandBuffer& cmd);
    void UpdateMaterial();

    engine::Material* nvMaterial() const { return _nvMaterial.Get(); }
    engine::Vector2 noiseOffset() const { return _noiseOffset; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Material> _nvMaterial;
    engine::Vector2 _noiseOffset{0.0f, 0.0f};
    double _lastTime = 0.0;
};

} // namespace Game::Core
